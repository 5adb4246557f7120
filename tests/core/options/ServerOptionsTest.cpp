/*
 * Tests registration of the server options: RegisterServerOptions fills the CSysOptMgr singleton
 * and its "@Develop-Debug" group from global option holders, and UnregisterServerOptions empties
 * the manager and drops some of those holders. They also cover the 3RD_SDK_PATH option, which
 * rewrites the PATH environment variable when it is created and on every SetValue. The fixture
 * saves PATH and restores it afterwards, and it resets the holders that unregistering keeps, so no
 * test leaves state for the next.
 */
#include "core/options/ServerConfig.h"
#include "core/options/ServerOptions.h"
#include "core/options/SysOptMgr.h"
#include "core/ServerConfigScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

const RESULT_STATUS kServerOptionsSuccess(MODULE_SERVER, 0);

// Keeps PATH and the option holders as they were before the test.
class ServerOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        // An unset PATH is saved as an empty string.
        savedPath_ = path ? path : "";
        CSysOptMgr::GetInstance().Clear();
    }
    void TearDown() override
    {
        // TestRtspOption and ThirdSdkPathOption survive unregistering, as the unregister test
        // shows, so they are reset here.
        UnregisterServerOptions();
        TestRtspOption().reset();
        ThirdSdkPathOption().reset();
        // Creating the SDK path option edits PATH, so the saved value is put back.
        setenv("PATH", savedPath_.c_str(), 1);
    }

    // Creates the named folder (with its parents) under the scope folder and returns its path, so
    // that PATH entries really exist.
    std::string Folder(const std::string& name)
    {
        const std::filesystem::path path = scope.Folder().Path() / name;
        std::filesystem::create_directories(path);
        return path.string();
    }

    ServerConfigScope scope;

private:
    std::string savedPath_;
};

TEST_F(ServerOptionsTest, TheDevelopDebugGroupListsItsChildrenInRegistrationOrder)
{
    WriteFileBytes(scope.File(), FixtureBytes("SERVERCONFIG-one-option.xml"));
    // Created before registering, so the group picks it up as its last child.
    CreateThirdSdkPathOption();
    RegisterServerOptions();

    const auto group = CSysOptMgr::GetInstance().FindGroup("@Develop-Debug");
    ASSERT_TRUE(group);
    std::ostringstream xml;
    group->GetUiXml(xml);
    EXPECT_EQ(xml.str(), "<item oid=\"@Develop-Debug\"><list><item oid=\"MARROW\" /><item oid=\"TAVIK\" />"
                         "<item oid=\"@Develop-Offline-Debug\" /><item oid=\"@Develop-Test-Rtsp\" />"
                         "<item oid=\"3RD_SDK_PATH\" /></list></item>");

    ASSERT_TRUE(TavikOption() && MarrowOption() && OfflineDebugOption() && TestRtspOption());
    EXPECT_EQ(TavikOption()->GetValue(), "Tavik://10.1.2.3:5962") << "loaded from the file";
    EXPECT_EQ(MarrowOption()->GetValue(), "Marrow://127.0.0.1:5800/MsgPort=5801");
    EXPECT_FALSE(OfflineDebugOption()->GetFlag());
    EXPECT_EQ(TestRtspOption()->GetValue(), "rtsp://127.0.0.1:8554/zolt");
    // Every child of the group, including the group-like names, must be answerable by the manager.
    for (const char* name : {"MARROW", "TAVIK", "@Develop-Offline-Debug", "@Develop-Test-Rtsp", "3RD_SDK_PATH"}) {
        std::string value = "?";
        EXPECT_EQ(CSysOptMgr::GetInstance().GetValue(name, value), kServerOptionsSuccess) << name;
    }
}

TEST_F(ServerOptionsTest, WithoutTheSdkPathOptionTheGroupHasFourChildren)
{
    // No CreateThirdSdkPathOption call, so registering leaves 3RD_SDK_PATH out of the group.
    RegisterServerOptions();
    std::ostringstream xml;
    CSysOptMgr::GetInstance().FindGroup("@Develop-Debug")->GetUiXml(xml);
    EXPECT_EQ(xml.str().find("3RD_SDK_PATH"), std::string::npos);
}

TEST_F(ServerOptionsTest, UnregisteringEmptiesTheManagerAndDropsThreeHolders)
{
    CreateThirdSdkPathOption();
    RegisterDebugOption();
    RegisterServerOptions();
    // Unregistering also removes DEBUG, which RegisterDebugOption added separately.
    UnregisterServerOptions();

    std::string value = "untouched";
    EXPECT_EQ(CSysOptMgr::GetInstance().GetValue("DEBUG", value), RESULT_STATUS(MODULE_SERVER, 1));
    EXPECT_EQ(CSysOptMgr::GetInstance().FindGroup("@Develop-Debug"), nullptr);
    EXPECT_FALSE(TavikOption());
    EXPECT_FALSE(MarrowOption());
    EXPECT_FALSE(OfflineDebugOption());
    EXPECT_TRUE(TestRtspOption());
    EXPECT_TRUE(ThirdSdkPathOption());
}

TEST_F(ServerOptionsTest, SdkPathPutsExtSdkAndItsSortedSubfoldersBeforeTheExistingOldPath)
{
    const std::string sdk = Folder("ext_sdk");
    const std::string sdkA = Folder("ext_sdk/a");
    const std::string sdkB = Folder("ext_sdk/b");
    const std::string oldY = Folder("old/y");
    const std::string oldX = Folder("old/x");
    // The old PATH holds oldY, an empty entry, a missing folder, oldX and oldY again; the folders
    // were made y before x, so creation order cannot produce the expected order.
    setenv("PATH", (oldY + "::" + scope.Folder().File("gone") + ":" + oldX + ":" + oldY).c_str(), 1);

    CreateThirdSdkPathOption();

    // The empty entry and the missing folder are gone, oldY appears once, and ext_sdk with a and b
    // comes before oldX and oldY.
    EXPECT_EQ(std::string(std::getenv("PATH")), sdk + ":" + sdkA + ":" + sdkB + ":" + oldX + ":" + oldY);
}

TEST_F(ServerOptionsTest, SdkPathAddsTheExistingFoldersOfItsValueAtEverySet)
{
    const std::string tools = Folder("tools");
    const std::string old = Folder("old");
    setenv("PATH", old.c_str(), 1);
    CreateThirdSdkPathOption();
    EXPECT_EQ(std::string(std::getenv("PATH")), old) << "nothing of the option exists: PATH unchanged";

    // The value is split on ';': empty entries and the missing folder are skipped, and the
    // existing tools folder goes in front of the old PATH.
    EXPECT_EQ(ThirdSdkPathOption()->SetValue(";" + tools + ";" + scope.Folder().File("missing") + ";;"), kServerOptionsSuccess);
    EXPECT_EQ(std::string(std::getenv("PATH")), tools + ":" + old);
}

} // namespace
