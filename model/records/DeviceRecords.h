#pragma once

#include "model/records/ChannelRecords.h"
#include "model/records/ResourceRecords.h"
#include "model/records/WallGeometry.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// Root of every device record.
struct BASE_DEVICE_RESOURCE : ZOLT_RESOURCE {
    std::string model;
    std::string ctrlstring;
};

// Brief record of the matrix family (matrix, managed device, DVS, decoder, distributor, preview, DVR,
// label box); output is the summary signal type of the inputs.
struct ZOLT_DEVICE_RESOURCE : BASE_DEVICE_RESOURCE {
    int output = 0;
    int inportcount = 0;
    int outportcount = 0;
    std::map<std::string, std::string> extra;
};

// Managed device (0x1002) and preview device (0x1008), full.
struct MDEVICE_RESOURCE : ZOLT_DEVICE_RESOURCE {
    std::vector<SPATH_INPUT_DYNAMIC> inport;
};

// Matrix (0x1001), full.
struct MATRIX_RESOURCE : MDEVICE_RESOURCE {
    std::vector<SPATH_OUTPUT_STATIC> outport;
};

// These add nothing: the class shows the type.
struct DVS_RESOURCE : MATRIX_RESOURCE {};
struct DISTRIBUTOR_RESOURCE : MATRIX_RESOURCE {};
struct MARK_BOX_RESOURCE : MATRIX_RESOURCE {};

struct DECOLLATOR_WINDOW {
    int inport = 0;
    WND_RECT wndrect;

    friend bool operator==(const DECOLLATOR_WINDOW&, const DECOLLATOR_WINDOW&) = default;
};

// One decoder output: its split grid and the windows shown on it.
struct DECOLLATOR_OUTPUT {
    int row = 0;
    int column = 0;
    int outport = 0;
    std::list<DECOLLATOR_WINDOW> window;

    friend bool operator==(const DECOLLATOR_OUTPUT&, const DECOLLATOR_OUTPUT&) = default;
};

// Decoder (0x1004), full.
struct NDECOLLATOR_RESOURCE : MATRIX_RESOURCE {
    std::list<DECOLLATOR_OUTPUT> decollator;
};

struct DEVICE_POSITION {
    std::string oid;
    GRID_INDEX beginindex;
    GRID_INDEX endindex;

    friend bool operator==(const DEVICE_POSITION&, const DEVICE_POSITION&) = default;
};

// Device layout (0x100C), brief and full.
struct MDEVICE_LAYOUT_RESOURCE : ZOLT_RESOURCE {
    int row = 0;
    int column = 0;
    std::list<DEVICE_POSITION> device;
};
