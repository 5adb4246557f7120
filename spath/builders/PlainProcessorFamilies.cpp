/*
 * Builds the nodes of processor families that have no display areas. Tovra and AP share one helper
 * that adds VLINK and APP inputs and takes the registered rule. Wesk and Tarn acquire a rule that
 * disables IP video and attach it directly to the built node. WithIpVideoInput gives AP and Wesk
 * processors that have no inputs one IP-video input, numbered 1.
 */
#include "spath/builders/ProcessorFamilies.h"

#include "spath/builders/BuilderChannels.h"
#include "spath/builders/ProcessorNode.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/InportRuleFactories.h"

namespace {

void BuildIpChannelProcessor(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    UseRegisteredRule(BuildProcessorNode(record, {ST_VLINK, ST_APP}, nullptr, nodes));
}

} // namespace

const PROCESSOR_RESOURCE& WithIpVideoInput(const PROCESSOR_RESOURCE& record, PROCESSOR_RESOURCE& copy)
{
    // A record with any input comes back unchanged and the copy is never written. The returned
    // reference may point into copy, so copy must outlive its use.
    if (!record.inport.empty())
        return record;
    copy = record;
    copy.inport = {NewInput(1, {ST_IPVIDEO})};
    return copy;
}

void BuildTovraProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    BuildIpChannelProcessor(record, nodes);
}

void BuildApProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    PROCESSOR_RESOURCE copy;
    BuildIpChannelProcessor(WithIpVideoInput(record, copy), nodes);
}

void BuildWeskProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes, bool tarn)
{
    std::shared_ptr<CDisableIpVideoRule> rule;
    AcquireDisableIpVideoRule(record.model, CSPathFinder::GetInstance(), rule, record.oid);
    PROCESSOR_RESOURCE copy;
    // Tarn gets no extra input. Wesk gets one VLINK input, numbered 0xF0000001.
    const std::set<int> extraTypes = tarn ? std::set<int>{} : std::set<int>{ST_VLINK};
    BuildProcessorNode(WithIpVideoInput(record, copy), extraTypes, nullptr, nodes).inportRule = rule;
}
