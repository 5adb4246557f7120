#pragma once

#include "model/records/DeviceRecords.h"
#include "spath/builders/EpChannels.h"

#include <memory>

// The record as the class a builder reads; null for a resource of another class.
template <class Record>
const Record* RecordAs(const ZOLT_RESOURCE_PTR& resource)
{
    return dynamic_cast<const Record*>(resource.get());
}

// A node of the record's model and identifier over copies of the record's channels, so that the node never
// depends on how long its record lives. The plain switch device also takes the type.
template <class Node, class... Type>
std::unique_ptr<Node> NodeOverRecord(const MATRIX_RESOURCE& record, Type... type)
{
    auto node = std::make_unique<Node>(record.model, record.oid, type...);
    node->ownInputs = record.inport;
    node->ownOutputs = record.outport;
    return node;
}

// The same with every EP channel split into the logical channels of the model's EP fan-out.
template <class Node, class... Type>
std::unique_ptr<Node> EpNodeOverRecord(const MATRIX_RESOURCE& record, Type... type)
{
    auto node = std::make_unique<Node>(record.model, record.oid, type...);
    const int n = ClassifyProcessorModel(record.model);
    ExpandEpInputs(record.inport, n, node->ownInputs);
    ExpandEpOutputs(record.outport, node->ownOutputs, 0, n);
    return node;
}
