/*
 * Builds the nodes for signal sources, distributors, DVS, label boxes, managed devices and preview
 * devices. Each builder casts the record to its type, builds nothing when the cast fails, and
 * appends one node. For IP box models, the node's inputs are limited to the logical inputs the box
 * decodes instead of every record input.
 */
#include "spath/builders/NodeBuilders.h"

#include "spath/builders/BuilderModels.h"
#include "spath/builders/IpBoxInputs.h"
#include "spath/builders/ManagedSwitchNode.h"
#include "spath/builders/RecordNodes.h"
#include "spath/rules/InportRuleFactories.h"

void BuildSignalNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    if (const auto* record = RecordAs<BASE_SIGNAL_RESOURCE>(resource))
        nodes.push_back(std::make_unique<SPathSignal>(record->oid, record->model, record->output));
}

int OutputModeTwo(const std::string&, int)
{
    // Every name and channel gets output mode 2.
    return 2;
}

void BuildDistributorNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    const auto* record = RecordAs<DISTRIBUTOR_RESOURCE>(resource);
    if (!record)
        return;
    auto node = NodeOverRecord<MySPathDevice<SPathDistributor>>(*record);
    node->outputMode = &OutputModeTwo;
    nodes.push_back(std::move(node));
}

void BuildDvsNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    const auto* record = RecordAs<DVS_RESOURCE>(resource);
    // A DVS without inputs gets no node.
    if (!record || record->inport.empty())
        return;
    auto node = NodeOverRecord<MySPathDevice<SPathDVS>>(*record);
    std::vector<SPATH_INPUT_DYNAMIC> boxInputs;
    // Only an IP box model replaces the inputs the node was made with. For other models
    // BuildIpBoxInputs returns false and the node keeps its inputs.
    if (BuildIpBoxInputs(boxInputs, *record))
        node->ownInputs = std::move(boxInputs);
    nodes.push_back(std::move(node));
}

void BuildLabelBoxNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    using Node = MySPathDevice<SPathSwitchDevice>;
    if (const auto* record = RecordAs<MARK_BOX_RESOURCE>(resource))
        nodes.push_back(IsIpBoxModel(record->model) ? EpNodeOverRecord<Node>(*record, record->type)
                                                    : NodeOverRecord<Node>(*record, record->type));
}

void BuildManagedDeviceNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    const auto* record = RecordAs<MDEVICE_RESOURCE>(resource);
    if (!record)
        return;
    if (!IsIpBoxModel(record->model)) {
        // Without an inport rule, the node's processor links can still be led to display areas.
        BuildManagedSwitchNode(nodes, nullptr, *record);
        return;
    }
    auto node = std::make_unique<MySPathDevice<SPathSwitchDevice>>(record->model, record->oid, record->type);
    // The model is already known to be an IP box, so the returned flag adds nothing here.
    BuildIpBoxInputs(node->ownInputs, *record);
    nodes.push_back(std::move(node));
}

void BuildPreviewNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    const auto* record = RecordAs<MDEVICE_RESOURCE>(resource);
    if (!record)
        return;
    std::shared_ptr<CIPVideoPreviewRule> rule;
    // BuildManagedSwitchNode installs the rule only when it is non-null after this call.
    AcquireIPVideoPreviewRule(record->model, CSPathFinder::GetInstance(), rule, record->oid);
    BuildManagedSwitchNode(nodes, rule, *record);
}
