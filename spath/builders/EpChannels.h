#pragma once

#include "model/records/ChannelRecords.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A processor numbers the logical channels of its EP channels from here on.
inline constexpr uint32_t kProcessorEpBase = 0xFF00;

// An EP channel (signal type EP) stands for several logical channels: 8 for the EP models (the Bex5 processors
// but "Velmora Bex500", the matrix "Velmora Bex5500EP" and the IP boxes), 0 for every other model.
int ClassifyProcessorModel(std::string_view model);

// Each EP output o becomes n outputs numbered base + n x (o - 1) + k, k = 1 to n; other outputs are copied.
void ExpandEpOutputs(const std::vector<SPATH_OUTPUT_STATIC>& source, std::vector<SPATH_OUTPUT_STATIC>& target,
                     uint32_t base, int n);
// An EP input p becomes n inputs numbered base + n x (p - 1) + k; the last upstream link of each is moved to
// the k-th channel of the upstream EP channel. Other inputs, and every input when n is 0, are copied.
void ExpandEpInput(uint32_t base, int n, const SPATH_INPUT_DYNAMIC& input, std::vector<SPATH_INPUT_DYNAMIC>& target);
void ExpandEpInputs(const std::vector<SPATH_INPUT_DYNAMIC>& source, int n, std::vector<SPATH_INPUT_DYNAMIC>& target);

// The channel before the first logical channel of the input's last upstream link: n x (channel - 1), counted
// from 0xFF00 for a processor's EP outputs; 0 without links.
uint32_t EpUpstreamBase(const SPATH_INPUT_DYNAMIC& input, int n);
