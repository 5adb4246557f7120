#pragma once

#include "model/records/WndOpResult.h"
#include "spath/graph/SwitchPlan.h"

#include <list>
#include <set>
#include <string>

class CMultiWall;

// Signal types whose sources each take a channel of their own.
inline constexpr int kSignalTypeDP = 8;
inline constexpr int kSignalTypeDualLink = 9;

// One switch per (processor, channel) of the map, each into a fresh result with the processor target type.
void SwitchProcessorChannels(CMultiWall& multiWall, const SPATH_SWITCH_MAP& processorSwitches,
                             std::list<DEVICE_CMD_RESULT>& results);
// One release per (processor, channel) of the map, the same way.
void ReleaseProcessorChannels(CMultiWall& multiWall, const SPATH_SWITCH_MAP& processorReleases,
                              std::list<DEVICE_CMD_RESULT>& results);
// Switches a processor part's sources to its channel, into the one result; nothing for channel -1 or no sources.
// A DP or Dual-Link source takes a channel of its own: with n the channel's low byte, h its second byte and c the
// number of sources, the i-th goes to (h << 8) | (c x n - 1 + i). A source whose number falls outside 0 to 255
// is not switched, and the result then reads 0x10001:0x3007.
void SwitchProcessorPartChannel(CMultiWall& multiWall, const std::string& processor, int channel,
                                const std::set<int>& sources, DEVICE_CMD_RESULT& result, int signalType);
