#pragma once

#include "model/records/ChannelRecords.h"
#include "model/records/WallGeometry.h"
#include "model/records/WndOpResult.h"

#include <string>
#include <vector>

// A device's channels as its hardware reports them; status stays "no result" until a report came.
struct HARDWAREINFO {
    RESULT_STATUS status = NO_RESULT_STATUS;
    std::vector<SPATH_INPUT_STATIC> inport;
    std::vector<SPATH_OUTPUT_STATIC> outport;
    // The device's place in its grid: x the column, y the row.
    GRID_INDEX index;

    virtual ~HARDWAREINFO() = default;
};

// A cube's report adds its engine texts and its signal and window outputs.
struct CUBE_HARDWAREINFO : HARDWAREINFO {
    std::string engine;
    std::string mcu;
    std::string fpga;
    std::string flash;
    std::vector<SPATH_OUTPUT_STATIC> signalchannel;
    std::vector<SPATH_OUTPUT_STATIC> wndchannel;
};
