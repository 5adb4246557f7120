/*
 * Records of a wall cube. The brief record adds the cube's grid size, unit size, wall index and
 * engine texts to the device root. The full record adds its channel lists.
 */
#pragma once

#include "model/records/ChannelRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/records/WallGeometry.h"

#include <map>
#include <string>
#include <vector>

// Cube (0x1007), brief; its index on the wall is -1, -1 until it is placed.
struct BASE_CUBE_RESOURCE : BASE_DEVICE_RESOURCE {
    int row = 0;
    int column = 0;
    int unitwidth = 0;
    int unitheight = 0;
    GRID_INDEX index{-1, -1};
    std::string engine;
    std::string mcu;
    std::string fpga;
    std::string flash;
    std::map<std::string, std::string> extra;
};

// Full cube record. inport holds dynamic input entries, while the other three lists hold static
// output entries.
struct CUBE_RESOURCE : BASE_CUBE_RESOURCE {
    std::vector<SPATH_INPUT_DYNAMIC> inport;
    std::vector<SPATH_OUTPUT_STATIC> signalchannel;
    std::vector<SPATH_OUTPUT_STATIC> outport;
    std::vector<SPATH_OUTPUT_STATIC> wndchannel;
};
