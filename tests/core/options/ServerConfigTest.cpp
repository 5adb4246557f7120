/*
 * Tests how server options are loaded from and saved to the SERVERCONFIG.xml file at scope.File(),
 * both through option objects and the CSysOptMgr singleton and through the free accessor
 * functions. The fixture clears the manager before and after each test, so an option registered by
 * one test cannot answer for the next. File contents are compared byte for byte: against fixtures,
 * against hand-built files in many encodings, and against damaged files, where every save must be
 * refused, the file left as it was, and one log line written per attempt. Forked processes and
 * threads check that saves made at the same time lose no item.
 */
#include "core/options/LocalSysOpt.h"
#include "core/options/ServerConfig.h"
#include "core/options/SysOptMgr.h"
#include "core/LoopbackClient.h"
#include "core/ServerConfigScope.h"
#include "platform/Text.h"
#include "platform/Utf8Char.h"
#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Status code 0 in MODULE_SERVER, which every accepted set or save returns.
const RESULT_STATUS kSuccess(MODULE_SERVER, 0);
// Status returned by every save that is refused or cannot be written; the file is then left as it
// was.
const RESULT_STATUS kWriteFailed(MODULE_SERVER, SERVERCONFIG_WRITE_FAILED);

class ServerConfigTest : public ::testing::Test {
protected:
    void SetUp() override { CSysOptMgr::GetInstance().Clear(); }
    void TearDown() override { CSysOptMgr::GetInstance().Clear(); }

    // Built before SetUp and destroyed after TearDown, as fixture members are; its File() and
    // Folder() are the paths every test below reads and writes.
    ServerConfigScope scope;
};

// Pins the exact output format (declaration, indentation, line ends) of a file created from
// nothing by a single SetValue.
TEST_F(ServerConfigTest, WhenOneOptionIsSetInAnEmptyFolder_ThenTheFileIsByteIdenticalToTheFixture)
{
    const std::string expected = FixtureBytes("SERVERCONFIG-one-option.xml");
    // An empty result is taken to mean the fixture is missing, which stops the test before it
    // compares against nothing.
    ASSERT_FALSE(expected.empty()) << "fixture not found";

    CLocalSysOpt option("TAVIK", "Tavik://127.0.0.1:5962");
    // No file exists yet, so the constructor's load finds nothing and the option answers the
    // default it was given.
    EXPECT_EQ(option.GetValue(), "Tavik://127.0.0.1:5962");
    EXPECT_EQ(option.SetValue("Tavik://10.1.2.3:5962"), kSuccess);

    EXPECT_EQ(ReadFileBytes(scope.File()), expected);
}

TEST_F(ServerConfigTest, WhenAnOptionIsBuilt_ThenItLoadsItsValueFromTheFile)
{
    // The file is written before the option is constructed, because the constructor is where the
    // stored value is loaded.
    WriteFileBytes(scope.File(), FixtureBytes("SERVERCONFIG-one-option.xml"));
    CLocalSysOpt option("TAVIK", "Tavik://127.0.0.1:5962");
    EXPECT_EQ(option.GetValue(), "Tavik://10.1.2.3:5962");

    // An option whose name has no item in the file keeps its default.
    CLocalSysOpt missing("MARROW", "Marrow://127.0.0.1:5800/MsgPort=5801");
    EXPECT_EQ(missing.GetValue(), "Marrow://127.0.0.1:5800/MsgPort=5801");
}

// One damaged input: the fixture to load, and the text that follows the path in the expected log
// line.
struct DAMAGED_FILE {
    const char* fixture;
    const char* reported;
};

// Lets gtest name each parameter by its fixture file in test output instead of dumping the
// struct's bytes.
void PrintTo(const DAMAGED_FILE& damaged, std::ostream* out)
{
    *out << damaged.fixture;
}

class DamagedServerConfig : public ServerConfigTest, public testing::WithParamInterface<DAMAGED_FILE> {};

// The readers answer their defaults, and a write fails and leaves every byte as it was: an unfinished comment,
// and a damaged declaration with a damaged item that parse into a document whose root is no "serverconfig".
TEST_P(DamagedServerConfig, WhenTheExistingFileIsDamaged_ThenAWriteFailsAndTheFileStaysByteIdentical)
{
    const std::string damaged = FixtureBytes(GetParam().fixture);
    ASSERT_FALSE(damaged.empty()) << "fixture not found";
    WriteFileBytes(scope.File(), damaged);
    CapturedDebugOutput output;

    CLocalSysOpt option("TAVIK", "Tavik://127.0.0.1:5962");
    EXPECT_EQ(option.GetValue(), "Tavik://127.0.0.1:5962");
    // The first of two refused saves; the second at SetServerConfigValue makes the expected count
    // of log lines two.
    EXPECT_EQ(option.SetValue("Tavik://10.9.9.9:5962"), kWriteFailed);
    EXPECT_EQ(option.GetValue(), "Tavik://127.0.0.1:5962") << "the refused value is not kept";
    EXPECT_EQ(SetServerConfigValue("OTHER", "1"), kWriteFailed);
    std::string marrow = "default";
    // A null attribute name reads the "value" attribute, as the EMPTY item in the accessor test
    // shows; here the item cannot be read, so the caller's text stays.
    GetServerConfigString("MARROW", nullptr, marrow);
    EXPECT_EQ(marrow, "default");

    EXPECT_EQ(ReadFileBytes(scope.File()), damaged);
    // Each refused save logs the prefix, the full path and the fixture's reported reason; one line
    // per save, so two here.
    EXPECT_EQ(output.LinesWith("SERVERCONFIG.xml not written: " + scope.File() + GetParam().reported), 2u)
        << output.Text();
    std::vector<std::string> names;
    // Lists the folder after the refused saves: only the file and its .lock companion may remain.
    for (const auto& entry : std::filesystem::directory_iterator(scope.Folder().Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SERVERCONFIG.xml", "SERVERCONFIG.xml.lock"}))
        << "no temporary file is left behind";
}

// Two fixtures: one the parser rejects outright, and one it parses into a document whose root has
// the wrong name.
INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedServerConfig,
    testing::Values(DAMAGED_FILE{"SERVERCONFIG-broken.xml", " cannot be read as XML"},
        DAMAGED_FILE{"SERVERCONFIG-damaged-declaration.xml", " has no root element \"serverconfig\""}));

TEST_F(ServerConfigTest, WhenTheFileCannotBeWritten_ThenTheWriteIsReportedAsFailed)
{
    // ServerConfigPath() returns an assignable reference; pointing it into a folder that does not
    // exist makes the file impossible to create.
    ServerConfigPath() = scope.Folder().File("missing-folder/SERVERCONFIG.xml");
    CapturedDebugOutput output;
    EXPECT_EQ(SetServerConfigValue("TAVIK", "x"), kWriteFailed);
    EXPECT_NE(output.Text().find("not written"), std::string::npos);
}

// The link is relative, so it resolves to shared.xml in the same folder; a save must write through
// it rather than replace the link with a regular file.
TEST_F(ServerConfigTest, WhenTheFileIsALink_ThenItsTargetIsUpdatedAndTheLinkStays)
{
    const std::string target = scope.Folder().File("shared.xml");
    WriteFileBytes(target, FixtureBytes("SERVERCONFIG-one-option.xml"));
    std::filesystem::create_symlink("shared.xml", scope.File());

    EXPECT_EQ(SetServerConfigValue("TAVIK", "Tavik://10.4.4.4:5962"), kSuccess);

    EXPECT_TRUE(std::filesystem::is_symlink(scope.File()));
    std::string value;
    // Reading back through the link must give the new value, and the target's bytes must hold it
    // too.
    GetServerConfigString("TAVIK", "value", value);
    EXPECT_EQ(value, "Tavik://10.4.4.4:5962");
    EXPECT_NE(ReadFileBytes(target).find("Tavik://10.4.4.4:5962"), std::string::npos);
}

// Name lookup in the manager misses with code 1, leaves the caller's string untouched and does not
// touch the file.
TEST_F(ServerConfigTest, WhenAnUnknownNameIsAskedFor_ThenTheStatusIsCodeOneAndNothingChanges)
{
    WriteFileBytes(scope.File(), FixtureBytes("SERVERCONFIG-one-option.xml"));
    const std::string before = ReadFileBytes(scope.File());

    std::string value = "untouched";
    EXPECT_EQ(CSysOptMgr::GetInstance().GetValue("NO-SUCH-OPTION", value), RESULT_STATUS(MODULE_SERVER, 1));
    EXPECT_EQ(value, "untouched");
    EXPECT_EQ(ReadFileBytes(scope.File()), before);
}

// Lookup order: a registered option answers first, then an item's "value" attribute, and for an
// item without one, the item's whole XML.
TEST_F(ServerConfigTest, GetValueAnswersTheRegisteredOptionThenTheFileValueThenTheItemXml)
{
    WriteFileBytes(scope.File(), "<serverconfig><config>"
                                 "<item oid=\"WEBCONFIG\" value=\"10.0.0.1:80\" />"
                                 "<item oid=\"DisableClearCubeWall\"><wall><item>W1</item></wall></item>"
                                 "</config></serverconfig>");
    CSysOptMgr& manager = CSysOptMgr::GetInstance();
    manager.Add(std::make_shared<CLocalSysOpt>("TAVIK", "Tavik://127.0.0.1:5962"));

    std::string value;
    EXPECT_EQ(manager.GetValue("TAVIK", value), kSuccess);
    EXPECT_EQ(value, "Tavik://127.0.0.1:5962");
    EXPECT_EQ(manager.GetValue("WEBCONFIG", value), kSuccess);
    EXPECT_EQ(value, "10.0.0.1:80");
    EXPECT_EQ(manager.GetValue("DisableClearCubeWall", value), kSuccess);
    // The item with nested elements comes back re-serialised, with tab indentation and a line feed
    // after each element.
    EXPECT_EQ(value, "<item oid=\"DisableClearCubeWall\">\n\t<wall>\n\t\t<item>W1</item>\n\t</wall>\n</item>\n");
}

// Worked cases: " -42x" reads as -42 (leading space skipped, parsing stops at the letter), ""
// reads as 0, 99999999999 clamps to INT32_MAX, and a missing item returns the default 7.
TEST_F(ServerConfigTest, DirectAccessorsReadAttributesIntegersAndKeepTheCallersTextWhenMissing)
{
    WriteFileBytes(scope.File(), "<serverconfig><config>"
                                 "<item oid=\"COUNT\" value=\" -42x\" mode=\"fast\" />"
                                 "<item oid=\"EMPTY\" value=\"\" />"
                                 "<item oid=\"HUGE\" value=\"99999999999\" />"
                                 "</config></serverconfig>");
    std::string text = "kept";
    // A named attribute other than "value" can be read; a missing attribute or missing item leaves
    // the caller's text as it was.
    GetServerConfigString("COUNT", "mode", text);
    EXPECT_EQ(text, "fast");
    GetServerConfigString("COUNT", "missing", text);
    EXPECT_EQ(text, "fast");
    GetServerConfigString("NOPE", nullptr, text);
    EXPECT_EQ(text, "fast");
    // An empty value attribute is still found, so it replaces the caller's text with "".
    GetServerConfigString("EMPTY", nullptr, text);
    EXPECT_EQ(text, "");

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
    // Changes an existing item in place, then adds one.
    EXPECT_EQ(SetServerConfigValue("A", "2"), kSuccess);
    EXPECT_EQ(SetServerConfigValue("B", "3"), kSuccess);

    // The rewrite keeps the declaration and the comment, turns every line end into CRLF, indents
    // three spaces per level, and appends the new item B after the nested SERVERIP item.
    EXPECT_EQ(ReadFileBytes(scope.File()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- site settings -->\r\n<serverconfig>\r\n"
              "   <config>\r\n      <item oid=\"A\" value=\"2\" />\r\n      <item oid=\"SERVERIP\">\r\n"
              "         <serverip>\r\n            <item>0.0.0.0:8989</item>\r\n         </serverip>\r\n"
              "      </item>\r\n      <item oid=\"B\" value=\"3\" />\r\n   </config>\r\n</serverconfig>\r\n");
}

TEST_F(ServerConfigTest, NamesAndValuesWithQuotesAndMarkupAreStoredAndFoundAsPlainText)
{
    // Holds both quote kinds, angle brackets, an ampersand and a closing bracket, so every
    // character that attribute escaping deals with is present.
    const std::string name = "it's \"odd\" <name> & ']";
    const std::string value = "a'b\"c<d>&e";
    EXPECT_EQ(SetServerConfigValue(name, value), kSuccess);
    // A name shaped like a condition is stored as one literal oid; the lookup of "x" below must
    // then find nothing.
    EXPECT_EQ(SetServerConfigValue("x' or '1'='1", "injected"), kSuccess);

    std::string read;
    GetServerConfigString(name, nullptr, read);
    EXPECT_EQ(read, value);
    std::string other = "unchanged";
    GetServerConfigString("x", nullptr, other);
    EXPECT_EQ(other, "unchanged");

    std::ostringstream xml;
    GetServerConfigItemXml(name, xml);
    // Attributes are written in double quotes, so only the double quote, '<' and '&' are escaped;
    // the apostrophe and '>' stay as they are.
    EXPECT_EQ(xml.str(), "<item oid=\"it's &quot;odd&quot; &lt;name> &amp; ']\" value=\"a'b&quot;c&lt;d>&amp;e\" />\n");
}

// Each save reads and replaces the whole file: without one writer at a time, items of the other process get lost.
TEST_F(ServerConfigTest, WhenTwoProcessesSaveAtOnce_ThenEveryItemIsKept)
{
    // 150 items per process, so the file must end up with exactly 300 items.
    constexpr int kItems = 150;
    std::vector<pid_t> children;
    for (const char* writer : {"A", "B"}) {
        // Each child runs its own loop of saves against the same file as the other child.
        const pid_t child = fork();
        if (child == 0) {
            bool saved = true;
            for (int item = 0; item < kItems; ++item)
                saved = SetServerConfigValue(writer + std::to_string(item), std::to_string(item)) == kSuccess && saved;
            // _exit leaves without running the gtest machinery the child inherited; the exit code
            // reports whether every save succeeded.
            _exit(saved ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        // Waits for both children, and each must have exited normally with code 0.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string text = ReadFileBytes(scope.File());
    size_t items = 0;
    // Counts item openings; starting the next search at at + 1 keeps the same match from being
    // counted twice.
    for (size_t at = text.find("<item oid="); at != std::string::npos; at = text.find("<item oid=", at + 1))
        ++items;
    EXPECT_EQ(items, 2u * kItems);
    // The last item of writer A and the first of writer B, checked as values as well as counted.
    EXPECT_EQ(GetServerConfigInt("A149", -1), 149);
    EXPECT_EQ(GetServerConfigInt("B0", -1), 0);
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

// The spellings of a text in the encodings of the table below.
std::string InLatin1(const std::string& text)
{
    // Converts the UTF-8 source text to one byte per character.
    return Utf8ToEightBit(text);
}

std::string InUtf8(const std::string& text)
{
    // Literals in this source are already UTF-8, so the text is returned unchanged.
    return text;
}

// Spelled by hand for the characters of the table, so the spelling does not come from the code under test.
std::string InWindows1252(const std::string& text)
{
    // Characters outside Latin-1 that the table's values use, each mapped to its single byte.
    static const std::map<char16_t, char> kBeyondLatin1{
        {u'\u20ac', '\x80'}, {u'\u201e', '\x84'}, {u'\u2030', '\x89'}, {u'\u0152', '\x8C'}, {u'\u201c', '\x93'}};
    std::string bytes;
    // Walks UTF-16 units; a listed character takes its mapped byte, any other unit up to 0xFF is
    // its own byte, and anything else becomes '?'.
    for (const char16_t unit : Utf8ToUtf16(text)) {
        const auto found = kBeyondLatin1.find(unit);
        bytes += found != kBeyondLatin1.end() ? found->second : unit <= 0xFF ? static_cast<char>(unit) : '?';
    }
    return bytes;
}

std::string InGb2312(const std::string& text)
{
    std::string bytes = text;
    // Replaces the UTF-8 spelling of each of the two characters with its byte pair; all other text
    // stays as UTF-8.
    for (const auto& [utf8, gb2312] : {std::pair{"\u5317", "\xB1\xB1"}, std::pair{"\u4eac", "\xBE\xA9"}}) {
        for (size_t at = bytes.find(utf8); at != std::string::npos; at = bytes.find(utf8, at))
            bytes.replace(at, std::string_view(utf8).size(), gb2312);
    }
    return bytes;
}

// UTF-16LE with a lone high surrogate where the text has U+FFFD.
std::string InUtf16WithLoneSurrogates(const std::string& text)
{
    std::string bytes = Utf16Le(text);
    // Steps by whole two-byte units from the start, so a match can never straddle two units.
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        // U+FFFD in little-endian order is FD FF; its unit is replaced by the lone high surrogate
        // D800, written low byte first.
        if (bytes.compare(at, 2, "\xFD\xFF") == 0)
            bytes.replace(at, 2, std::string("\x00\xD8", 2));
    }
    return bytes;
}

// UTF-32LE with the unit 0x200000, past U+10FFFF, where the text has U+FFFD.
std::string InUtf32WithUnitsPast10FFFF(const std::string& text)
{
    std::string bytes;
    for (size_t at = 0; at < text.size();) {
        // DecodeUtf8Char advances at past one character per call.
        const char32_t character = DecodeUtf8Char(text, at);
        const char32_t unit = character == kReplacementChar ? 0x200000 : character;
        // Writes each 32-bit unit low byte first; the byte order mark is not added here but comes
        // from the table entry.
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(unit >> shift & 0xFF);
    }
    return bytes;
}

// One encoding case: name is the test name, declared goes into the XML declaration, spell turns
// the UTF-8 text into the file's bytes, and byteOrderMark is prefixed without being spelled.
struct ENCODED_FILE {
    const char* name;
    const char* declared;
    std::string (*spell)(const std::string& text);
    std::string byteOrderMark;
    // The first stands in the file; each save writes one more.
    std::vector<std::string> values;
    // What the file is in after the saves.
    const char* declaredAfter;
    // Spells the expected declaration and values in the encoding the file should have after the
    // saves.
    std::string (*spellAfter)(const std::string& text);
    // Why every save is refused, leaving the file as it was; nothing when they succeed.
    const char* refusal = nullptr;
    // What the value in the file reads as, when not itself.
    const char* firstReadsAs = nullptr;
};

// Names the parameter in test output by its case name.
void PrintTo(const ENCODED_FILE& file, std::ostream* out)
{
    *out << file.name;
}

// Reason logged when the value already in the file would not survive a save unchanged.
constexpr const char* kSiteValueNotKept = " cannot be saved without changing \"value\" of item \"Site\"";

class EncodedServerConfig : public ServerConfigTest, public testing::WithParamInterface<ENCODED_FILE> {};

// Builds a one-item file in the case's encoding, then saves Name0 to Name2 one at a time, reading
// back every item after each save; refused cases must keep the original bytes.
TEST_P(EncodedServerConfig, EveryValueReadsBackThroughThreeSaves_OrTheSavesAreRefusedAndTheFileStays)
{
    const ENCODED_FILE& file = GetParam();
    const std::string original =
        file.byteOrderMark + file.spell("<?xml version=\"1.0\" encoding=\"" + std::string(file.declared) +
                                        "\"?>\r\n<serverconfig>\r\n<config>\r\n<item oid=\"Site\" value=\"" +
                                        file.values[0] + "\" />\r\n</config>\r\n</serverconfig>\r\n");
    WriteFileBytes(scope.File(), original);
    CapturedDebugOutput output;
    // Site's expected reading is its own text, unless firstReadsAs gives the UTF-8 that the parser
    // turns the file's value into.
    std::map<std::string, std::string> stored{{"Site", file.firstReadsAs ? file.firstReadsAs : file.values[0]}};
    for (size_t save = 0; save < file.values.size(); ++save) {
        const std::string name = "Name" + std::to_string(save);
        // ASSERT stops the test at the first unexpected status, so later reads are not checked
        // against a state that was never reached.
        ASSERT_EQ(SetServerConfigValue(name, file.values[save]), file.refusal ? kWriteFailed : kSuccess);
        if (!file.refusal)
            stored[name] = file.values[save];
        for (const auto& [oid, value] : stored) {
            std::string read;
            GetServerConfigString(oid, nullptr, read);
            EXPECT_EQ(read, value) << "after save " << save + 1 << ", item " << oid;
        }
    }

    const std::string bytes = ReadFileBytes(scope.File());
    if (file.refusal) {
        EXPECT_EQ(bytes, original);
        // Three values mean three refused saves and so three log lines.
        EXPECT_EQ(output.LinesWith("SERVERCONFIG.xml not written: " + scope.File() + file.refusal), file.values.size())
            << output.Text();
        return;
    }
    // The declaration after the saves must name declaredAfter, spelled in the file's final
    // encoding.
    EXPECT_NE(bytes.find(file.spellAfter("encoding=\"" + std::string(file.declaredAfter) + "\"")), std::string::npos);
    for (const std::string& value : file.values)
        EXPECT_NE(bytes.find(file.spellAfter("value=\"" + value + "\"")), std::string::npos) << value;
}

// The name generator gives each case its name field as its test name.
INSTANTIATE_TEST_SUITE_P(Encodings, EncodedServerConfig,
    testing::Values(
        ENCODED_FILE{"Latin1", "ISO-8859-1", InLatin1, "", {"caf\u00e9", "Z\u00fcrich \u00d8", "\u00bd \u00ff"},
            "ISO-8859-1", InLatin1},
        ENCODED_FILE{"Utf8", "UTF-8", InUtf8, "", {"caf\u00e9", "\u6771\u4eac \u20ac", "\U0001D11E clef"}, "UTF-8",
            InUtf8},
        ENCODED_FILE{"Utf16", "UTF-16", Utf16Le, "\xFF\xFE", {"caf\u00e9", "\u6771\u4eac \u20ac", "\U0001D11E clef"},
            "UTF-16", Utf16Le},
        // Latin-1 cannot carry the euro sign: the file turns UTF-8 and says so.
        ENCODED_FILE{"Latin1GivenAnEuroSign", "ISO-8859-1", InLatin1, "", {"caf\u00e9", "5 \u20ac", "Z\u00fcrich"},
            "UTF-8", InUtf8},
        // US-ASCII is read as the subset of UTF-8 it is, and the declaration says UTF-8 once a value needs it.
        ENCODED_FILE{"UsAsciiGivenAnAccent", "US-ASCII", InUtf8, "", {"plain", "more", "caf\u00e9"}, "UTF-8", InUtf8},
        // What an editor leaves that saves "UTF-8 with BOM": the mark decides, and the declaration is made to agree.
        ENCODED_FILE{"Utf8MarkDeclaredLatin1", "ISO-8859-1", InUtf8, "\xEF\xBB\xBF",
            {"caf\u00e9", "Z\u00fcrich \u00d8", "5 \u20ac"}, "UTF-8", InUtf8},
        ENCODED_FILE{"Utf16MarkDeclaredUtf8", "UTF-8", Utf16Le, "\xFF\xFE", {"caf\u00e9", "\u6771\u4eac", "5 \u20ac"},
            "UTF-16", Utf16Le},
        ENCODED_FILE{"Windows1252", "windows-1252", InWindows1252, "",
            {"caf\u00e9 5 \u20ac", "\u201equoted\u201c", "\u0152uvre \u2030 \u00ff"}, "windows-1252", InWindows1252},
        ENCODED_FILE{"Windows1252GivenCjk", "windows-1252", InWindows1252, "",
            {"caf\u00e9 \u20ac", "\u6771\u4eac", "Z\u00fcrich"}, "UTF-8", InUtf8},
        // Files read as UTF-8 that they are not, and a value that no text can carry, are never saved over.
        ENCODED_FILE{"Gb2312", "GB2312", InGb2312, "", {"\u5317\u4eac", "caf\u00e9", "5 \u20ac"}, "GB2312", InGb2312,
            " declares the encoding \"GB2312\", which cannot be read", "\xB1\xB1\xBE\xA9"},
        ENCODED_FILE{"Utf16LoneSurrogate", "UTF-16", InUtf16WithLoneSurrogates, "\xFF\xFE",
            {"half \uFFFD pair", "\u6771\u4eac", "caf\u00e9"}, "UTF-16", InUtf16WithLoneSurrogates,
            " holds a lone UTF-16 surrogate"},
        // Character references that pugixml reads into text that UTF-16 cannot carry, and a UTF-32 unit that it drops
        // when it writes: a save would change them, and the first two would keep every later save out.
        ENCODED_FILE{"Utf16ReferenceToALoneSurrogate", "UTF-16", Utf16Le, "\xFF\xFE",
            {"&#xD800;X", "\u6771\u4eac", "caf\u00e9"}, "UTF-16", Utf16Le, kSiteValueNotKept, "\xED\xA0\x80X"},
        ENCODED_FILE{"Utf16ReferencePast10FFFF", "UTF-16", Utf16Le, "\xFF\xFE", {"&#x110000;", "caf\u00e9", "5 \u20ac"},
            "UTF-16", Utf16Le, kSiteValueNotKept, "\xF4\x90\x80\x80"},
        ENCODED_FILE{"Utf16ReferencesToBothHalvesOfAPair", "UTF-16", Utf16Le, "\xFF\xFE",
            {"&#xD834;&#xDD1E;", "\U0001D11E clef", "caf\u00e9"}, "UTF-16", Utf16Le, kSiteValueNotKept,
            "\xED\xA0\xB4\xED\xB4\x9E"},
        ENCODED_FILE{"Utf32UnitPast10FFFF", "UTF-32", InUtf32WithUnitsPast10FFFF, std::string("\xFF\xFE\0\0", 4),
            {"a\uFFFDb", "\u6771\u4eac", "\U0001D11E clef"}, "UTF-32", InUtf32WithUnitsPast10FFFF, kSiteValueNotKept,
            "a\xF8\x80\x80\x80" "b"}),
    [](const testing::TestParamInfo<ENCODED_FILE>& info) { return std::string(info.param.name); });

// A carriage return written as a reference in element text would be written as it is and read back as a line feed.
TEST_F(ServerConfigTest, WhenElementTextHoldsACarriageReturn_ThenASaveIsRefusedAndTheFileStays)
{
    // The reference in element text parses to a carriage return that a save could not keep.
    const std::string original = "<serverconfig><config><item oid=\"SERVERIP\"><serverip><item>0.0.0.0:8989&#13;</item>"
                                 "</serverip></item></config></serverconfig>";
    WriteFileBytes(scope.File(), original);
    CapturedDebugOutput output;

    // One save is attempted, so exactly one log line is expected below.
    EXPECT_EQ(SetServerConfigValue("A", "1"), kWriteFailed);

    EXPECT_EQ(ReadFileBytes(scope.File()), original);
    EXPECT_EQ(output.LinesWith("SERVERCONFIG.xml not written: " + scope.File() +
                               " cannot be saved without changing the content of element \"item\""),
        1u)
        << output.Text();
}

// pugixml takes a Latin-1 declaration only at the very first byte; one after a line break is Latin-1 all the same.
TEST_F(ServerConfigTest, WhenALatin1DeclarationDoesNotStandFirst_ThenTheFileIsStillReadAndWrittenAsLatin1)
{
    // The file opens with a line break, so the declaration is not at the first byte.
    WriteFileBytes(scope.File(), "\r\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<serverconfig><config>"
                                 "<item oid=\"Site\" value=\"caf\xE9\" /></config></serverconfig>\r\n");
    // The added value fits Latin-1, so the file can stay Latin-1.
    ASSERT_EQ(SetServerConfigValue("City", "Z\u00fcrich"), kSuccess);

    std::string site;
    GetServerConfigString("Site", nullptr, site);
    // The old value must still read as the accented word, which shows that the file was read as
    // Latin-1.
    EXPECT_EQ(site, "caf\u00e9");
    const std::string bytes = ReadFileBytes(scope.File());
    // Both values must appear in their one-byte spellings, so the save wrote Latin-1 rather than
    // UTF-8.
    EXPECT_NE(bytes.find("value=\"caf\xE9\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("value=\"Z\xFCrich\""), std::string::npos) << bytes;
}

} // namespace
