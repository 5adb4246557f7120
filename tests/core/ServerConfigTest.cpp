/*
 * Tests the server configuration file through CLocalSysOpt, the CSysOptMgr singleton and the free
 * Get/Set functions. Each test writes into the private file that ServerConfigScope sets up. Cases
 * cover byte-exact output, loading values, refusing to overwrite a file that does not parse,
 * failed writes, symbolic links, lookup order, integer parsing, escaping and concurrent writers.
 * The manager is cleared around every test because its registrations outlive a single test.
 */
#include "core/LocalSysOpt.h"
#include "core/ServerConfig.h"
#include "core/SysOptMgr.h"
#include "ServerConfigScope.h"
#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

namespace {

const RESULT_STATUS kSuccess(MODULE_SERVER, 0);
const RESULT_STATUS kWriteFailed(MODULE_SERVER, SERVERCONFIG_WRITE_FAILED);

class ServerConfigTest : public ::testing::Test {
protected:
    // The manager is a process-wide singleton, so options added by one test would otherwise leak
    // into the next.
    void SetUp() override { CSysOptMgr::GetInstance().Clear(); }
    void TearDown() override { CSysOptMgr::GetInstance().Clear(); }

    // Built when the fixture is constructed, before SetUp runs, and destroyed after TearDown, so
    // every step of a test sees the temporary file.
    ServerConfigScope scope;
};

TEST_F(ServerConfigTest, WhenOneOptionIsSetInAnEmptyFolder_ThenTheFileIsByteIdenticalToTheFixture)
{
    const std::string expected = FixtureBytes("SERVERCONFIG-one-option.xml");
    ASSERT_FALSE(expected.empty()) << "fixture not found";

    CLocalSysOpt option("TAVIK", "Tavik://127.0.0.1:5962");
    EXPECT_EQ(option.GetValue(), "Tavik://127.0.0.1:5962");
    // The folder starts empty, so the getter above answered the constructor default; only after
    // this write must the file match the fixture byte for byte.
    EXPECT_EQ(option.SetValue("Tavik://10.1.2.3:5962"), kSuccess);

    EXPECT_EQ(ReadFileBytes(scope.File()), expected);
}

TEST_F(ServerConfigTest, WhenAnOptionIsBuilt_ThenItLoadsItsValueFromTheFile)
{
    WriteFileBytes(scope.File(), FixtureBytes("SERVERCONFIG-one-option.xml"));
    CLocalSysOpt option("TAVIK", "Tavik://127.0.0.1:5962");
    EXPECT_EQ(option.GetValue(), "Tavik://10.1.2.3:5962");

    // MARROW is absent from the fixture, so the option keeps its constructor default.
    CLocalSysOpt missing("MARROW", "Marrow://127.0.0.1:5800/MsgPort=5801");
    EXPECT_EQ(missing.GetValue(), "Marrow://127.0.0.1:5800/MsgPort=5801");
}

TEST_F(ServerConfigTest, WhenTheExistingFileDoesNotParse_ThenAWriteFailsAndTheFileStaysByteIdentical)
{
    const std::string broken = FixtureBytes("SERVERCONFIG-broken.xml");
    ASSERT_FALSE(broken.empty()) << "fixture not found";
    WriteFileBytes(scope.File(), broken);
    CapturedDebugOutput output;

    CLocalSysOpt option("TAVIK", "Tavik://127.0.0.1:5962");
    EXPECT_EQ(option.GetValue(), "Tavik://127.0.0.1:5962");
    // Both the option and the free setter must refuse, leaving the broken bytes in place rather
    // than replacing them with a fresh document.
    EXPECT_EQ(option.SetValue("Tavik://10.9.9.9:5962"), kWriteFailed);
    EXPECT_EQ(SetServerConfigValue("OTHER", "1"), kWriteFailed);

    EXPECT_EQ(ReadFileBytes(scope.File()), broken);
    EXPECT_NE(output.Text().find("cannot be read as XML"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scope.Folder().Path()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(ServerConfigTest, WhenTheFileCannotBeWritten_ThenTheWriteIsReportedAsFailed)
{
    // The parent folder does not exist, so the file cannot be created.
    ServerConfigPath() = scope.Folder().File("missing-folder/SERVERCONFIG.xml");
    CapturedDebugOutput output;
    EXPECT_EQ(SetServerConfigValue("TAVIK", "x"), kWriteFailed);
    EXPECT_NE(output.Text().find("not written"), std::string::npos);
}

TEST_F(ServerConfigTest, WhenTheFileIsALink_ThenItsTargetIsUpdatedAndTheLinkStays)
{
    const std::string target = scope.Folder().File("shared.xml");
    WriteFileBytes(target, FixtureBytes("SERVERCONFIG-one-option.xml"));
    // The link target is relative and resolves inside the same temporary folder.
    std::filesystem::create_symlink("shared.xml", scope.File());

    EXPECT_EQ(SetServerConfigValue("TAVIK", "Tavik://10.4.4.4:5962"), kSuccess);

    // The update has to write through the link: the link itself must still be a link and the
    // shared file must carry the new value.
    EXPECT_TRUE(std::filesystem::is_symlink(scope.File()));
    std::string value;
    GetServerConfigString("TAVIK", "value", value);
    EXPECT_EQ(value, "Tavik://10.4.4.4:5962");
    EXPECT_NE(ReadFileBytes(target).find("Tavik://10.4.4.4:5962"), std::string::npos);
}

TEST_F(ServerConfigTest, WhenAnUnknownNameIsAskedFor_ThenTheStatusIsCodeOneAndNothingChanges)
{
    WriteFileBytes(scope.File(), FixtureBytes("SERVERCONFIG-one-option.xml"));
    const std::string before = ReadFileBytes(scope.File());

    std::string value = "untouched";
    EXPECT_EQ(CSysOptMgr::GetInstance().GetValue("NO-SUCH-OPTION", value), RESULT_STATUS(MODULE_SERVER, 1));
    EXPECT_EQ(value, "untouched");
    EXPECT_EQ(ReadFileBytes(scope.File()), before);
}

TEST_F(ServerConfigTest, GetValueAnswersTheRegisteredOptionThenTheFileValueThenTheItemXml)
{
    WriteFileBytes(scope.File(), "<serverconfig><config>"
                                 "<item oid=\"WEBCONFIG\" value=\"10.0.0.1:80\" />"
                                 "<item oid=\"DisableClearCubeWall\"><wall><item>W1</item></wall></item>"
                                 "</config></serverconfig>");
    CSysOptMgr& manager = CSysOptMgr::GetInstance();
    manager.Add(std::make_shared<CLocalSysOpt>("TAVIK", "Tavik://127.0.0.1:5962"));

    std::string value;
    // TAVIK is not in the file, so this value is the registered option's default. WEBCONFIG has a
    // value attribute. DisableClearCubeWall has none, so the whole item comes back as tab-indented
    // XML ending in a newline.
    EXPECT_EQ(manager.GetValue("TAVIK", value), kSuccess);
    EXPECT_EQ(value, "Tavik://127.0.0.1:5962");
    EXPECT_EQ(manager.GetValue("WEBCONFIG", value), kSuccess);
    EXPECT_EQ(value, "10.0.0.1:80");
    EXPECT_EQ(manager.GetValue("DisableClearCubeWall", value), kSuccess);
    EXPECT_EQ(value, "<item oid=\"DisableClearCubeWall\">\n\t<wall>\n\t\t<item>W1</item>\n\t</wall>\n</item>\n");
}

TEST_F(ServerConfigTest, DirectAccessorsReadAttributesIntegersAndKeepTheCallersTextWhenMissing)
{
    WriteFileBytes(scope.File(), "<serverconfig><config>"
                                 "<item oid=\"COUNT\" value=\" -42x\" mode=\"fast\" />"
                                 "<item oid=\"EMPTY\" value=\"\" />"
                                 "<item oid=\"HUGE\" value=\"99999999999\" />"
                                 "</config></serverconfig>");
    std::string text = "kept";
    GetServerConfigString("COUNT", "mode", text);
    EXPECT_EQ(text, "fast");
    // A missing attribute or item leaves the caller's text alone. A null attribute name reads the
    // value attribute, which for EMPTY is the empty string.
    GetServerConfigString("COUNT", "missing", text);
    EXPECT_EQ(text, "fast");
    GetServerConfigString("NOPE", nullptr, text);
    EXPECT_EQ(text, "fast");
    GetServerConfigString("EMPTY", nullptr, text);
    EXPECT_EQ(text, "");

    // Parsing examples: " -42x" reads as -42, skipping the leading space and stopping at the x. An
    // empty value reads as 0 rather than the default. 99999999999 clamps to 2147483647. Only a
    // missing item gives the default 7.
    EXPECT_EQ(GetServerConfigInt("COUNT", 7), -42);
    EXPECT_EQ(GetServerConfigInt("EMPTY", 7), 0);
    EXPECT_EQ(GetServerConfigInt("HUGE", 7), 2147483647);
    EXPECT_EQ(GetServerConfigInt("NOPE", 7), 7);

    std::ostringstream xml;
    // A missing item writes nothing to the stream.
    GetServerConfigItemXml("NOPE", xml);
    EXPECT_EQ(xml.str(), "");
}

TEST_F(ServerConfigTest, WhenAnExistingFileIsRewritten_ThenItsDeclarationCommentsAndOtherItemsSurvive)
{
    WriteFileBytes(scope.File(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- site settings -->\n"
                                 "<serverconfig><config><item oid=\"A\" value=\"1\" />"
                                 "<item oid=\"SERVERIP\"><serverip><item>0.0.0.0:8989</item></serverip></item>"
                                 "</config></serverconfig>\n");
    EXPECT_EQ(SetServerConfigValue("A", "2"), kSuccess);
    EXPECT_EQ(SetServerConfigValue("B", "3"), kSuccess);

    // The rewrite keeps the declaration and the comment, re-indents by three spaces per level with
    // CRLF line ends, changes A in place and appends the new B at the end of config.
    EXPECT_EQ(ReadFileBytes(scope.File()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- site settings -->\r\n<serverconfig>\r\n"
              "   <config>\r\n      <item oid=\"A\" value=\"2\" />\r\n      <item oid=\"SERVERIP\">\r\n"
              "         <serverip>\r\n            <item>0.0.0.0:8989</item>\r\n         </serverip>\r\n"
              "      </item>\r\n      <item oid=\"B\" value=\"3\" />\r\n   </config>\r\n</serverconfig>\r\n");
}

TEST_F(ServerConfigTest, NamesAndValuesWithQuotesAndMarkupAreStoredAndFoundAsPlainText)
{
    const std::string name = "it's \"odd\" <name> & ']";
    const std::string value = "a'b\"c<d>&e";
    EXPECT_EQ(SetServerConfigValue(name, value), kSuccess);
    // A name shaped like a query condition is stored as literal text; the later lookup of plain
    // "x" must not match it.
    EXPECT_EQ(SetServerConfigValue("x' or '1'='1", "injected"), kSuccess);

    std::string read;
    GetServerConfigString(name, nullptr, read);
    EXPECT_EQ(read, value);
    std::string other = "unchanged";
    GetServerConfigString("x", nullptr, other);
    EXPECT_EQ(other, "unchanged");

    std::ostringstream xml;
    GetServerConfigItemXml(name, xml);
    // Attribute text escapes double quotes, < and &, while apostrophes and > are written as they
    // are.
    EXPECT_EQ(xml.str(), "<item oid=\"it's &quot;odd&quot; &lt;name> &amp; ']\" value=\"a'b&quot;c&lt;d>&amp;e\" />\n");
}

TEST_F(ServerConfigTest, WhenManyThreadsWriteAtOnce_ThenNoWriteIsLost)
{
    constexpr int kWriters = 8;
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([i] { SetServerConfigValue("OPTION" + std::to_string(i), std::to_string(i)); });
    for (std::thread& writer : writers)
        writer.join();

    for (int i = 0; i < kWriters; ++i)
        EXPECT_EQ(GetServerConfigInt("OPTION" + std::to_string(i), -1), i);
}

} // namespace
