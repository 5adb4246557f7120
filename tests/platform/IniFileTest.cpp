/*
 * Tests the INI reader and writer behind the Windows-style profile calls. Reads match section and
 * key names ignoring case, trim and unquote values, and fall back to the default when the file or
 * key is missing. Writes rewrite the whole file in CRLF lines, add sections and keys as needed,
 * and erase a key that is given no value. The later tests hold writes to what a shared
 * configuration file holding a password hash needs. No line break may reach the file, its
 * permissions stay as they were, an unreadable file is never rewritten, and writers of several
 * threads and processes lose no keys. A lock file stays beside the file.
 */
#include "platform/IniFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

TEST(IniFile, MissingFileOrKeyGivesTheDefault)
{
    TempDir dir;
    // No file exists yet, so the default comes back.
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "730582", 16, dir.File("Config.INI")), "730582");
    WriteFileBytes(dir.File("Config.INI"), "[ADMIN]\r\nOther=1\r\n");
    // The section is present, but the key is not.
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "730582", 16, dir.File("Config.INI")), "730582");
    EXPECT_EQ(GetPrivateProfileInt("cfg", "bRecord", 7, dir.File("Config.INI")), 7);
}

TEST(IniFile, NamesIgnoreCaseAndValuesAreTrimmedAndUnquoted)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.INI"), "[admin]\nloginpwd =  secret  \n[APPTITLE]\nTitle=\"Control Room\"\n");
    // "[admin]" matches "ADMIN", and the spaces on both sides of "=" and around the value are
    // dropped.
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 16, dir.File("Config.INI")), "secret");
    EXPECT_EQ(GetPrivateProfileString("AppTitle", "TITLE", "", 64, dir.File("Config.INI")), "Control Room");
}

TEST(IniFile, ReadIsCutToTheBufferLessOne)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.INI"), "[ADMIN]\r\nLoginPwd=12345678901234567890\r\n");
    // A buffer of 16 keeps 15 characters. Sizes 1 and 0 leave no room for text, so the read gives
    // "".
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 16, dir.File("Config.INI")), "123456789012345");
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 1, dir.File("Config.INI")), "");
    EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 0, dir.File("Config.INI")), "");
}

TEST(IniFile, IntegersReadLeadingDigits)
{
    TempDir dir;
    WriteFileBytes(dir.File("c.ini"), "[cfg]\nA=12abc\nB=-3\nC=abc\n");
    // "12abc" reads 12 and "-3" reads -3. For "abc" the result is 0 rather than the default 5: a
    // present key with no digits reads as zero.
    EXPECT_EQ(GetPrivateProfileInt("cfg", "A", 0, dir.File("c.ini")), 12);
    EXPECT_EQ(GetPrivateProfileInt("cfg", "B", 0, dir.File("c.ini")), -3);
    EXPECT_EQ(GetPrivateProfileInt("cfg", "C", 5, dir.File("c.ini")), 0);
}

TEST(IniFile, WritesCreateSectionAndKeyAndKeepTheRest)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    // The third write lands in the existing [LOOP] section. The fourth replaces LoginPwd, and the
    // key takes the spelling of that write, while the section keeps its first spelling, [ADMIN].
    ASSERT_TRUE(WritePrivateProfileString("LOOP", "Origin", "1", path));
    ASSERT_TRUE(WritePrivateProfileString("ADMIN", "LoginPwd", "a", path));
    ASSERT_TRUE(WritePrivateProfileString("loop", "Second", "2", path));
    ASSERT_TRUE(WritePrivateProfileString("Admin", "LOGINPWD", "b", path));
    EXPECT_EQ(ReadFileBytes(path), "[LOOP]\r\nOrigin=1\r\nSecond=2\r\n[ADMIN]\r\nLOGINPWD=b\r\n");
    // No value removes the key.
    ASSERT_TRUE(WritePrivateProfileString("LOOP", "Origin", std::nullopt, path));
    EXPECT_EQ(GetPrivateProfileString("LOOP", "Origin", "gone", 16, path), "gone");
    // A file in a folder that does not exist cannot be written.
    EXPECT_FALSE(WritePrivateProfileString("LOOP", "Origin", "1", dir.File("missing/Config.INI")));
}

// A line break in a value, a key or a section name would start lines of its own, such as a section and a key
// that another part of the program reads: such a write is refused and the file keeps its bytes.
TEST(IniFile, WritesWithALineBreakAreRefusedAndAddNoKey)
{
    struct CASE {
        const char* section;
        const char* key;
        const char* value;
    };
    // A line break in the value as CRLF, LF or a lone CR, then one inside the key, then one inside
    // the section name.
    const CASE cases[] = {
        {"LOOP", "Origin", "x\r\n[SERIAL]\r\nCOM3=evil"},
        {"LOOP", "Origin", "x\n[SERIAL]\nCOM3=evil"},
        {"LOOP", "Origin", "x\r[SERIAL]\rCOM3=evil"},
        {"LOOP", "Origin=x\r\n[SERIAL]\r\nCOM3", "evil"},
        {"LOOP]\r\n[SERIAL", "COM3", "evil"},
    };
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    ASSERT_TRUE(WritePrivateProfileString("LOOP", "Origin", "1", path));
    const std::string before = ReadFileBytes(path);
    for (const CASE& write : cases) {
        EXPECT_FALSE(WritePrivateProfileString(write.section, write.key, write.value, path)) << write.value;
        // The injected SERIAL section never becomes readable.
        EXPECT_EQ(GetPrivateProfileString("SERIAL", "COM3", "none", 16, path), "none");
        EXPECT_EQ(ReadFileBytes(path), before);
    }
}

// The file holds the administrator's password hash: a write must not widen who may read it, nor leave a
// temporary file behind.
TEST(IniFile, AWriteKeepsTheFilePermissionsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    WriteFileBytes(path, "[ADMIN]\r\nLoginPwd=a\r\n");
    // Mode 0600.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WritePrivateProfileString("ADMIN", "LoginPwd", "b", path));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the file and its lock file remain in the folder.
    EXPECT_EQ(names, (std::vector<std::string>{"Config.INI", "Config.INI.lock"}));
}

// Runs the call as a user who may not read a file of mode 0200 (root may read every file): in a child
// process that drops to "nobody" when the test runs as root.
bool CallWithoutReadRights(const std::function<bool()>& call)
{
    // A user other than root already cannot read a file of mode 0200, so the call runs in this
    // process.
    if (geteuid() != 0)
        return call();
    const pid_t child = fork();
    if (child == 0) {
        // The child exits with 2 when it cannot drop privileges, with 1 when the call answered
        // true, and with 0 when it answered false.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(call() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop to an unprivileged user";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(IniFile, AFileThatCannotBeReadIsNeverRewrittenAsIfEmpty)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    const std::string bytes = "[ADMIN]\r\nLoginPwd=$argon2id$hash\r\n";
    WriteFileBytes(path, bytes);
    // Everybody may write into the folder; the writer may write the file but not read it: mode 0200 for its
    // owner, and for the unprivileged child of root, who is one of the others, 0202.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    // For root, the others bit is needed as well, because the unprivileged child falls among the
    // others.
    std::filesystem::permissions(path, geteuid() == 0
            ? std::filesystem::perms::owner_write | std::filesystem::perms::others_write
            : std::filesystem::perms::owner_write);

    // The write must fail rather than read the file as empty and replace it; the bytes check after
    // it shows that nothing changed.
    EXPECT_FALSE(CallWithoutReadRights([&] { return WritePrivateProfileString("LOOP", "Origin", "1", path); }));
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

// Each write reads and replaces the whole file: without one writer at a time, keys of other writers get lost.
TEST(IniFile, WritesOfManyThreadsAndProcessesKeepEveryKey)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    // Each writer writes 20 keys and keeps going after a failure; the result is true only if every
    // write succeeded.
    auto writeKeys = [&](const std::string& writer) {
        bool ok = true;
        for (int key = 0; key < 20; ++key)
            ok = WritePrivateProfileString("KEYS", writer + "_" + std::to_string(key), "v", path) && ok;
        return ok;
    };
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int thread = 0; thread < 8; ++thread)
        threads.emplace_back([&, thread] { failures += writeKeys("T" + std::to_string(thread)) ? 0 : 1; });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);

    std::vector<pid_t> children;
    for (int process = 0; process < 4; ++process) {
        // Each of the 4 children writes its keys and exits 0 only if all of them succeeded.
        const pid_t child = fork();
        if (child == 0)
            _exit(writeKeys("P" + std::to_string(process)) ? 0 : 1);
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string text = ReadFileBytes(path);
    // Every key line has exactly one "=", and neither the names nor the value "v" contain one. So
    // 8 threads × 20 keys + 4 processes × 20 keys gives 240, and any lost write shows as a lower
    // count.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '=')), 8u * 20u + 4u * 20u);
    EXPECT_EQ(GetPrivateProfileString("KEYS", "T7_19", "", 8, path), "v");
    EXPECT_EQ(GetPrivateProfileString("KEYS", "P3_19", "", 8, path), "v");
}

TEST(IniFile, ANewFileIsForItsOwnerOnly)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    ASSERT_TRUE(WritePrivateProfileString("ADMIN", "LoginPwd", "hash", path));
    // A newly created file gets mode 0600.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(IniFile, FileNameIsFoundIgnoringCase)
{
    TempDir dir;
    WriteFileBytes(dir.File("Config.ini"), "[ADMIN]\nLoginPwd=x\n");
    // An existing file is found under its own spelling; for a name with no match, the path keeps
    // the spelling asked for.
    EXPECT_EQ(ResolvePathNoCase(dir.Folder(), "Config.INI"), dir.File("Config.ini"));
    EXPECT_EQ(ResolvePathNoCase(dir.Folder(), "Other.INI"), dir.File("Other.INI"));
}
