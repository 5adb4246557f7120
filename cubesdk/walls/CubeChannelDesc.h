#pragma once

#include "model/records/ChannelRecords.h"

#include <cstdint>
#include <map>
#include <string>

// A cube's channels as the SDK describes them: the engine texts, three tables of outputs by key (available
// inputs, then signal types) and the input channels by index.
struct CUBE_CHANNEL_DESC {
    std::string engine;
    std::string mcu;
    std::string fpga;
    std::string flash;
    std::map<int32_t, SPATH_OUTPUT_STATIC> normalOutputs;
    std::map<int32_t, SPATH_OUTPUT_STATIC> windowOutputs;
    std::map<int32_t, SPATH_OUTPUT_STATIC> signalOutputs;
    std::map<int32_t, SPATH_INPUT_STATIC> inputs;
};
