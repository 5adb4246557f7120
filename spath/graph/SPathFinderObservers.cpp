/*
 * Resource-store observers. Added and modified resources are turned into nodes by the per-type
 * builders in SPathBuilderTable, and the nodes are applied to the visitor singleton under the
 * finder's lock. Deletions hold the lock over the whole loop, removing processors and units
 * through their node helpers and everything else by identifier.
 */
#include "spath/builders/CubeNodes.h"
#include "spath/builders/ProcessorNodes.h"
#include "spath/graph/SPathBuilderTable.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathVistor.h"

namespace {

using GraphChange = RESULT_STATUS (CSPathVistor::*)(const SPathNodeList&);

// Builders run on the changing thread without the lock (they may ask other managers); only the graph change
// itself is serialised against window operations.
void ApplyNodes(CSPathFinder& finder, const std::list<ZOLT_RESOURCE_PTR>& resources, GraphChange change)
{
    // Null resources are skipped; each builder appends the nodes it makes to the shared list.
    SPathNodeList nodes;
    for (const ZOLT_RESOURCE_PTR& resource : resources)
        if (resource)
            SPathBuilderTable::Find(resource->type)(resource, nodes);
    // When nothing was built, the lock is never taken.
    if (nodes.empty())
        return;
    // lock_guard works through the finder's lock and unlock, so each change raises LockCount.
    std::lock_guard<CSPathFinder> guard(finder);
    (CSPathVistor::GetInstance().*change)(nodes);
    nodes.clear();
}

} // namespace

void CSPathFinder::OnResourcesAdded(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    ApplyNodes(*this, resources, &CSPathVistor::AddNodes);
}

void CSPathFinder::OnResourcesModified(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    ApplyNodes(*this, resources, &CSPathVistor::UpdateNodes);
}

void CSPathFinder::OnResourcesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    // Deletion builds nothing beforehand, so the lock covers the helper calls as well.
    std::lock_guard<CSPathFinder> guard(*this);
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        if (!resource)
            continue;
        if (resource->type == RT_PROCESSOR)
            RemoveProcessorNodes(resource);
        else if (resource->type == RT_UNIT)
            RemoveCubeNodes(resource);
        else
            CSPathVistor::GetInstance().RemoveDevice(resource->oid);
    }
}
