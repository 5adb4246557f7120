/*
 * Tests the headwater lookups: three generators that find, for a device input, the hop or source
 * that feeds it from a list of roads, road views or road pointers; and a single CInportHeadwater
 * that looks up its key and output signal type on demand. Describe turns a headwater into one
 * string, so one expectation covers its record, type, output and input channels and signal types.
 * HopOfType builds a matrix hop with both signal types set.
 */
#include "spath/RoadOccupation.h"
#include "spath/graph/GenSPathHeadwater.h"

namespace {

using HeadwaterTest = RoadOccupationTest;

std::string Describe(ISPathHeadwater* headwater)
{
    // A null headwater gives "none", so a missing upstream can be compared as a string.
    if (!headwater)
        return "none";
    return headwater->GetRecord() + " type " + std::to_string(headwater->GetType()) + " out " +
           std::to_string(headwater->GetOutport()) + "/" + std::to_string(headwater->GetOutportSignalType()) +
           " in " + std::to_string(headwater->GetInport()) + "/" + std::to_string(headwater->GetInportSignalType());
}

SPATH_ROUTING HopOfType(const std::string& oid, int inport, int outport, int signalType)
{
    SPATH_ROUTING hop = Hop(oid, RT_MATRIX, inport, outport);
    hop.inportoutput = hop.outportoutput = signalType;
    return hop;
}

TEST_F(HeadwaterTest, AGeneratorAnswersEachInputFromTheRoadThatFeedsIt)
{
    // Two roads with two hops each: the first carries signal type 7 and the second type 3.
    const SPATH_ROAD_LIST roads = {
        Road(Endpoint("S1", RT_SIGNAL, 5, 7), {HopOfType("A", 1, 2, 7), HopOfType("B", 3, 4, 7)},
             Endpoint("X", RT_PROCESSOR, 7, 7)),
        Road(Endpoint("S2", RT_SIGNAL, 6, 3), {HopOfType("C", 1, 2, 3), HopOfType("D", 8, 9, 3)},
             Endpoint("Y", RT_PROCESSOR, 1, 3)),
    };
    SPATH_ROAD_VIEW_LIST views;
    SPATH_ROAD_POINTER_LIST pointers;
    // Views and pointers are built from the same roads, so all three generators answer from the
    // same data; the pointers point into roads, which outlives the generators.
    for (const SPATH_ROAD& road : roads) {
        views.push_back(MakeRoadView(road));
        pointers.push_back(&road);
    }
    CGenSPathHeadwater1 overRoads(&roads);
    CGenSPathHeadwater2 overViews(&views);
    CGenSPathHeadwater3 overPointers(&pointers);
    IGenSPathHeadwater* generators[] = {&overRoads, &overViews, &overPointers};
    for (IGenSPathHeadwater* generator : generators) {
        // Input 3 of B is fed by hop A of the first road, so A comes back with input 1 and output
        // 2.
        CInportHeadwater* first = generator->Get("B", 3);
        EXPECT_EQ(Describe(first), "A type 4097 out 2/7 in 1/7");
        CInportHeadwater* second = generator->Get("D", 8);
        EXPECT_EQ(Describe(second), "C type 4097 out 2/3 in 1/3") << "after a request for the first road";
        // The upstream of hop C is the road's start, S2 at output 6, with input -1 and type 0.
        EXPECT_EQ(Describe(second->GetUpstream()), "S2 type 3 out 6/3 in -1/0");
        EXPECT_EQ(generator->Get("B", 3), first) << "asked again, the same answer";
        EXPECT_EQ(Describe(first), "A type 4097 out 2/7 in 1/7");
        EXPECT_EQ(Describe(generator->Get("Y", 1)), "D type 4097 out 9/3 in 8/3") << "a destination: the last hop";
        EXPECT_EQ(generator->Get("D", 9), nullptr) << "another input";
        EXPECT_EQ(generator->Get("Q", 1), nullptr);
    }
    // A generator with no list answers null for any input.
    CGenSPathHeadwater1 none(nullptr);
    EXPECT_EQ(none.Get("B", 3), nullptr);
}

TEST_F(HeadwaterTest, AHeadwaterLooksItsModelAndOutputTypeUpWhenAsked)
{
    PutSignal("S", "CamA", 3);
    AddDevice("M", RT_MATRIX, "GenMatrix", {1}, {1, 2}, 0x13);
    struct Case {
        const char* record;
        int type;
        int outport;
        int outportSignalType;
        const char* key;
        int expectedSignalType;
    };
    // A constructor type of 7 is used instead of the stored 3, and with 0 the store is read. An
    // unknown signal gives an empty key and 0. A matrix output that exists (2) takes the device's
    // type, while output 9 gives 0 but still has the model as its key. A missing matrix gives no
    // key.
    const Case cases[] = {
        {"S", RT_SIGNAL, -1, 0, "CamA", 3},
        {"S", RT_SIGNAL, -1, 7, "CamA", 7},
        {"UNKNOWN", RT_SIGNAL, -1, 0, "", 0},
        {"M", RT_MATRIX, 2, 0, "GenMatrix", 0x13},
        {"M", RT_MATRIX, 9, 0, "GenMatrix", 0},
        {"GONE", RT_MATRIX, 1, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " at " + std::to_string(c.outport));
        // Requests are cleared so that each case sees only the host requests its own headwater
        // made.
        CFakeHost::requests.clear();
        const std::string record = c.record;
        CInportHeadwater headwater(record, c.type, -1, c.outport, 0, c.outportSignalType, nullptr);
        EXPECT_EQ(headwater.GetOutportSignalType(), c.expectedSignalType);
        const std::string* key = headwater.GetKey();
        if (c.key) {
            ASSERT_TRUE(key);
            EXPECT_EQ(*key, c.key);
        } else {
            EXPECT_FALSE(key);
        }
        if (c.type == RT_SIGNAL) {
            EXPECT_FALSE(CFakeHost::requests.empty());
            // Every signal case, known or not, first asks the host with the record's oid between
            // 3: and :0.
            EXPECT_EQ(CFakeHost::requests.front(), std::string("3:") + c.record + ":0");
        }
        EXPECT_EQ(headwater.GetUpstream(), nullptr) << "no generator";
    }
}

} // namespace
