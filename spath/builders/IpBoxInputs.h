#pragma once

#include "model/records/DeviceRecords.h"

#include <cstdint>
#include <set>
#include <vector>

// The logical inputs that an IP box decodes, from its extra values: "BEX-DRW7100" takes "N-Screen" of the
// numbers of "list-inport" (by default the first "N-Screen" inputs, at least one), "BEX-RQM520x" every number
// of "list-inport" (the first four when "N-Screen" is set). Other models: none.
std::set<uint32_t> CollectIpBoxInputs(const MDEVICE_RESOURCE& record);

// Appends the inputs that the IP box decodes, numbered by logical input (an EP input counts for eight, each
// linked to its own upstream channel); false for other models, which leave the target untouched.
bool BuildIpBoxInputs(std::vector<SPATH_INPUT_DYNAMIC>& target, const MDEVICE_RESOURCE& record);
