/*
 * Tests the adapter through which the finder's cube hooks call the cube SDK. It is set as the
 * finder's seam for each test and cleared before the fixture's teardown. The fixture's SDK fake
 * records or scripts each call it receives.
 */
#include "cubesdk/adapter/CubeSDKDllFixture.h"

#include "app/bindings/SPathCubeSdkAdapter.h"
#include "spath/builders/CubeUnitHooks.h"

#include <tuple>

namespace {

const RESULT_STATUS kAdapterNoCube(MODULE_CUBESDK, 0x100C);

// The finder's cube hooks reach the SDK through the adapter while it is installed.
class SPathCubeSdkAdapterTest : public CubeSDKDllTest {
protected:
    void SetUp() override { SetSPathCubeSdk(&seam_); }
    void TearDown() override
    {
        SetSPathCubeSdk(nullptr);
        CubeSDKDllTest::TearDown();
    }

    CSPathCubeSdkAdapter seam_{adapter_};
};

TEST_F(SPathCubeSdkAdapterTest, TheFinderAsksForTheCubeAndSignalOnTheSideItNames)
{
    std::vector<std::tuple<std::string, int32_t, int>> asked;
    sdk_.Script(sdk_.table.GetSignalResolution, "GetSignalResolution",
        [&](const std::string& cube, int32_t inputSide, uint8_t type, SIGNAL_RESOLUTION_INFO& info) {
            asked.emplace_back(cube, inputSide, type);
            // Side 1 answers format 2 and side 0 answers format 1, so the hooks' results show
            // which side each one asked for. The query returns 2, and the loop check sees format 1
            // and answers false.
            info.format = inputSide ? 2 : 1;
            return kSdkSuccess;
        });
    Start();

    EXPECT_EQ(QueryCubeSignalUnits("INTERFACE|KOLM_UNIT.1", 0x10B), 2);
    EXPECT_FALSE(IsWideCubeLoopOutput("LOOP|KOLM_UNIT.1", 0x105, false));
    using Asked = std::vector<std::tuple<std::string, int32_t, int>>;
    EXPECT_EQ(asked, (Asked{{"KOLM_UNIT.1", 1, 0x0B}, {"KOLM_UNIT.1", 0, 5}})) << "input side 1, output side 0";
}

TEST_F(SPathCubeSdkAdapterTest, AnUnknownCubeTakesOneUnitAndOfflineTheSdkIsNotAsked)
{
    Start();
    sdk_.answer = kAdapterNoCube;
    int32_t count = 5;
    // For an unknown cube the adapter passes the SDK's status through and sets count to one,
    // overwriting the 5.
    EXPECT_EQ(seam_.GetSignalResolution(count, "unknown", 7, 0), kAdapterNoCube);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(sdk_.calls, std::vector<std::string>{"GetSignalResolution"});

    sdk_.answer = kSdkSuccess;
    // Offline, the adapter answers server success without calling the SDK and leaves count at 5.
    StartOffline();
    count = 5;
    EXPECT_EQ(seam_.GetSignalResolution(count, "KOLM_UNIT.1", 7, 1), kServerSuccess);
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(sdk_.calls.empty());
}

} // namespace
