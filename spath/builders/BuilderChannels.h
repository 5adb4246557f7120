#pragma once

#include "model/records/ChannelRecords.h"

#include <cstdint>
#include <list>
#include <set>
#include <string>

// Channel numbers are 32-bit codes; arithmetic on them wraps as unsigned arithmetic does, whatever the stored
// numbers are.
inline uint32_t ChannelCode(int number)
{
    return static_cast<uint32_t>(number);
}

template <class Channel>
Channel NumberedCopy(const Channel& channel, uint32_t number)
{
    Channel copy = channel;
    copy.logicno = static_cast<int>(number);
    return copy;
}

// A copy of the input whose only upstream link is the given one.
SPATH_INPUT_DYNAMIC SingleLinkCopy(const SPATH_INPUT_DYNAMIC& input, SPATH_HEADWATER link);

// A new input that feeds one output at a time.
SPATH_INPUT_DYNAMIC NewInput(uint32_t number, std::set<int> support, std::list<SPATH_HEADWATER> links = {});
SPATH_OUTPUT_STATIC NewOutput(uint32_t number, std::set<int> support, std::set<int> availableInputs = {});
