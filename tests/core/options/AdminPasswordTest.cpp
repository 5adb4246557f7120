/*
 * Tests CheckAdminPassword after InitAppEnvironment reads a Config.INI in a temporary folder. The
 * parameterised cases have no usable stored value, and only the built-in default password passes.
 * Another test shows a plain value from an older file passing once and then being rewritten in the
 * file as a hash, with other sections left untouched.
 */
#include "core/options/AdminPassword.h"
#include "core/options/AppEnvironment.h"
#include "platform/DefaultAdminPassword.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct CONFIG_CASE {
    const char* name;
    const char* content; // null: no Config.INI; "/": a folder in its place, which cannot be read as a file
};

// Gives gtest the case name to print for each parameter.
void PrintTo(const CONFIG_CASE& config, std::ostream* out)
{
    *out << config.name;
}

class AdminPasswordWithoutAValue : public testing::TestWithParam<CONFIG_CASE> {};

// Without a stored value the administrator has the build's default password, never the empty one.
TEST_P(AdminPasswordWithoutAValue, IsTheDefaultPasswordAndNeverTheEmptyOne)
{
    TempDir dir;
    if (GetParam().content && std::string(GetParam().content) == "/")
        std::filesystem::create_directory(dir.File("Config.INI"));
    else if (GetParam().content)
        WriteFileBytes(dir.File("Config.INI"), GetParam().content);
    // The program path's folder becomes the work path where Config.INI is read.
    InitAppEnvironment(dir.File("korvanel"), {});

    EXPECT_FALSE(CheckAdminPassword(""));
    EXPECT_FALSE(CheckAdminPassword("wrong"));
    EXPECT_TRUE(CheckAdminPassword(kDefaultAdminPassword));
    // Repeated after the default has passed, to show that accepting it does not open up the empty
    // password.
    EXPECT_FALSE(CheckAdminPassword(""));
}

INSTANTIATE_TEST_SUITE_P(Configs, AdminPasswordWithoutAValue,
    testing::Values(CONFIG_CASE{"no file", nullptr}, CONFIG_CASE{"no key", "[ADMIN]\r\nOther=1\r\n"},
        CONFIG_CASE{"empty key", "[ADMIN]\r\nLoginPwd=\r\n"}, CONFIG_CASE{"blank key", "[ADMIN]\r\nLoginPwd=  \r\n"},
        CONFIG_CASE{"unreadable", "/"}));

TEST(AdminPassword, APlainValueOfAnOlderFileVerifiesAndIsThenReplacedByItsHash)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.INI"), "[APPTITLE]\r\nTitle=Room\r\n[ADMIN]\r\nLoginPwd=123456\r\n");
    InitAppEnvironment(dir.File("korvanel"), {});

    // A wrong password leaves the plain value in place; only a successful check rewrites it.
    EXPECT_FALSE(CheckAdminPassword("654321"));
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 4096, dir.File("Config.INI")), "123456");

    EXPECT_TRUE(CheckAdminPassword("123456"));
    const std::string stored = GetPrivateProfileString("ADMIN", "LoginPwd", "", 4096, dir.File("Config.INI"));
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword(stored, "123456"));
    EXPECT_EQ(AppEnvironment().adminPassword.Text(), stored);
    EXPECT_EQ(GetPrivateProfileString("APPTITLE", "Title", "", 64, dir.File("Config.INI")), "Room");
    EXPECT_TRUE(CheckAdminPassword("123456"));

    // Reading the file again shows that the hash was written to disk and still verifies.
    InitAppEnvironment(dir.File("korvanel"), {});
    EXPECT_TRUE(CheckAdminPassword("123456"));
}

} // namespace
