/*
 * Checks the defaults and copying of channel and road records. New inputs have one output and
 * empty lists, headwaters and endpoints have channel -1 and type 0, and routing hops have both
 * ports at -1. Assignment copies every field, self-assignment keeps them, and copying into a
 * vector gives the element its own headwater list.
 */
#include "model/records/ChannelRecords.h"
#include "model/records/RoadRecords.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ChannelRecords, DefaultsAndGrownArraysHoldDefaultChannels)
{
    // The vector builds its elements by default construction, so these checks cover grown arrays
    // as well as single records.
    std::vector<SPATH_INPUT_DYNAMIC> inputs(2);
    for (const SPATH_INPUT_DYNAMIC& input : inputs) {
        EXPECT_EQ(input.output_count, 1);
        EXPECT_TRUE(input.support.empty());
        EXPECT_TRUE(input.headwater.empty());
    }
    std::vector<SPATH_OUTPUT_STATIC> outputs(1);
    EXPECT_TRUE(outputs[0].availableinput.empty());

    const SPATH_HEADWATER headwater;
    EXPECT_EQ(headwater.channel, -1);
    EXPECT_EQ(headwater.type, 0);

    const SPATH_ROAD road;
    for (const SPATH_ENDPOINT* end : {&road.src, &road.dest}) {
        EXPECT_TRUE(end->oid.empty() && end->model.empty());
        EXPECT_EQ(end->type, 0);
        EXPECT_EQ(end->channel, -1);
        EXPECT_EQ(end->channeloutput, 0);
    }
    EXPECT_TRUE(road.routing.empty());

    const SPATH_ROUTING hop;
    EXPECT_EQ(hop.inport, -1);
    EXPECT_EQ(hop.outport, -1);
}

TEST(ChannelRecords, AssignmentTakesEveryFieldAndSelfAssignmentChangesNothing)
{
    SPATH_INPUT_STATIC source;
    source.logicno = 7;
    source.support = {1, 7};
    source.desc = "HDMI 1";
    source.output_count = 4;

    SPATH_INPUT_STATIC target;
    target = source;
    EXPECT_EQ(target.logicno, 7);
    EXPECT_EQ(target.support, source.support);
    EXPECT_EQ(target.desc, "HDMI 1");
    EXPECT_EQ(target.output_count, 4);

    // Assigning through a reference to the same object must leave the fields intact.
    SPATH_INPUT_STATIC& alias = target;
    target = alias;
    EXPECT_EQ(target.desc, "HDMI 1");
    EXPECT_EQ(target.support, source.support);

    SPATH_INPUT_DYNAMIC dynamic;
    dynamic.headwater.push_back({"KOLM_MATRIX.1", 0x1001, 3});
    std::vector<SPATH_INPUT_DYNAMIC> channels{dynamic};
    // Clearing the original after the copy shows that the vector element holds its own headwater
    // list.
    dynamic.headwater.clear();
    ASSERT_EQ(channels[0].headwater.size(), 1u);
    EXPECT_EQ(channels[0].headwater.front().oid, "KOLM_MATRIX.1");
}
