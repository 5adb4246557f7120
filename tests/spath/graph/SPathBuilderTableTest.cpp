/*
 * Checks the table that maps resource types to node builders: its exact rows, the copy CopyTo
 * fills, and what Find returns for a type without a row.
 */
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathBuilderTable.h"

#include <gtest/gtest.h>

namespace {

TEST(SPathBuilderTableTest, ElevenResourceTypesHaveABuilderAndManagedDevicesShareOneWithDvrs)
{
    // The map is seeded with an RT_CLIENT entry. Once that entry is erased, the copy must equal
    // Rows(), so CopyTo adds every row and no other key.
    SPathBuilderMap copy = {{RT_CLIENT, nullptr}};
    SPathBuilderTable::CopyTo(copy);
    copy.erase(RT_CLIENT);
    EXPECT_EQ(copy, SPathBuilderTable::Rows());

    const SPathBuilderMap expected = {
        {RT_SIGNAL, &BuildSignalNode},       {RT_MATRIX, &BuildMatrixNode},
        {RT_MDEVICE, &BuildManagedDeviceNode}, {RT_DVS, &BuildDvsNode},
        {RT_NDECOLLATOR, &BuildDecoderNode}, {RT_DISTRIBUTOR, &BuildDistributorNode},
        {RT_PROCESSOR, &BuildProcessorNodes}, {RT_UNIT, &BuildCubeNodes},
        {RT_PREVIEW, &BuildPreviewNode},     {RT_DVR, &BuildManagedDeviceNode},
        {RT_LABEL_BOX, &BuildLabelBoxNode},
    };
    EXPECT_EQ(SPathBuilderTable::Rows(), expected);
    EXPECT_EQ(SPathBuilderTable::Find(RT_MDEVICE), SPathBuilderTable::Find(RT_DVR));
}

TEST(SPathBuilderTableTest, ATypeWithoutARowYieldsNoNodeAndNoError)
{
    const auto operatorAccount = std::make_shared<ZOLT_RESOURCE>("KOLM_CLIENT.admin", RT_CLIENT, "admin");
    SPathNodeList nodes;
    // RT_CLIENT has no row, yet Find still returns a callable builder, which adds no node for the
    // record.
    const SPathBuilder builder = SPathBuilderTable::Find(RT_CLIENT);
    ASSERT_NE(builder, nullptr);
    builder(operatorAccount, nodes);
    EXPECT_TRUE(nodes.empty());
}

} // namespace
