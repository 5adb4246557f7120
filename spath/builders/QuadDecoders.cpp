/*
 * Adds quad decoder nodes for processor slots that are full of VIDEO channels. A first pass sorts
 * each VIDEO input by slot, taken from the second byte of its channel code, and within the slot by
 * group of four channels. A second pass makes one decoder per group in each qualifying slot,
 * copies the group's inputs into it, and gives the processor one input linked to that decoder.
 */
#include "spath/builders/ProcessorFamilies.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/graph/SignalTypes.h"

#include <map>
#include <set>
#include <vector>

namespace {

constexpr size_t kQuadSlotChannels = 16;

// The VIDEO inputs of one slot: by group of four channels, and the channels used.
struct SLOT_VIDEO_INPUTS {
    std::map<uint32_t, std::vector<const SPATH_INPUT_DYNAMIC*>> groups;
    std::set<uint32_t> channels;
};

} // namespace

void AppendQuadDecoders(const PROCESSOR_RESOURCE& record, MySPathDevice<SPathProcessor>& processor,
                        SPathNodeList& nodes)
{
    std::map<uint32_t, SLOT_VIDEO_INPUTS> slots;
    for (const SPATH_INPUT_DYNAMIC& input : record.inport) {
        if (!Carries(input.support, ST_VIDEO))
            continue;
        const uint32_t channel = ChannelCode(input.logicno) & 0xFF;
        // Code 0x0306 is slot 3, channel 6, group (6 − 1) >> 2 = 1.
        SLOT_VIDEO_INPUTS& slot = slots[(ChannelCode(input.logicno) >> 8) & 0xFF];
        slot.groups[(channel - 1) >> 2].push_back(&input);
        slot.channels.insert(channel);
    }
    for (const auto& [slot, inputs] : slots) {
        // Distinct channels are counted, not inputs, so two inputs on one channel count once.
        if (inputs.channels.size() < kQuadSlotChannels)
            continue;
        uint32_t order = 0;
        for (const auto& [group, members] : inputs.groups) {
            ++order;
            const std::string name = std::to_string(slot) + '-' + std::to_string(group) + '|' + record.oid;
            auto decoder = std::make_unique<MySPathDevice<SPathNDecollator>>("", name, RT_BHPROCNDECOLLATOR);
            for (const SPATH_INPUT_DYNAMIC* member : members)
                decoder->ownInputs.push_back(*member);
            decoder->ownOutputs.push_back(NewOutput(slot, {ST_VIDEO}));
            // order numbers the groups 1, 2, … in ascending group key; the second group of slot 3
            // gives 0x02020302.
            const uint32_t number = order << 24 | order << 16 | slot << 8 | order;
            processor.ownInputs.push_back(
                NewInput(number, {ST_VIDEO}, {{name, RT_BHPROCNDECOLLATOR, static_cast<int>(slot)}}));
            nodes.push_back(std::move(decoder));
        }
    }
}
