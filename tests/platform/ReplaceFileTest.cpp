/*
 * Tests ReplaceFile, which writes new bytes to a path. It follows chains of symbolic links to the
 * final file and keeps an existing file's mode. A new file gets the requested mode less the umask.
 * It refuses read-only files, missing folders and link loops, leaving the old bytes and no
 * temporary file behind. The helpers read a file's permission bits, the process umask and a
 * folder's entry count for these checks.
 */
#include "platform/ReplaceFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Keeps the permission, setuid, setgid and sticky bits (07777) and drops the file-type bits, so a
// mode like 0640 compares directly; a failed stat leaves the zeroed struct and gives 0.
mode_t ModeOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

mode_t CurrentUmask()
{
    // umask can only be read by setting it, so it is set to 0 to learn the old mask and restored
    // at once; the process mask is 0 in between.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

size_t EntriesIn(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplaceFile, ALinkIsFollowedAndItsTargetReplacedKeepingItsMode)
{
    TempDir dir;
    fs::create_directory(dir.Path() / "real");
    const std::string target = dir.File("real/SERVERCONFIG.xml");
    WriteFileBytes(target, "old");
    chmod(target.c_str(), 0640);
    // A relative link to the file, and an absolute link to that link.
    fs::create_symlink("real/SERVERCONFIG.xml", dir.Path() / "link");
    // outer points at link, which points at the file relative to the folder, so ReplaceFile must
    // follow two hops and leave both links as links.
    fs::create_symlink(dir.Path() / "link", dir.Path() / "outer");

    ASSERT_TRUE(ReplaceFile(dir.File("outer"), "new"));

    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "outer"));
    EXPECT_EQ(EntriesIn(dir.Path() / "real"), 1u) << "no temporary file is left";
    EXPECT_EQ(ResolveFileLinks(dir.File("outer")), target);
}

TEST(ReplaceFile, AFileThatNobodyMayWriteIsRefusedAndKeepsItsBytes)
{
    TempDir dir;
    const std::string path = dir.File("Config.INI");
    WriteFileBytes(path, "kept");
    chmod(path.c_str(), 0444);

    EXPECT_FALSE(ReplaceFile(path, "lost"));
    EXPECT_EQ(ReadFileBytes(path), "kept");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    // A path whose folder does not exist fails as well.
    EXPECT_FALSE(ReplaceFile(dir.File("missing/file"), "x"));
}

TEST(ReplaceFile, ANewFileGetsTheModeAskedForLessTheUmask)
{
    TempDir dir;
    ASSERT_TRUE(ReplaceFile(dir.File("secret"), "s", kSecretFileMode));
    ASSERT_TRUE(ReplaceFile(dir.File("shared"), "s"));
    // With a umask of 022, for example, the secret file ends up 0600 and the shared one 0644.
    EXPECT_EQ(ModeOf(dir.File("secret")), 0600u & ~CurrentUmask());
    EXPECT_EQ(ModeOf(dir.File("shared")), 0666u & ~CurrentUmask());
}

TEST(ReplaceFile, LinksThatGoRoundAreRefused)
{
    TempDir dir;
    // a and b name each other, so following links never reaches a file; ResolveFileLinks gives an
    // empty string for such a chain.
    fs::create_symlink("b", dir.Path() / "a");
    fs::create_symlink("a", dir.Path() / "b");
    EXPECT_FALSE(ReplaceFile(dir.File("a"), "x"));
    EXPECT_EQ(ResolveFileLinks(dir.File("a")), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "a"));
}

} // namespace
