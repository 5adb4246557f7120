/*
 * Tests the hooks that decide how many units a cube signal takes and whether a cube input or loop
 * output is wide. They run against a fake SDK that records each question it gets. Each test
 * installs the fake through SetSPathCubeSdk and may flip the offline-debug option. TearDown clears
 * the SDK and restores the option captured when the fixture was built, and only then runs the base
 * teardown.
 */
#include "core/options/ServerOptions.h"
#include "model/records/CubeRecords.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/CubeUnitHooks.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/builders/SPathCubeSdk.h"

#include <gtest/gtest.h>

namespace {

// Answers a unit count per side and records every question as "<cube key> <channel> <flag>".
class CFakeCubeSdk : public ISPathCubeSdk {
public:
    // Flag 0 asks about the input side and gets inputUnits; any other flag gets outputUnits. The
    // answer always comes with status 0 of MODULE_CUBESDK.
    RESULT_STATUS GetSignalResolution(int32_t& count, const std::string& cubeKey, uint8_t channel, int flag) override
    {
        questions.push_back(cubeKey + ' ' + std::to_string(channel) + ' ' + std::to_string(flag));
        count = flag == 0 ? inputUnits : outputUnits;
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    }

    int32_t inputUnits = 1;
    int32_t outputUnits = 1;
    std::vector<std::string> questions;
};

class CubeUnitHooksTest : public NodeBuilderTest {
protected:
    void TearDown() override
    {
        SetSPathCubeSdk(nullptr);
        OfflineDebugOption() = previousOption;
        NodeBuilderTest::TearDown();
    }

    void SetOffline(const char* value)
    {
        OfflineDebugOption() = std::make_shared<CBoolOption>("@Develop-Offline-Debug", value);
    }

    // A cube whose interface takes inport 5 and whose loop passes signal channel 6 on.
    void ImportCube()
    {
        auto cube = DeviceRecord<CUBE_RESOURCE>("UNIT.a", RT_UNIT, "Cube");
        cube->index = {0, 0};
        cube->inport = {Input(5, {7})};
        cube->signalchannel = {Output(6, {7})};
        cube->outport = {Output(7, {7})};
        Import(&BuildCubeNodes, cube);
    }

    // Captured at construction, before any test replaces the option, so TearDown can put the same
    // object back.
    const std::shared_ptr<CBoolOption> previousOption = OfflineDebugOption();
    CFakeCubeSdk sdk;
};

TEST_F(CubeUnitHooksTest, OfflineTheHooksAnswerWithoutTheSdk)
{
    SetSPathCubeSdk(&sdk);
    SetOffline("true");
    // While offline the values come without the SDK: channel 11 and 0x10B, whose low byte is 11,
    // take 2 units, while 12 takes 1.
    EXPECT_EQ(QueryCubeSignalUnits("INTERFACE|UNIT.a", 11), 2);
    EXPECT_EQ(QueryCubeSignalUnits("INTERFACE|UNIT.a", 0x10B), 2);
    EXPECT_EQ(QueryCubeSignalUnits("INTERFACE|UNIT.a", 12), 1);
    EXPECT_TRUE(IsWideCubeInput("INTERFACE|UNIT.a", 11, true));
    EXPECT_FALSE(IsWideCubeInput("INTERFACE|UNIT.a", 11, false));
    // Offline, loop output 0x102 is not wide and 0x103 is.
    EXPECT_FALSE(IsWideCubeLoopOutput("LOOP|UNIT.a", 0x102, false));
    EXPECT_TRUE(IsWideCubeLoopOutput("LOOP|UNIT.a", 0x103, false));
    EXPECT_TRUE(sdk.questions.empty());

    SetOffline("false");
    EXPECT_EQ(QueryCubeSignalUnits("INTERFACE|UNIT.a", 11), 1);
    // Once offline is off, the SDK is asked with the cube key taken from after the '|', channel 11
    // and flag 0.
    EXPECT_EQ(sdk.questions, std::vector<std::string>{"UNIT.a 11 0"});
}

TEST_F(CubeUnitHooksTest, TheSdkIsAskedOnTheInputSideForInputsAndOnTheOutputSideForLoopThroughOutputs)
{
    SetSPathCubeSdk(&sdk);
    sdk.inputUnits = 2;
    // Index {0, 0} leaves the high half zero, so inport 5 becomes 0x105 and outport 7 loop output
    // 0x107. With inputUnits 2 the input is wide and fans out to 2, while outputUnits 1 leaves the
    // loop output narrow.
    ImportCube();
    const auto cubeInterface = Device("INTERFACE|UNIT.a");
    EXPECT_TRUE(cubeInterface->inports.at(0x105).wide);
    EXPECT_FALSE(Device("LOOP|UNIT.a")->GetOutportLink(0x107)->wide);
    EXPECT_EQ(sdk.questions, (std::vector<std::string>{"UNIT.a 5 0", "UNIT.a 7 1"}));
    EXPECT_EQ(cubeInterface->fanout(cubeInterface->name, 0x105), 2);

    sdk.questions.clear();
    sdk.outputUnits = 2;
    EXPECT_TRUE(IsWideCubeLoopOutput("LOOP|UNIT.a", 0x107, false));
    EXPECT_FALSE(IsWideCubeLoopOutput("LOOP|UNIT.a", 0x107, true)) << "inputs of a loop are never wide";
    EXPECT_TRUE(IsWideCubeLoopOutput("LOOP|UNIT.a", 0x07, false)) << "window channels are wide, unasked";
    EXPECT_EQ(sdk.questions, std::vector<std::string>{"UNIT.a 7 1"});
    EXPECT_EQ(QueryCubeSignalUnits("UNIT.a", 5), 2) << "a name without '|' is the cube key";
    EXPECT_EQ(sdk.questions.back(), "UNIT.a 5 0");
}

TEST_F(CubeUnitHooksTest, WithoutAnSdkEverySignalTakesOneUnitAndNoInputIsWide)
{
    int32_t count = 7;
    // With no SDK installed, a real SPathCubeSdk returns a failure status yet still sets count to
    // 1.
    EXPECT_EQ(SPathCubeSdk().GetSignalResolution(count, "UNIT.a", 5, 0), RESULT_STATUS(MODULE_CUBESDK, 0x100C));
    EXPECT_EQ(count, 1);
    ImportCube();
    EXPECT_FALSE(Device("INTERFACE|UNIT.a")->inports.at(0x105).wide);
    EXPECT_EQ(Device("INTERFACE|UNIT.a")->fanout("INTERFACE|UNIT.a", 0x105), 1);
    EXPECT_EQ(QueryCubeSignalUnits("INTERFACE|UNIT.a", 11), 1) << "without the option, offline is off";
    EXPECT_FALSE(IsWideCubeLoopOutput("LOOP|UNIT.a", 0x102, false));
}

} // namespace
