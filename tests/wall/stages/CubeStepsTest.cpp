/*
 * Checks the cube switching steps against a wall test bed whose fake SDK records each call in a
 * journal. The steps covered are inner and loop switches and releases, channel-parameter loads and
 * the quarter-picture layout. Each step appends one result per call to the list it is given, so
 * the journal shows what was sent and the list shows what came back.
 */
#include "wall/stages/CubeSteps.h"

#include "wall/support/OfflineDebugScope.h"
#include "wall/support/WallTestBed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CubeStepsTest : public ::testing::Test {
protected:
    CWallTestBed bed_;
    CMultiWall& multiWall_ = bed_.multiWall;
    CALL_JOURNAL& journal_ = bed_.fakes.journal;
    std::list<DEVICE_CMD_RESULT> results_;
};

// The interface's signal channel (the key) is the inner key, the cube input feeding it the channel number.
TEST_F(CubeStepsTest, AnInnerSwitchNamesTheCubeOfThePackedInput)
{
    // Cube 1,2 and channel 3 come from the packed input 0x01020103, and the inner key 129 comes
    // from the key's low byte 0x81.
    SwitchCubeInners(multiWall_, 10000, results_, "w1", {{"KOLM_UNITINTERFACE.c1", {{0x01020181, {0x01020103}}}}});
    EXPECT_THAT(journal_, ElementsAre("SwitchInner w1 1,2 10000 129 3"));
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_.front().status, RESULT_STATUS(MODULE_CUBESDK, 0));
    EXPECT_EQ(results_.front().action, "SwitchInner");
}

TEST_F(CubeStepsTest, OfflineDebugMakesNoCallAndReportsTheServersSuccess)
{
    const OfflineDebugScope offline;
    results_.emplace_back();
    SwitchCubeInners(multiWall_, 10000, results_, "w1", {{"I", {{3, {0x01020081, 0x01030081}}}}});
    ReleaseCubeLoops(multiWall_, results_, "w1", {{"L", {{5, {0x01020001}}}}});
    LoadCubeChannelParams(multiWall_, "w1", {{CUBE_POSITION{1, 2}, CHANNEL_PARAM_ENTRY{3, 0, {{"a", "1"}}}}}, results_);
    EXPECT_THAT(journal_, IsEmpty());
    // The four inputs give four results besides the entry placed above, which the loop skips; no
    // call is made, yet each input is answered.
    ASSERT_EQ(results_.size(), 5u);
    for (auto result = std::next(results_.begin()); result != results_.end(); ++result)
        EXPECT_EQ(result->status, RESULT_STATUS(MODULE_SERVER, 0));
}

TEST_F(CubeStepsTest, StepsWalkDevicesKeysAndInputsInMapOrderAndKeepEveryResult)
{
    // Every call now answers 0x1009, and all six results below carry it, so one refused call does
    // not stop the walk.
    bed_.fakes.cubeSdk->slotStatus = RESULT_STATUS(MODULE_CUBESDK, 0x1009);
    const SPATH_SWITCH_MAP map{{"B", {{7, {0x00000102}}}}, {"A", {{9, {0x02010005, 0x01010004}}, {4, {0x00020003}}}}};
    // Under key 9, input 0x01010004 is released before 0x02010005 although it is listed after it;
    // 0x00000102 becomes cube 0,0 input 2.
    ReleaseCubeLoops(multiWall_, results_, "w1", map);
    EXPECT_THAT(journal_, ElementsAre("ReleaseLoop w1 0,2 4 3", "ReleaseLoop w1 1,1 9 4", "ReleaseLoop w1 2,1 9 5",
                                      "ReleaseLoop w1 0,0 7 2"));
    journal_.clear();
    SwitchCubeLoops(multiWall_, results_, "w1", {{"A", {{0x109, {0x01020005}}}}});
    ReleaseCubeInners(multiWall_, results_, "w1", {{"A", {{0x109, {0x01020005}}}}});
    // The loop's output (the key) is the input key, the signal channel feeding it the inner key.
    EXPECT_THAT(journal_, ElementsAre("SwitchLoop w1 1,2 9 5", "ReleaseInner w1 1,2 9 5"));
    ASSERT_EQ(results_.size(), 6u);
    for (const DEVICE_CMD_RESULT& result : results_)
        EXPECT_EQ(result.status, RESULT_STATUS(MODULE_CUBESDK, 0x1009));
}

TEST_F(CubeStepsTest, ChannelParametersLoadOnlyWhereThereAreSome)
{
    // Key 0x183 reaches the journal as its low byte 131; the entry at 1,0 has no pairs, so it
    // makes no call and gets no result.
    const CHANNEL_PARAM_MAP params{{CUBE_POSITION{1, 2}, CHANNEL_PARAM_ENTRY{0x183, 5, {{"a", "1"}, {"b", "2"}}}},
                                   {CUBE_POSITION{1, 0}, CHANNEL_PARAM_ENTRY{4, 5, {}}},
                                   {CUBE_POSITION{0, 1}, CHANNEL_PARAM_ENTRY{6, 5, {{"c", "3"}}}}};
    LoadCubeChannelParams(multiWall_, "w1", params, results_);
    EXPECT_THAT(journal_, ElementsAre("LoadChannelParam w1 0,1 6 c=3;", "LoadChannelParam w1 1,2 131 a=1;b=2;"));
    EXPECT_EQ(results_.size(), 2u);
}

TEST_F(CubeStepsTest, OnlyASingleQuarterKeepsThePictureWhole)
{
    const struct {
        SPATH_SWITCH_MAP map;
        int screens;
    } cases[] = {
        {{{"C", {{243, {1}}}}}, 1},
        {{{"C", {{241, {1}}, {242, {1}}}}}, 2},
        {{{"C", {{240, {1}}}}}, 2},
        {{{"C", {}}, {"D", {{244, {1}}}}}, 1},
        {{}, 1},
    };
    // Both counts start at 1 and must end equal: 243 or 244 alone keep 1, 241 with 242 or 240
    // alone give 2, and an empty device entry or an empty map change nothing.
    for (const auto& quarterCase : cases) {
        int rows = 1;
        int columns = 1;
        ApplyQuarterPicMode(quarterCase.map, rows, columns);
        EXPECT_EQ(rows, quarterCase.screens);
        EXPECT_EQ(columns, quarterCase.screens);
    }
}

} // namespace
