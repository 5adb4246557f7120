/*
 * Spreads each EP channel into n consecutive logical channels, so EP outputs and the inputs linked
 * to them meet on matching numbers. On the input side, the last upstream link of each copy is
 * moved to the k-th logical channel of the upstream EP channel. Processors number their EP outputs
 * from kProcessorEpBase, and links to a processor are shifted by it.
 */
#include "spath/builders/EpChannels.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/builders/BuilderModels.h"
#include "spath/graph/SignalTypes.h"

namespace {

constexpr int kEpFanout = 8;

} // namespace

int ClassifyProcessorModel(std::string_view model)
{
    if (ModelIs(model, kBex5500EPModel) || IsIpBoxModel(model) || IsBex5Model(model))
        return kEpFanout;
    return 0;
}

void ExpandEpOutputs(const std::vector<SPATH_OUTPUT_STATIC>& source, std::vector<SPATH_OUTPUT_STATIC>& target,
                     uint32_t base, int n)
{
    for (const SPATH_OUTPUT_STATIC& output : source) {
        if (!Carries(output.support, ST_EP)) {
            target.push_back(output);
            continue;
        }
        // Example: n 8, base 0 and EP output 3 give first 16 and outputs 17 to 24.
        const uint32_t first = base + static_cast<uint32_t>(n) * (ChannelCode(output.logicno) - 1);
        for (int k = 1; k <= n; ++k)
            target.push_back(NumberedCopy(output, first + static_cast<uint32_t>(k)));
    }
}

void ExpandEpInput(uint32_t base, int n, const SPATH_INPUT_DYNAMIC& input, std::vector<SPATH_INPUT_DYNAMIC>& target)
{
    if (n == 0 || !Carries(input.support, ST_EP)) {
        target.push_back(input);
        return;
    }
    // The upstream base is found once per input; copy k links to upstream + k.
    const uint32_t upstream = EpUpstreamBase(input, n);
    const uint32_t first = base + static_cast<uint32_t>(n) * (ChannelCode(input.logicno) - 1);
    for (int k = 1; k <= n; ++k) {
        SPATH_INPUT_DYNAMIC& copy = target.emplace_back(NumberedCopy(input, first + static_cast<uint32_t>(k)));
        if (!copy.headwater.empty())
            copy.headwater.back().channel = static_cast<int>(upstream + static_cast<uint32_t>(k));
    }
}

void ExpandEpInputs(const std::vector<SPATH_INPUT_DYNAMIC>& source, int n, std::vector<SPATH_INPUT_DYNAMIC>& target)
{
    for (const SPATH_INPUT_DYNAMIC& input : source)
        ExpandEpInput(0, n, input, target);
}

uint32_t EpUpstreamBase(const SPATH_INPUT_DYNAMIC& input, int n)
{
    if (input.headwater.empty())
        return 0;
    const SPATH_HEADWATER& last = input.headwater.back();
    // Example: a last link to processor channel 2 with n 8 gives 8 + 0xFF00 = 0xFF08, so the
    // copies link to 0xFF09 through 0xFF10.
    const uint32_t base = static_cast<uint32_t>(n) * (ChannelCode(last.channel) - 1);
    return last.type == RT_PROCESSOR ? base + kProcessorEpBase : base;
}
