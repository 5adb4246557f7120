#pragma once

#include "model/records/CubeRecords.h"
#include "model/records/ResourceRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A cube's channel code: ((index.y << 8) | index.x) << 16 | the channel's low byte; loop-through numbers also
// set 0x100. An unplaced cube (-1, -1) gives 0xFFFF0000 | byte.
uint32_t MakeCubeChannelCode(const BASE_CUBE_RESOURCE& cube, int channel);

// Quarter-picture inputs by number, with the inputs each one combines, in record order.
using QUARTER_PIC_GROUPS = std::map<int, std::vector<const SPATH_INPUT_DYNAMIC*>>;
// Files the input under its own number when it is a quarter-picture input, else under the first key whose bits
// it holds all of; false when it belongs to no group.
bool GroupQuarterPicInput(QUARTER_PIC_GROUPS& groups, const std::vector<int>& keys, const SPATH_INPUT_DYNAMIC& input);

// The devices that deleting the cube removes, in order: its interface, its loop, its window. Quarter-picture
// decoders stay.
std::vector<std::string> CubeNodeNames(const std::string& oid);
void RemoveCubeNodes(const ZOLT_RESOURCE_PTR& resource);
