/*
 * Turns a processor record into graph nodes and later removes them. BuildProcessorNodes matches
 * the model text to one family builder, acquiring the family's inport rule first where the family
 * has one, and then registers the processor with the driver service whatever the family.
 * RemoveProcessorNodes derives node names from the model through a separate classification,
 * RemovalOf, removes those devices by name and unbinds the driver. The two model ladders must be
 * kept in step: a family added only to BuildFamilyNodes gets only its processor node removed.
 */
#include "spath/builders/ProcessorNodes.h"

#include "spath/builders/BuilderModels.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/builders/ProcessorFamilies.h"
#include "spath/builders/ProcessorParams.h"
#include "spath/builders/RecordNodes.h"
#include "spath/builders/SPathProcessorDrivers.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SPathVistor.h"
#include "spath/rules/InportRuleFactories.h"

#include <set>

namespace {

// Configuration names of the rules that are not configured by the model.
constexpr std::string_view kIpaRuleName = "IPA";

template <class Rule>
void AcquireRule(void (*factory)(const std::string&, CSPathFinder&, std::shared_ptr<Rule>&, const std::string&),
                 std::string_view name, const std::string& oid)
{
    // The acquired rule is dropped at once; what lasts is whatever the factory does with the
    // finder and the oid.
    std::shared_ptr<Rule> rule;
    factory(std::string(name), CSPathFinder::GetInstance(), rule, oid);
}

void BuildFamilyNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    const std::string& model = record.model;
    // ModelContains matches substrings, so the first matching branch wins: a model naming both
    // Tovra and Bex7 builds as Tovra. A model matching no branch appends nothing.
    if (ModelContains(model, kTovraModel)) {
        AcquireRule(AcquireIPChannelRule, model, record.oid);
        BuildTovraProcessorNodes(record, nodes);
    } else if (ModelContains(model, kApModel) || ModelIs(model, kVelmoraModelFamily)) {
        AcquireRule(AcquireIPChannelRule, model, record.oid);
        BuildApProcessorNodes(record, nodes);
    } else if (ModelContains(model, kBex7Family)) {
        AcquireRule(AcquireIPChannelRule, model, record.oid);
        BuildBex7ProcessorNodes(record, nodes);
    } else if (ModelContains(model, kWeskFamily) || ModelContains(model, kTarnFamily)) {
        // The flag is true only for Tarn; a model naming both Wesk and Tarn counts as Wesk.
        BuildWeskProcessorNodes(record, nodes, !ModelContains(model, kWeskFamily));
    } else if (IsBex5Model(model)) {
        AcquireRule(AcquireIPAChannelRule, kIpaRuleName, record.oid);
        BuildBex5ProcessorNodes(record, nodes);
    } else if (ModelIs(model, kBex500Model)) {
        BuildBex500ProcessorNodes(record, nodes);
    } else if (ModelContains(model, kMR4500Family) || ModelContains(model, kNuv6200Family)) {
        // The rule is named after whichever family text the model holds, MR4500 when it holds
        // both.
        AcquireRule(AcquireMR4500ChannelRule, ModelContains(model, kMR4500Family) ? kMR4500Family : kNuv6200Family,
                    record.oid);
        BuildMr4500ProcessorNodes(record, nodes);
    } else if (ModelContains(model, kMyrCubeFamily)) {
        BuildMyrCubeProcessorNodes(record, nodes);
    } else if (ModelContains(model, kNuvFamily)) {
        AcquireRule(AcquireIPAChannelRule, kNuvFamily, record.oid);
        BuildNuvProcessorNodes(record, nodes);
    }
}

// What deleting a processor removes besides the processor.
enum class PROCESSOR_REMOVAL { Processor, EntryAreas, IpGroups, PairGroups };

PROCESSOR_REMOVAL RemovalOf(const std::string& model)
{
    // Follows the branch order of BuildFamilyNodes. MyrCube and unmatched models fall through to
    // removing the processor alone.
    if (ModelContains(model, kTovraModel) || ModelContains(model, kApModel) || ModelIs(model, kVelmoraModelFamily) ||
        ModelContains(model, kWeskFamily) || ModelContains(model, kTarnFamily))
        return PROCESSOR_REMOVAL::Processor;
    if (ModelContains(model, kBex7Family))
        return PROCESSOR_REMOVAL::EntryAreas;
    if (IsBex5Model(model))
        return PROCESSOR_REMOVAL::IpGroups;
    if (ModelIs(model, kBex500Model))
        return PROCESSOR_REMOVAL::EntryAreas;
    if (ModelContains(model, kMR4500Family) || ModelContains(model, kNuv6200Family))
        return PROCESSOR_REMOVAL::PairGroups;
    if (ModelContains(model, kNuvFamily))
        return PROCESSOR_REMOVAL::EntryAreas;
    return PROCESSOR_REMOVAL::Processor;
}

} // namespace

void BuildProcessorNodes(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    const auto* record = RecordAs<PROCESSOR_RESOURCE>(resource);
    // A resource that is not a processor record builds nothing and is never announced to the
    // driver.
    if (!record)
        return;
    BuildFamilyNodes(*record, nodes);
    // Also a processor without nodes: its driver hears of it all the same.
    SPathProcessorDrivers().AddProcessor(record->model, record->oid, MakeProcessorParams(*record));
}

std::vector<std::string> ProcessorNodeNames(const BASE_PROCESSOR_RESOURCE& record)
{
    const std::string& oid = record.oid;
    std::vector<std::string> names;
    // The processor's oid always comes last, after its areas. The IpGroups case returns early,
    // after adding the oid itself, so the oid is never added twice.
    switch (RemovalOf(record.model)) {
    case PROCESSOR_REMOVAL::Processor:
        break;
    case PROCESSOR_REMOVAL::EntryAreas:
        for (const SIGNAL_BOARD& entry : record.display)
            names.push_back(MakeSPathChannelKey(oid, entry));
        break;
    case PROCESSOR_REMOVAL::IpGroups:
        for (const SIGNAL_BOARD& entry : record.display) {
            names.push_back(MakeSPathNameKey(oid, entry));
            names.push_back(MakeSPathChannelKey(oid, entry));
        }
        // IpGroups is the only case that also removes the audio matrix, listed after the oid.
        names.push_back(oid);
        names.push_back(MakeSPathAudioKey(oid));
        return names;
    case PROCESSOR_REMOVAL::PairGroups: {
        // The set collapses duplicates, since entries of one channel pair share a pair key. The
        // names come out sorted, not in entry order.
        std::set<std::string> areas;
        for (const SIGNAL_BOARD& entry : record.display) {
            areas.insert(MakeSPathPairKey(oid, entry));
            areas.insert(MakeSPathChannelKey(oid, entry));
        }
        names.assign(areas.begin(), areas.end());
        break;
    }
    }
    names.push_back(oid);
    return names;
}

void RemoveProcessorNodes(const ZOLT_RESOURCE_PTR& resource)
{
    // Casts to the base record class, which is all the name derivation reads.
    const auto* record = RecordAs<BASE_PROCESSOR_RESOURCE>(resource);
    if (!record)
        return;
    for (const std::string& name : ProcessorNodeNames(*record))
        CSPathVistor::RemoveDeviceByName(name);
    SPathProcessorDrivers().RemoveProcessor(record->oid);
}
