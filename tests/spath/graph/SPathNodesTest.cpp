/*
 * Checks the typed device wrappers. Each takes its type from its class unless a type is given,
 * points its inputs and outputs at its own vectors, and starts with no inport rule and no connect
 * callbacks. Deleting a wrapper from a node list destroys its channels and drops its share of the
 * rule.
 */
#include "spath/graph/SPathNodes.h"
#include "spath/FakeInportRule.h"

#include <gtest/gtest.h>

namespace {

TEST(SPathNodesTest, AWrapperTakesItsClassTypeAndPointsAtItsOwnChannels)
{
    MySPathDevice<SPathMatrix> matrix("M-1", "KOLM_MATRIX.1");
    EXPECT_EQ(matrix.oid, "KOLM_MATRIX.1");
    EXPECT_EQ(matrix.model, "M-1");
    EXPECT_EQ(matrix.type, RT_MATRIX);
    EXPECT_EQ(matrix.inputs, &matrix.ownInputs);
    EXPECT_EQ(matrix.outputs, &matrix.ownOutputs);
    EXPECT_FALSE(matrix.inportRule);
    EXPECT_FALSE(matrix.onConnect);
    EXPECT_FALSE(matrix.onConnected);

    EXPECT_EQ(MySPathDevice<SPathSwitchDevice>("", "KOLM_PREVIEW.1", RT_PREVIEW).type, RT_PREVIEW);
    EXPECT_EQ(MySPathDevice<SPathDistributor>("", "DP|P", RT_BHPROCDISTRIBUTOR).type, RT_BHPROCDISTRIBUTOR);
    // A signal always has type RT_SIGNAL.
    EXPECT_EQ(SPathSignal("KOLM_SIGNAL.1", "IPC-1", 3).type, RT_SIGNAL);
}

TEST(SPathNodesTest, DeletingAWrapperDestroysItsChannelsAndReleasesItsRule)
{
    auto rule = std::make_shared<CFakeInportRule>();
    SPathNodeList nodes;
    auto node = std::make_unique<MySPathDevice<SPathCubeInterface>>("Q-1", "INTERFACE|CUBE.1");
    node->inportRule = rule;
    SPATH_INPUT_DYNAMIC input;
    input.logicno = 1;
    input.support = {3, 7};
    input.headwater.push_back({"KOLM_MATRIX.1", RT_MATRIX, 2});
    node->ownInputs.push_back(input);
    node->ownOutputs.emplace_back().availableinput = {1};
    nodes.push_back(std::move(node));

    // The test and the wrapper each hold the rule, so clearing the list must bring the count back
    // to one.
    EXPECT_EQ(rule.use_count(), 2);
    nodes.clear();
    EXPECT_EQ(rule.use_count(), 1);
}

} // namespace
