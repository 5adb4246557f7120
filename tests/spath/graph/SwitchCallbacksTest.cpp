/*
 * Tests the callbacks that record switches into a SwitchPlan. PlanMaps points a plan's seven
 * switch maps and its accepted-map pointer at storage of its own, so each case can check that
 * exactly one map was written, keyed by device key, then output, then a set of inputs. The second
 * test covers the rule callbacks, which write only the accepted map, creating it on first use.
 */
#include "spath/graph/SwitchCallbacks.h"
#include "spath/graph/SwitchPlan.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A plan over maps of its own, every member set.
struct PlanMaps {
    // Filled numbers these 1 to 7 in the order the plan takes them.
    SPATH_SWITCH_MAP maps[7];
    std::shared_ptr<SPATH_ACCEPTED_MAP> accepted;
    SwitchPlan plan{&maps[0], &maps[1], &maps[2], &maps[3], &maps[4], &maps[5], &maps[6], &accepted};

    // The maps that hold at least one entry, by their member number (1 to 7).
    std::vector<int> Filled() const
    {
        std::vector<int> filled;
        for (int i = 0; i < 7; ++i)
            if (!maps[i].empty())
                filled.push_back(i + 1);
        return filled;
    }
};

using SwitchCall = std::function<void(SwitchPlan*)>;

struct SwitchCase {
    const char* what;
    SwitchCall call;
    // The member that must hold [key][output] = {input}; 0 when nothing is recorded.
    int member;
    const char* key;
};

TEST(SwitchCallbacksTest, EachCallbackRecordsIntoItsMapUnderItsCondition)
{
    // First switch, interface connect and loop connect record at use count 1 but not 2; the audio
    // callback records "Audio|P" at count 3 under the key "P" but "M1" only at count 1; the
    // release, disconnect and quarter-picture callbacks record at the counts given.
    const SwitchCase cases[] = {
        {"matrix", [](SwitchPlan* p) { RecordMatrixSwitch("M1", 4, 2, 7, p); }, 1, "M1"},
        {"first switch at use count 1", [](SwitchPlan* p) { RecordFirstSwitch("D1", 4, 2, 1, p); }, 1, "D1"},
        {"first switch at use count 2", [](SwitchPlan* p) { RecordFirstSwitch("D1", 4, 2, 2, p); }, 0, ""},
        {"decoder release", [](SwitchPlan* p) { RecordDecoderSwitch("D1", 4, 2, 0, p); }, 1, "D1"},
        {"audio device at use count 3", [](SwitchPlan* p) { RecordAudioSwitch("Audio|P", 4, 2, 3, p); }, 2, "P"},
        {"audio switch of another device at use count 2", [](SwitchPlan* p) { RecordAudioSwitch("M1", 4, 2, 2, p); },
         0, ""},
        {"audio switch of another device at use count 1", [](SwitchPlan* p) { RecordAudioSwitch("M1", 4, 2, 1, p); },
         2, "M1"},
        {"audio release", [](SwitchPlan* p) { RecordAudioSwitchAlways("X|Y|Z", 4, 2, 5, p); }, 2, "Y|Z"},
        {"interface at use count 1", [](SwitchPlan* p) { RecordCubeSwitch::InterfaceConnect("I", 4, 2, 1, p); }, 4,
         "I"},
        {"interface at use count 2", [](SwitchPlan* p) { RecordCubeSwitch::InterfaceConnect("I", 4, 2, 2, p); }, 0,
         ""},
        {"interface release", [](SwitchPlan* p) { RecordCubeSwitch::InterfaceDisconnect("I", 4, 2, 3, p); }, 4, "I"},
        {"loop at use count 1", [](SwitchPlan* p) { RecordCubeSwitch::LoopConnect("L", 4, 2, 1, p); }, 5, "L"},
        {"loop at use count 2", [](SwitchPlan* p) { RecordCubeSwitch::LoopConnect("L", 4, 2, 2, p); }, 0, ""},
        {"loop release", [](SwitchPlan* p) { RecordCubeSwitch::LoopDisconnect("L", 4, 2, 3, p); }, 5, "L"},
        {"quarter picture", [](SwitchPlan* p) { RecordCubeSwitch::QuarterPicture("Q", 4, 2, 9, p); }, 6, "Q"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlanMaps maps;
        // Each case runs twice, and the map must still hold one entry, so repeating a switch
        // changes nothing.
        c.call(&maps.plan);
        c.call(&maps.plan);
        if (c.member == 0) {
            EXPECT_TRUE(maps.Filled().empty());
            continue;
        }
        EXPECT_EQ(maps.Filled(), std::vector<int>{c.member});
        const SPATH_SWITCH_MAP expected = {{c.key, {{2, {4}}}}};
        EXPECT_EQ(maps.maps[c.member - 1], expected) << "the same switch twice leaves one entry";
        EXPECT_FALSE(maps.accepted);

        // A null plan, and a plan with its five switch map pointers nulled, must not change the
        // map already recorded.
        c.call(nullptr);
        SwitchPlan withoutMap = maps.plan;
        withoutMap.matrixSwitches = withoutMap.audioSwitches = withoutMap.interfaceSwitches = nullptr;
        withoutMap.loopSwitches = withoutMap.quarterPictureSwitches = nullptr;
        c.call(&withoutMap);
        EXPECT_EQ(maps.maps[c.member - 1], expected) << "a missing plan or map records nothing";
    }
}

TEST(SwitchCallbacksTest, RuleAnswersCreateTheAcceptedMapAndRecordTheLow16BitsOfTheInput)
{
    PlanMaps maps;
    // An answer of 0 still creates the accepted map but adds nothing to it.
    RecordRuleAccepted("P", 0x10005, 0, &maps.plan);
    ASSERT_TRUE(maps.accepted) << "created before the answer is looked at";
    EXPECT_TRUE(maps.accepted->empty());

    // Only the low 16 bits of the input are kept, so 0x10005 and 5 both record 5 under P.
    RecordRuleAccepted("P", 0x10005, 1, &maps.plan);
    RecordRuleAccepted("P", 5, 1, &maps.plan);
    EXPECT_EQ(*maps.accepted, (SPATH_ACCEPTED_MAP{{"P", {5}}}));

    // A release records only on an answer of 0: P's answer of 1 adds nothing, while Q's answer of
    // 0 adds 6.
    RecordRuleReleased("P", 6, 1, &maps.plan);
    RecordRuleReleased("Q", 6, 0, &maps.plan);
    EXPECT_EQ(*maps.accepted, (SPATH_ACCEPTED_MAP{{"P", {5}}, {"Q", {6}}}));
    EXPECT_TRUE(maps.Filled().empty());

    // A default plan without an accepted pointer and a null plan are only called, to show both
    // return.
    SwitchPlan withoutMember;
    RecordRuleAccepted("P", 5, 1, &withoutMember);
    RecordRuleReleased("P", 5, 0, nullptr);
}

} // namespace
