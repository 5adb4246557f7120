/*
 * Builds route-graph nodes for three processor families. Each family fills a display-area map with
 * four windows per display entry and passes it to BuildProcessorNode. The families differ in how
 * areas are grouped, which input rule the node gets, and whether more nodes follow.
 */
#include "spath/builders/ProcessorFamilies.h"

#include "spath/builders/DisplayAreas.h"
#include "spath/builders/ProcessorNode.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/InportRuleFactories.h"

namespace {

constexpr int kAreaWindows = 4;

} // namespace

void BuildNuvProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    CDisplayAreaMap areas(record.oid);
    for (const SIGNAL_BOARD& entry : record.display)
        areas.AddEntryArea(entry, kAreaWindows);
    UseRegisteredRule(BuildProcessorNode(record, {}, &areas, nodes));
}

void BuildMr4500ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    CDisplayAreaMap areas(record.oid);
    for (const SIGNAL_BOARD& entry : record.display)
        areas.AddEntryArea(entry, kAreaWindows, &areas.GetPairGroupArea(entry, kAreaWindows));
    MySPathDevice<SPathProcessor>& processor = BuildProcessorNode(record, {}, &areas, nodes);
    UseReportingRule(processor);
    // Decoder nodes follow the processor in nodes.
    AppendQuadDecoders(record, processor, nodes);
}

void BuildMyrCubeProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    std::shared_ptr<CTarnIpVideoRule> rule;
    // The rule may stay null. Only a rule that accepts "VLINK" adds ST_VLINK to the node's signal
    // types.
    AcquireTarnIpVideoRule(record.model, CSPathFinder::GetInstance(), rule, record.oid);
    const std::set<int> extraTypes = rule && rule->AcceptsModel("VLINK") ? std::set<int>{ST_VLINK} : std::set<int>{};
    // copy lives to the end of the function because source may refer to it.
    PROCESSOR_RESOURCE copy;
    const PROCESSOR_RESOURCE& source = WithIpVideoInput(record, copy);
    CDisplayAreaMap areas(source.oid);
    for (const SIGNAL_BOARD& entry : source.display)
        areas.AddPortArea(entry, kAreaWindows);
    BuildProcessorNode(source, extraTypes, &areas, nodes).inportRule = rule;
}
