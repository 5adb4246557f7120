/*
 * Checks that the adapter's Init starts the cube SDK once, with Tavik and Marrow URLs taken from
 * the server options or their defaults, and returns the SDK's status unchanged. It also checks the
 * wrappers before Init, and a start through the SDK's own entries inside a scoped work folder.
 */
#include "CubeSDKDllFixture.h"
#include "cubesdk/SdkStartScope.h"

#include "core/options/ServerOptions.h"
#include "core/options/SysOptMgr.h"
#include "cubesdk/entries/CubeSdkEntries.h"

namespace {

// The URLs Init passes when no option overrides them, as with an empty file.
const CUBE_SERVICE_URLS kDefaultUrls{"Tavik://127.0.0.1:5962", "Marrow://127.0.0.1:5800/MsgPort=5801"};

struct InitCase {
    const char* name;
    std::string serverConfig;
    CUBE_SERVICE_URLS urls;
};

// Lets gtest name each instance by its case name instead of printing the struct's bytes.
void PrintTo(const InitCase& c, std::ostream* out)
{
    *out << c.name;
}

class CubeSDKDllInitTest : public CubeSDKDllTest, public testing::WithParamInterface<InitCase> {};

TEST_P(CubeSDKDllInitTest, StartsTheSdkOnceWithTheTavikAndMarrowUrlsAndAnswersItsStatus)
{
    WriteFileBytes(scope_.File(), GetParam().serverConfig);
    CSysOptMgr::GetInstance().Clear();
    RegisterServerOptions();

    std::vector<CUBE_SERVICE_URLS> starts;
    sdk_.Script(sdk_.table.InitCubeSDK, "InitCubeSDK", [&](const CUBE_SERVICE_URLS& urls) {
        starts.push_back(urls);
        // An unusual status shows that Init hands back the SDK's own answer rather than one of its
        // own.
        return RESULT_STATUS(MODULE_CUBESDK, 0x1234);
    });
    EXPECT_EQ(adapter_.Init(sdk_.table), RESULT_STATUS(MODULE_CUBESDK, 0x1234));
    EXPECT_EQ(starts, std::vector<CUBE_SERVICE_URLS>{GetParam().urls});
    EXPECT_EQ(sdk_.calls, std::vector<std::string>{"InitCubeSDK"});
}

// Setting TAVIK replaces only the Tavik URL; the Marrow URL keeps its default.
INSTANTIATE_TEST_SUITE_P(Options, CubeSDKDllInitTest,
    testing::Values(InitCase{"empty file", "", kDefaultUrls},
        InitCase{"TAVIK set",
            "<?xml version=\"1.0\"?>\n<serverconfig><config>"
            "<item oid=\"TAVIK\" value=\"Tavik://10.0.0.2:6000\" /></config></serverconfig>",
            {"Tavik://10.0.0.2:6000", "Marrow://127.0.0.1:5800/MsgPort=5801"}}));

TEST_F(CubeSDKDllTest, BeforeInitTheTableIsEmptyAndWrappersCallNothing)
{
    EXPECT_FALSE(adapter_.Table().InitCubeSDK);
    EXPECT_FALSE(adapter_.Table().SetWndPosition);
    EXPECT_FALSE(adapter_.Table().SetSDKConfig);

    int handle = 7;
    WND_RECT rect{1, 2, 3, 4};
    DEVICE_CMD_RESULT result;
    // Both the wrapper and the empty table's own entry answer CUBE_SDK_ENTRY_MISSING, and the
    // caller's handle is left untouched.
    EXPECT_EQ(adapter_.SetWndPosition("WALL", handle, rect, {}, 33, 0, result), CUBE_SDK_ENTRY_MISSING);
    EXPECT_EQ(handle, 7);
    EXPECT_EQ(adapter_.Table().BeginCubeBatch("WALL", 0), CUBE_SDK_ENTRY_MISSING);
    EXPECT_TRUE(sdk_.calls.empty());

    std::vector<CUBE_SERVICE_URLS> starts;
    sdk_.Script(sdk_.table.InitCubeSDK, "InitCubeSDK", [&](const CUBE_SERVICE_URLS& urls) {
        starts.push_back(urls);
        return kSdkSuccess;
    });
    ASSERT_EQ(adapter_.Init(sdk_.table), kSdkSuccess);
    EXPECT_EQ(starts, std::vector<CUBE_SERVICE_URLS>{kDefaultUrls}) << "options not registered: their defaults";
    EXPECT_TRUE(adapter_.Table().SetSDKConfig);
    EXPECT_EQ(adapter_.Table().BeginCubeBatch("WALL", 0), kSdkSuccess);
    // Init's own call stays in the record here because Start, which clears it, is not used.
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"InitCubeSDK", "BeginCubeBatch"}));
}

TEST_F(CubeSDKDllTest, InitStartsTheSdkItselfAndItsEntriesAnswerThroughTheWrappers)
{
    LoadOptions("");
    // The scope redirects the work path and, on leaving, stops the SDK and restores the service
    // addresses, so this real start does not reach later tests.
    const SdkStartScope sdk(scope_.Folder().Folder());
    // Init with no table starts the SDK's own entries, which take their addresses from the default
    // URLs.
    EXPECT_EQ(adapter_.Init(), kSdkSuccess);
    EXPECT_EQ(TavikServiceAddress().port, 5962);
    EXPECT_EQ(MarrowServiceAddress().messagePort, 5801);

    const RESULT_STATUS noWall(MODULE_CUBESDK, 0x1009);
    int handle = 7;
    WND_RECT rect{1, 2, 3, 4};
    DEVICE_CMD_RESULT result;
    // No wall has been created, so the SDK answers noWall, and the wrapper copies it into the
    // result together with the action name.
    EXPECT_EQ(adapter_.SetWndPosition("WALL", handle, rect, {}, 33, 0, result), noWall);
    EXPECT_EQ(result.status, noWall);
    EXPECT_EQ(result.action, "SetWndPosition");
    EXPECT_EQ(adapter_.Table().BeginCubeBatch("WALL", 0), noWall);
    int format = 9;
    EXPECT_EQ(adapter_.GetSignalResolution(format, "cube", 1, false), RESULT_STATUS(MODULE_CUBESDK, 0x100C));
    // The format is reset to 1 even though the query for the unknown cube failed.
    EXPECT_EQ(format, 1);
    std::vector<CUBE_MODEL_ITEM> models;
    EXPECT_EQ(adapter_.GetCubeModels(models), kSdkSuccess);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models.front().model, "QK7140");
    EXPECT_EQ(adapter_.Table().UninitCubeSDK(), kSdkSuccess);
}

} // namespace
