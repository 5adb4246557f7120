#pragma once

#include "model/records/ResourceRecords.h"
#include "spath/graph/SPathNodes.h"

#include <map>

// Appends the graph nodes of one resource to the list.
using SPathBuilder = void (*)(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes);
using SPathBuilderMap = std::map<int, SPathBuilder>;

// The builder of each resource type that carries signals.
class SPathBuilderTable {
public:
    static const SPathBuilderMap& Rows();
    // The builder of the type; a type without a row gets one that appends nothing.
    static SPathBuilder Find(int type);
    static void CopyTo(SPathBuilderMap& map);
};
