/*
 * Assembles a processor node together with the nodes placed in front of and below it.
 * BuildProcessorNode either splits outputs into EP channels, when the model classifies as EP, or
 * copies them. Each record input then passes through AppendInput, which either appends a
 * distributor node or expands the input into the processor's own inputs. The audio matrix, the
 * extra typed inputs and the display areas follow. The processor is pushed last, and the returned
 * reference stays valid while the list owns the heap object.
 */
#include "spath/builders/ProcessorNode.h"

#include "spath/builders/AudioMatrix.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/builders/DisplayAreas.h"
#include "spath/builders/EpChannels.h"
#include "spath/builders/ProcessorPorts.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SignalTypes.h"
#include "spath/graph/SwitchCallbacks.h"

namespace {

// Extra typed inputs are numbered upward from here, one per type, in the set's ascending order.
constexpr uint32_t kFirstTypedInput = 0xF0000001;

void AppendInput(const PROCESSOR_RESOURCE& record, const SPATH_INPUT_DYNAMIC& input, int n,
                 MySPathDevice<SPathProcessor>& processor, SPathNodeList& nodes)
{
    // The order of checks matters. An input feeding more than one output gets the fan-out
    // distributor even when it also carries Dual-Link or DP. Only inputs matching none of the
    // checks reach ExpandEpInput, which takes n from the model classification.
    if (input.output_count > 1)
        nodes.push_back(BuildInputDistributor(record.model, input, processor));
    else if (Carries(input.support, ST_DUAL_LINK))
        nodes.push_back(BuildPortDistributor(processor, input, record.model, kSPathDLPrefix));
    else if (Carries(input.support, ST_DP))
        nodes.push_back(BuildPortDistributor(processor, input, record.model, kSPathDPPrefix));
    else
        ExpandEpInput(kProcessorEpBase, n, input, processor.ownInputs);
}

void AppendDisplayAreas(const CDisplayAreaMap& areas, uint32_t limit, MySPathDevice<SPathProcessor>& processor,
                        SPathNodeList& nodes)
{
    // Each group node comes before its entries, and each entry is built under the group's outputs
    // instead of the processor's.
    for (const auto& [area, entries] : areas.Areas()) {
        auto node = BuildDisplayAreaNode(limit, *area, processor, processor.ownOutputs);
        // The reference is taken before the move empties node; the object itself stays on the
        // heap.
        MySPathDevice<SPathProcDisplay>& group = *node;
        nodes.push_back(std::move(node));
        for (RPO_DISPLAY_RESOURCE* entry : entries)
            nodes.push_back(BuildDisplayAreaNode(limit, *entry, group, group.ownOutputs));
    }
}

} // namespace

std::shared_ptr<CInportRule> FindInportRule(const std::string& oid, CSPathFinder& finder)
{
    // Uses find, not operator[], so a missing oid yields null and inserts no registry entry.
    const auto found = finder.ruleRegistry.find(oid);
    return found == finder.ruleRegistry.end() ? nullptr : found->second;
}

void UseRegisteredRule(MySPathDevice<SPathProcessor>& processor)
{
    processor.inportRule = FindInportRule(processor.oid, CSPathFinder::GetInstance());
}

void UseReportingRule(MySPathDevice<SPathProcessor>& processor)
{
    UseRegisteredRule(processor);
    processor.onConnected = &RecordRuleAccepted;
    processor.onDisconnected = &RecordRuleReleased;
}

void AppendTypedInput(std::vector<SPATH_INPUT_DYNAMIC>& inputs, uint32_t& counter, int signalType)
{
    // Post-increment: the input takes the current number, for example 0xF0000001, and the counter
    // moves to 0xF0000002.
    inputs.push_back(NewInput(counter++, {signalType}));
}

MySPathDevice<SPathProcessor>& BuildProcessorNode(const PROCESSOR_RESOURCE& record, const std::set<int>& extraTypes,
                                                  const CDisplayAreaMap* areas, SPathNodeList& nodes, uint32_t limit)
{
    auto processor = std::make_unique<MySPathDevice<SPathProcessor>>(record.model, record.oid);
    const int n = ClassifyProcessorModel(record.model);
    if (n > 0)
        ExpandEpOutputs(record.outport, processor->ownOutputs, kProcessorEpBase, n);
    else
        processor->ownOutputs = record.outport;
    for (const SPATH_INPUT_DYNAMIC& input : record.inport)
        AppendInput(record, input, n, *processor, nodes);
    BuildAudioMatrix(nodes, *processor);
    uint32_t counter = kFirstTypedInput;
    for (int signalType : extraTypes)
        AppendTypedInput(processor->ownInputs, counter, signalType);
    if (areas)
        AppendDisplayAreas(*areas, limit, *processor, nodes);
    MySPathDevice<SPathProcessor>& built = *processor;
    nodes.push_back(std::move(processor));
    return built;
}
