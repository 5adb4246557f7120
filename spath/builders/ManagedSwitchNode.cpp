/*
 * Builds a switch device node for a managed device and copies each record input once per upstream
 * link. Non-audio links to Bex5 or Bex7 family processors are led to the display-area node of the
 * processor's display entry. A non-preview device gets one input from that area's first output; a
 * preview device gets eight inputs, one per window output of the area. Inputs without links are
 * kept only when they carry IP video or vlink signals.
 */
#include "spath/builders/ManagedSwitchNode.h"

#include "model/records/ProcessorRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/builders/BuilderModels.h"
#include "spath/builders/DisplayAreaOutputs.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SPathResourceStore.h"
#include "spath/graph/SignalTypes.h"

#include <algorithm>

namespace {

constexpr uint8_t kPreviewWindows = 8;

const SIGNAL_BOARD* FindDisplayEntry(const BASE_PROCESSOR_RESOURCE& processor, int channel)
{
    // Example: channel 0x0203 selects slot 2, board channel 3.
    const uint32_t slot = (ChannelCode(channel) >> 8) & 0xFF;
    const uint32_t board = ChannelCode(channel) & 0xFF;
    const auto found = std::find_if(processor.display.begin(), processor.display.end(), [&](const SIGNAL_BOARD& entry) {
        return entry.slot == slot && entry.channel == board;
    });
    return found == processor.display.end() ? nullptr : &*found;
}

// The inputs that a link to a processor output gives.
void AppendProcessorLinkInputs(std::vector<SPATH_INPUT_DYNAMIC>& inputs, const SPATH_INPUT_DYNAMIC& input,
                               const SPATH_HEADWATER& link, int deviceType)
{
    const auto processor = std::dynamic_pointer_cast<BASE_PROCESSOR_RESOURCE>(
        SPathResourceStore().GetResourceByProvider(RT_PROCESSOR, link.oid));
    // A processor the store does not know gives no input for this link.
    if (!processor)
        return;
    if (!ModelContains(processor->model, kBex5Family) && !ModelContains(processor->model, kBex7Family)) {
        // Links to processors outside both families are kept as they are.
        inputs.push_back(SingleLinkCopy(input, link));
        return;
    }
    const SIGNAL_BOARD* entry = FindDisplayEntry(*processor, link.channel);
    // Without a matching display entry, the link is dropped.
    if (!entry)
        return;
    // This is the same key that names the entry area node built from this entry.
    const std::string area = MakeSPathChannelKey(processor->oid, *entry);
    if (deviceType != RT_PREVIEW) {
        inputs.push_back(SingleLinkCopy(input, {area, RT_BHPROCDISPLAY, static_cast<int>(kFirstDisplayAreaOutput)}));
        return;
    }
    for (uint8_t window = 1; window <= kPreviewWindows; ++window) {
        // The input's logical number in the top byte keeps windows from different inputs apart.
        // Window w links to output kFirstDisplayAreaOutput + w - 1, which is the w-th output of an
        // entry area node.
        const uint32_t number = ChannelCode(input.logicno) << 24 | MakeDisplayAreaCode2(*entry, window);
        SPATH_INPUT_DYNAMIC& copy = inputs.emplace_back(NumberedCopy(input, number));
        copy.headwater = {{area, RT_BHPROCDISPLAY, static_cast<int>(kFirstDisplayAreaOutput + window - 1)}};
    }
}

} // namespace

void BuildManagedSwitchNode(SPathNodeList& nodes, const std::shared_ptr<CInportRule>& rule,
                            const MDEVICE_RESOURCE& record)
{
    auto node = std::make_unique<MySPathDevice<SPathSwitchDevice>>(record.model, record.oid, record.type);
    std::vector<SPATH_INPUT_DYNAMIC>& inputs = node->ownInputs;
    // The reserve allows one input per record input; processor links may add more.
    inputs.reserve(record.inport.size());
    for (const SPATH_INPUT_DYNAMIC& input : record.inport) {
        if (input.headwater.empty()) {
            if (Carries(input.support, ST_IPVIDEO) || Carries(input.support, ST_VLINK))
                inputs.push_back(input);
            continue;
        }
        for (const SPATH_HEADWATER& link : input.headwater) {
            if (link.type == RT_PROCESSOR && !Carries(input.support, ST_AUDIO))
                AppendProcessorLinkInputs(inputs, input, link, record.type);
            else
                inputs.push_back(SingleLinkCopy(input, link));
        }
    }
    // A null rule leaves the node's inport rule as it was constructed.
    if (rule)
        node->inportRule = rule;
    nodes.push_back(std::move(node));
}
