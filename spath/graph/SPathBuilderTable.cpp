/*
 * Maps resource types to the functions that append their graph nodes, in one static table built on
 * first use.
 */
#include "spath/graph/SPathBuilderTable.h"

#include "spath/builders/NodeBuilders.h"

namespace {

void BuildNoNode(const ZOLT_RESOURCE_PTR&, SPathNodeList&) {}

} // namespace

const SPathBuilderMap& SPathBuilderTable::Rows()
{
    static const SPathBuilderMap rows = {
        {RT_MDEVICE, &BuildManagedDeviceNode},
        {RT_DVR, &BuildManagedDeviceNode},
        {RT_PREVIEW, &BuildPreviewNode},
        {RT_DVS, &BuildDvsNode},
        {RT_MATRIX, &BuildMatrixNode},
        {RT_DISTRIBUTOR, &BuildDistributorNode},
        {RT_NDECOLLATOR, &BuildDecoderNode},
        {RT_LABEL_BOX, &BuildLabelBoxNode},
        {RT_SIGNAL, &BuildSignalNode},
        {RT_UNIT, &BuildCubeNodes},
        {RT_PROCESSOR, &BuildProcessorNodes},
    };
    return rows;
}

SPathBuilder SPathBuilderTable::Find(int type)
{
    const auto row = Rows().find(type);
    // An unknown type gets a builder that appends nothing, so callers need no null check.
    return row == Rows().end() ? &BuildNoNode : row->second;
}

void SPathBuilderTable::CopyTo(SPathBuilderMap& map)
{
    for (const auto& [type, builder] : Rows())
        map[type] = builder;
}
