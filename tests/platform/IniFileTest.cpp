#include "platform/IniFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

TEST(IniFile, MissingFileOrKeyGivesTheDefault)
{
    TempDir dir;
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "730582", 16, dir.File("Config.INI")), "730582");
    WriteFileBytes(dir.File("Config.INI"), "[ADMIN]\r\nOther=1\r\n");
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "730582", 16, dir.File("Config.INI")), "730582");
    EXPECT_EQ(GetPrivateProfileInt("cfg", "bRecord", 7, dir.File("Config.INI")), 7);
}

TEST(IniFile, NamesIgnoreCaseAndValuesAreTrimmedAndUnquoted)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.INI"), "[admin]\nloginpwd =  secret  \n[APPTITLE]\nTitle=\"Control Room\"\n");
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 16, dir.File("Config.INI")), "secret");
    EXPECT_EQ(GetPrivateProfileString("AppTitle", "TITLE", "", 64, dir.File("Config.INI")), "Control Room");
}

TEST(IniFile, ReadIsCutToTheBufferLessOne)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.INI"), "[ADMIN]\r\nLoginPwd=12345678901234567890\r\n");
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 16, dir.File("Config.INI")), "123456789012345");
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 1, dir.File("Config.INI")), "");
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 0, dir.File("Config.INI")), "");
}

TEST(IniFile, IntegersReadLeadingDigits)
{
    TempDir dir;
    WriteFileBytes(dir.File("c.ini"), "[cfg]\nA=12abc\nB=-3\nC=abc\n");
    EXPECT_EQ(GetPrivateProfileInt("cfg", "A", 0, dir.File("c.ini")), 12);
    EXPECT_EQ(GetPrivateProfileInt("cfg", "B", 0, dir.File("c.ini")), -3);
    EXPECT_EQ(GetPrivateProfileInt("cfg", "C", 5, dir.File("c.ini")), 0);
}

TEST(IniFile, WritesCreateSectionAndKeyAndKeepTheRest)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    ASSERT_TRUE(WritePrivateProfileString("LOOP", "Origin", "1", path));
    ASSERT_TRUE(WritePrivateProfileString("ADMIN", "LoginPwd", "a", path));
    ASSERT_TRUE(WritePrivateProfileString("loop", "Second", "2", path));
    ASSERT_TRUE(WritePrivateProfileString("Admin", "LOGINPWD", "b", path));
    EXPECT_EQ(ReadFileBytes(path), "[LOOP]\r\nOrigin=1\r\nSecond=2\r\n[ADMIN]\r\nLOGINPWD=b\r\n");
    ASSERT_TRUE(WritePrivateProfileString("LOOP", "Origin", std::nullopt, path));
    EXPECT_EQ(GetPrivateProfileString("LOOP", "Origin", "gone", 16, path), "gone");
    EXPECT_FALSE(WritePrivateProfileString("LOOP", "Origin", "1", dir.File("missing/Config.INI")));
}

// The file holds the administrator's password hash: a write must not widen who may read it, nor leave a
// temporary file behind.
TEST(IniFile, AWriteKeepsTheFilePermissionsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    WriteFileBytes(path, "[ADMIN]\r\nLoginPwd=a\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WritePrivateProfileString("ADMIN", "LoginPwd", "b", path));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(IniFile, ANewFileIsForItsOwnerOnly)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    ASSERT_TRUE(WritePrivateProfileString("ADMIN", "LoginPwd", "hash", path));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(IniFile, FileNameIsFoundIgnoringCase)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.ini"), "[ADMIN]\nLoginPwd=x\n");
    EXPECT_EQ(ResolvePathNoCase(dir.Folder(), "Config.INI"), dir.File("Config.ini"));
    EXPECT_EQ(ResolvePathNoCase(dir.Folder(), "Other.INI"), dir.File("Other.INI"));
}
