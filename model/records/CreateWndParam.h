#pragma once

#include "model/records/RoadRecords.h"
#include "model/records/WallGeometry.h"
#include "model/records/WindowRecords.h"
#include "platform/ResultStatus.h"

#include <list>
#include <set>
#include <string>
#include <utility>

// Parameters of a window to be opened.
struct CREATE_WND_PARAM {
    int index = 0;
    int type = 0;
    WND_RECT wndrect;
    int style = WINDOW_STYLE_NOT_SET;
    std::string groupid;
    std::list<SPATH_ROAD> spathroad;
    unsigned int WallDesktopmode = 0;
    bool enable_mark = false;

    virtual ~CREATE_WND_PARAM() = default;
};

// Selects the constructor of INNER_CREATE_WND_PARAM that takes only the request part of another one.
struct REQUEST_PART_ONLY {};

// The wall engine's working copy of a creation parameter.
struct INNER_CREATE_WND_PARAM : CREATE_WND_PARAM {
    int scope = 0;
    std::string paramfile;
    std::string caption;
    int wndid = -1;
    std::string devname;
    // Filled by the engine while it places the window: display-device keys, and (device, channel) pairs.
    std::set<std::string> devkeys;
    std::set<std::pair<std::string, int>> devchannels;
    // The status of each failed step; the last one is the result.
    std::list<RESULT_STATUS> statuses;
    std::string extratext;

    INNER_CREATE_WND_PARAM() = default;
    INNER_CREATE_WND_PARAM(const INNER_CREATE_WND_PARAM&) = default;
    INNER_CREATE_WND_PARAM& operator=(const INNER_CREATE_WND_PARAM&) = default;
    // Takes index, type, wndrect, style, groupid, spathroad, paramfile, caption, wndid, devname and scope;
    // desktop mode, mark flag, the engine's containers and extratext start at their defaults.
    INNER_CREATE_WND_PARAM(const INNER_CREATE_WND_PARAM& source, REQUEST_PART_ONLY);
};
