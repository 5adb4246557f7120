/*
 * Tests InitAppEnvironment and InitWorkPath, which derive the work, config, database and server
 * config paths from the program's path, read the administrator password, and set the language and
 * layout codes.
 */
#include "core/options/AppEnvironment.h"

#include "core/options/ServerConfigPath.h"
#include "platform/PasswordHash.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AppEnvironment, ReadsConfigAndSetsTheInterfaceCodes)
{
    TempDir dir;
    const std::string hash = HashPassword("730582");
    // The file is written as lower-case config.ini, and the environment reports that exact name as
    // its config path.
    WriteFileBytes(dir.File("config.ini"), "[ADMIN]\r\nLoginPwd=" + hash + "\r\n");
    EXPECT_TRUE(InitAppEnvironment(dir.File("korvanel"), {}));
    const APP_ENVIRONMENT& env = AppEnvironment();
    EXPECT_EQ(env.workPath, dir.Folder());
    EXPECT_EQ(env.configIniPath, dir.File("config.ini"));
    EXPECT_EQ(env.adminPassword.Text(), hash);
    EXPECT_TRUE(env.adminPassword.Verify("730582"));
    EXPECT_EQ(env.languageCode, "eng");
    EXPECT_EQ(env.layoutCode, "UI1");
    EXPECT_EQ(env.databasePath, dir.File("Resource.db"));
}

TEST(AppEnvironment, PlainPasswordIsCutTo15Characters)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.INI"), "[ADMIN]\nLoginPwd=12345678901234567890\n");
    InitAppEnvironment(dir.File("korvanel"), {});
    // The 20-digit plain value keeps only its first 15 characters.
    EXPECT_EQ(AppEnvironment().adminPassword.Text(), "123456789012345");
}

// Whether the file is missing or cannot be opened is the store's decision, so the hook runs at every start.
TEST(AppEnvironment, TheDatabaseHookGetsTheDatabasePathAtEveryStart)
{
    TempDir dir;
    std::vector<std::string> paths;
    const DatabaseCreator creator = [&](const std::string& path) {
        paths.push_back(path);
        // The hook creates the file, yet it is called again on the second start.
        WriteFileBytes(path, "");
    };
    InitAppEnvironment(dir.File("korvanel"), creator);
    InitAppEnvironment(dir.File("korvanel"), creator);
    EXPECT_EQ(paths, std::vector<std::string>(2, dir.File("Resource.db")));
}

TEST(AppEnvironment, PathWithoutFolderGivesEmptyWorkPathAndDotOptionPath)
{
    // A bare program name gives an empty workPath, while InitWorkPath falls back to "./", so the
    // server config is looked up in the current folder.
    InitAppEnvironment("korvanel", {});
    EXPECT_EQ(AppEnvironment().workPath, "");
    InitWorkPath("korvanel");
    EXPECT_EQ(AppEnvironment().optionWorkPath, "./");
    EXPECT_EQ(ServerConfigPath(), "./SERVERCONFIG.xml");
    InitWorkPath("/opt/k/korvanel");
    EXPECT_EQ(ServerConfigPath(), "/opt/k/SERVERCONFIG.xml");
}
