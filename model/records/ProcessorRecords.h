/*
 * Records of a processor. The brief form holds its grid span, firmware texts, the signal boards it
 * drives, a second board list and the collect-board addresses. The full form adds its input and
 * output channels.
 */
#pragma once

#include "model/records/ChannelRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/records/WallGeometry.h"

#include <list>
#include <string>
#include <vector>

// A processor's signal board and the unit it feeds.
struct SIGNAL_BOARD {
    std::string ip;
    // The grid position of the unit this board feeds.
    GRID_INDEX cube;
    unsigned int slot = 0;
    unsigned int channel = 0;

    friend bool operator==(const SIGNAL_BOARD&, const SIGNAL_BOARD&) = default;
};

// Processor (0x1006), brief.
struct BASE_PROCESSOR_RESOURCE : BASE_DEVICE_RESOURCE {
    int row = 0;
    int column = 0;
    int unitwidth = 0;
    int unitheight = 0;
    // beginindex and endindex bound the units the processor drives, as WALL_PROC_AREA also records
    // them.
    GRID_INDEX beginindex;
    GRID_INDEX endindex;
    std::string softversion;
    std::string commversion;
    std::list<SIGNAL_BOARD> display;
    std::list<SIGNAL_BOARD> displaybackup;
    // Addresses of the collect boards.
    std::list<std::string> collect;
};

struct PROCESSOR_RESOURCE : BASE_PROCESSOR_RESOURCE {
    std::vector<SPATH_INPUT_DYNAMIC> inport;
    std::vector<SPATH_OUTPUT_STATIC> outport;
};
