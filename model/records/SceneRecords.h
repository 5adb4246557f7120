#pragma once

#include "model/records/ResourceRecords.h"
#include "model/records/WallGeometry.h"
#include "model/records/WindowRecords.h"

#include <list>
#include <map>
#include <set>
#include <string>

// The desktop value of the cube at grid position x, y.
struct CUBE_DESKTOP {
    int x = 0;
    int y = 0;
    int desktop = 0;

    friend bool operator==(const CUBE_DESKTOP&, const CUBE_DESKTOP&) = default;
};

// What a scene holds for one wall.
struct MODE_WINDOW_SET {
    std::list<MODE_WINDOW> window;
    std::set<int> closedwndtype;
    std::list<WND_RECT> cleararea;
    std::list<CUBE_DESKTOP> CubeDesktop;
    std::set<int> ModeMDeviceVideoClose;
    std::set<int> ModeMDeviceAudioClose;
};

// A further wall of a scene.
struct MODE_SUBWALL : MODE_WINDOW_SET {
    std::string wallid;
};

// Scene (type 4), brief.
struct BASE_MODE_RESOURCE : ZOLT_RESOURCE {
    std::string wallid;
    bool desktopmode = false;
    unsigned int closeDesktopType = 0;
};

// The primary wall's window set is the record's own base part.
struct MODE_RESOURCE : BASE_MODE_RESOURCE, MODE_WINDOW_SET {
    std::list<MODE_SUBWALL> slave_mode;
    std::map<std::string, std::map<std::string, std::string>> extra;
};
