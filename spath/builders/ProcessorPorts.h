#pragma once

#include "spath/graph/SPathNodes.h"

#include <memory>
#include <string>
#include <string_view>

// "<number >> 8>-<number & 0xFF>.<name>"
std::string MakeProcessorPortName(const std::string& name, int number);

// Fan-out of a processor port distributor: the channel count that the processor's driver reports for the
// input (the processor is the text after the first '|' of the distributor's name).
int QueryProcessorChannelCount(const std::string& name, int input);
int InputFilterTwo(const std::string& name, int input);

// A distributor in front of a processor input that feeds up to four windows at once: it takes the input, and
// the processor gets four inputs (i << 24) | number, i = 1 to 4, fed by its four outputs. Dual-Link and DP
// inputs are named after the prefix ("DL|", "DP|") and fan out as the driver says; inputs that feed several
// outputs fan out 4 or 2, and IP video reaches the processor as DRGB under the processor's rule.
std::unique_ptr<SPathDevice> BuildPortDistributor(MySPathDevice<SPathProcessor>& processor,
                                                  const SPATH_INPUT_DYNAMIC& input, const std::string& model,
                                                  std::string_view prefix);
std::unique_ptr<SPathDevice> BuildInputDistributor(const std::string& model, const SPATH_INPUT_DYNAMIC& input,
                                                   MySPathDevice<SPathProcessor>& processor);
