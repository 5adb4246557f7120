/*
 * Small constructors for the channel records that the node builders create or adapt. Inputs get
 * one output at a time, and the given lists replace any defaults.
 */
#include "spath/builders/BuilderChannels.h"

SPATH_INPUT_DYNAMIC SingleLinkCopy(const SPATH_INPUT_DYNAMIC& input, SPATH_HEADWATER link)
{
    SPATH_INPUT_DYNAMIC copy = input;
    // Replaces all existing upstream links, not appends.
    copy.headwater = {std::move(link)};
    return copy;
}

SPATH_INPUT_DYNAMIC NewInput(uint32_t number, std::set<int> support, std::list<SPATH_HEADWATER> links)
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = static_cast<int>(number);
    input.support = std::move(support);
    // The input feeds one output at a time.
    input.output_count = 1;
    input.headwater = std::move(links);
    return input;
}

// No output_count is set here; availableInputs defaults to empty.
SPATH_OUTPUT_STATIC NewOutput(uint32_t number, std::set<int> support, std::set<int> availableInputs)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = static_cast<int>(number);
    output.support = std::move(support);
    output.availableinput = std::move(availableInputs);
    return output;
}
