#pragma once

#include "model/records/ProcessorRecords.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathNodes.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <set>

class CDisplayAreaMap;
class CInportRule;

inline constexpr uint32_t kNoWindowLimit = std::numeric_limits<uint32_t>::max();

// The input rule registered for the device, or none.
std::shared_ptr<CInportRule> FindInportRule(const std::string& oid, CSPathFinder& finder);

// The processor takes the input rule registered for it.
void UseRegisteredRule(MySPathDevice<SPathProcessor>& processor);
// The same, and the switch plan learns which inputs the rule took or let go.
void UseReportingRule(MySPathDevice<SPathProcessor>& processor);

// Appends an input of one signal type without links, numbered by the counter, which moves on.
void AppendTypedInput(std::vector<SPATH_INPUT_DYNAMIC>& inputs, uint32_t& counter, int signalType);

// Appends the processor's nodes in this order: a distributor per input that feeds several windows or carries
// Dual-Link or DP, the audio matrix, the display areas (groups before their entry areas, at most limit windows
// each), the processor itself, which it answers. EP channels of EP models are split from 0xFF00 on; each extra
// type adds an input from 0xF0000001 on.
MySPathDevice<SPathProcessor>& BuildProcessorNode(const PROCESSOR_RESOURCE& record, const std::set<int>& extraTypes,
                                                  const CDisplayAreaMap* areas, SPathNodeList& nodes,
                                                  uint32_t limit = kNoWindowLimit);
