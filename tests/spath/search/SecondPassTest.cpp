/*
 * Checks the second pass of a walk. IndexRoadStarts keys first-pass roads by where they start: at
 * a typed label-box output, or else at the input of their first hop. JoinSecondPassRoads puts each
 * second-pass road in front of every indexed road under the key it reaches, and fills in the
 * signal types at the seam.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/WalkGraph.h"
#include "spath/graph/SPathVistor.h"

#include <gtest/gtest.h>

namespace {

SPATH_ROUTING SecondPassTypedHop(const std::string& oid, int inport, int outport, int outType)
{
    // The input type is left 0 so that a join's fill-in can be seen.
    return {oid, RT_MATRIX, inport, 0, outport, outType, ""};
}

// First-pass roads: two from the label box's output 1 (one without hops), one from the multi-stream input 3 of
// Q, and one with neither a typed source nor a hop.
SPATH_ROAD_LIST FirstPass()
{
    return {Road(Endpoint("LB", RT_LABEL_BOX, 1, kHdmi), {}, Endpoint("D1", RT_MATRIX, 1, kHdmi)),
            Road(Endpoint("", 0, -1, 0), {SecondPassTypedHop("Q", 3, 1, kHdmi)}, Endpoint("D2", RT_MATRIX, 1, kHdmi)),
            Road(Endpoint("LB", RT_LABEL_BOX, 1, kHdmi), {SecondPassTypedHop("W", 2, 1, kHdmi)},
                 Endpoint("D3", RT_MATRIX, 1, kHdmi)),
            Road(Endpoint("", 0, -1, 0), {}, Endpoint("D4", RT_MATRIX, 1, kHdmi))};
}

using SecondPassTest = WalkGraphTest;

TEST_F(SecondPassTest, RoadStartsAreIndexedOncePerKeyAndEveryRoadOfAKeyIsJoinedInOrder)
{
    SPATH_ROAD_LIST firstPass = FirstPass();
    SPATH_START_KEY_SET outputKeys, inputKeys;
    SPATH_ROAD_INDEX index;
    ASSERT_TRUE(CSPathVistor::IndexRoadStarts(firstPass, outputKeys, inputKeys, index));
    EXPECT_EQ(outputKeys, (SPATH_START_KEY_SET{{"LB", 1}}));
    EXPECT_EQ(inputKeys, (SPATH_START_KEY_SET{{"Q", 3}}));
    // The index counts roads, not keys: the two LB roads and the Q road.
    EXPECT_EQ(index.size(), 3u) << "the road without typed source and hops gives no key";

    // To the label box with hops, to Q's input as a dest, and one road with neither.
    const std::list<SPATH_ROAD_LIST> secondPass{
        {Road(Endpoint("S", RT_SIGNAL, -1, kHdmi), {SecondPassTypedHop("M", 1, 4, 9), SecondPassTypedHop("LB", 4, 1, 11)}, {})},
        {Road(Endpoint("S", RT_SIGNAL, -1, 5), {}, Endpoint("Q", RT_MATRIX, 3, 5)),
         Road(Endpoint("S", RT_SIGNAL, -1, 5), {}, {})}};
    SPATH_ROAD_LIST joined;
    CSPathVistor::JoinSecondPassRoads(secondPass, index, joined);
    // The road that ends in LB's hop to output 1 is joined with both LB roads in first-pass order.
    // The road whose dest is Q input 3 is joined with the Q road. The road with neither dest nor
    // hops joins nothing.
    EXPECT_EQ(Text(joined), "S > M 1>4 > LB 4>1 > D1:1\n"
                                           "S > M 1>4 > LB 4>1 > W 2>1 > D3:1\n"
                                           "S > Q 3>1 > D2:1\n");
    const std::vector<SPATH_ROAD> roads(joined.begin(), joined.end());
    EXPECT_EQ(roads[0].dest.channeloutput, 11) << "a first-pass road without hops takes the last hop's type";
    EXPECT_EQ(std::next(roads[1].routing.begin(), 2)->inportoutput, 11);
    EXPECT_EQ(roads[2].routing.front().inportoutput, 5) << "from the source's type when the road has no hop";

    SPATH_ROAD_LIST none{Road(Endpoint("", 0, -1, 0), {}, Endpoint("D4", RT_MATRIX, 1, kHdmi))};
    // With nothing to index, the call answers false and empties the key sets and the index filled
    // above.
    EXPECT_FALSE(CSPathVistor::IndexRoadStarts(none, outputKeys, inputKeys, index));
    EXPECT_TRUE(outputKeys.empty() && inputKeys.empty() && index.empty());
}

} // namespace
