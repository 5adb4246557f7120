#pragma once

#include "model/records/ChannelRecords.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

// Channel records for device tests, and one-line texts of channel arrays that show every field read back.

SPATH_INPUT_DYNAMIC Input(int channel, std::set<int> support, std::initializer_list<SPATH_HEADWATER> headwaters = {},
    const std::string& desc = "", int outputCount = 1);
SPATH_OUTPUT_STATIC Output(int channel, std::set<int> support, std::set<int> availableInputs = {});

// "1 [6] 'desc' x2 <KOLM_SIGNAL.a 3:0>" per input, joined by " | ".
std::string Describe(const std::vector<SPATH_INPUT_DYNAMIC>& inputs);
// "2 [5 6] from {1 3}" per output, joined by " | ".
std::string Describe(const std::vector<SPATH_OUTPUT_STATIC>& outputs);
