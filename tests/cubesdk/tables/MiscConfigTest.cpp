/*
 * Tests how SetMiscConfig applies records of oid/value items to both the SDK configuration file
 * and the option table. SetUp writes kConfig to disk and loads it, so every test starts with
 * SysDelayAfterOpenWnd 10 and SendCmdDelay 1 in the file and in SdkOption alike. A successful
 * write turns the file into the fully attributed form that Rewritten spells out, while failures
 * leave the file and the table as they were. The last two tests cover BuildXmlParamText's
 * serialisation and ApplyOpticsModeNames.
 */
#include "SdkFolderTest.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/MiscConfig.h"
#include "cubesdk/tables/OpticsModeNames.h"

#include <sys/stat.h>

namespace {

// The Timing group refers to SendCmdDelay and the radiogroup is empty. The rewritten file must
// carry both through, which Rewritten's tail checks.
const std::string kConfig =
    "<?xml version=\"1.0\"?>\n<LCDSDKConfig>\n  <param>\n"
    "    <item oid=\"SysDelayAfterOpenWnd\" value=\"10\" type=\"int\"><min>1</min></item>\n"
    "    <item oid=\"SendCmdDelay\" value=\"1\"/>\n  </param>\n"
    "  <group><item oid=\"Timing\" associate=\"true\"><list><item oid=\"SendCmdDelay\" autoset=\"true\"/></list>"
    "</item></group>\n  <radiogroup/>\n</LCDSDKConfig>\n";

// Status 0 of the SDK module is what every accepted call returns, including calls that change
// nothing.
constexpr RESULT_STATUS kMiscConfigDone(MODULE_CUBESDK, 0);
// Returned when the file is missing or cannot be rewritten.
constexpr RESULT_STATUS kNoConfig(MODULE_CUBESDK, CUBESDK_NO_SDK_CONFIG);

std::string Records(const std::string& items)
{
    // SetMiscConfig reads its items from inside this single record.
    return "<VResource><record>" + items + "</record></VResource>";
}

// The configuration file as SetMiscConfig writes it back, with the two parameters' values.
std::string Rewritten(const std::string& delayAfterOpen, const std::string& sendDelay)
{
    return "<?xml version=\"1.0\"?><VResource version=\"1\"><param>"
           "<item index=\"\" oid=\"SysDelayAfterOpenWnd\" name=\"\" supportrelatedgroup=\"true\" type=\"int\" value=\"" +
           delayAfterOpen +
           "\" ui=\"\"><desc oid=\"\" name=\"\"/><showwarntips>false</showwarntips><delaytime>0</delaytime>"
           "<relateditems/><relatedcommands/><min>1</min><option/></item>"
           "<item index=\"\" oid=\"SendCmdDelay\" name=\"\" supportrelatedgroup=\"true\" type=\"\" value=\"" +
           sendDelay +
           "\" ui=\"\"><desc oid=\"\" name=\"\"/><showwarntips>false</showwarntips><delaytime>0</delaytime>"
           "<relateditems/><relatedcommands/><option/></item></param>"
           "<group><item index=\"\" oid=\"Timing\" name=\"\" associate=\"true\"><desc oid=\"\" name=\"\"/>"
           "<list><item oid=\"SendCmdDelay\" autoset=\"true\"/></list></item></group><radiogroup/></VResource>";
}

class MiscConfigTest : public SdkFolderTest {
protected:
    void SetUp() override
    {
        SdkFolderTest::SetUp();
        WriteFileBytes(SdkFile("LCDSDKConfig.xml"), kConfig);
        // The table is loaded from the same text that was written to disk, so file and table agree
        // before each test.
        LoadMiscConfig(kConfig);
    }

    std::string File() const { return ReadFileBytes(SdkFile("LCDSDKConfig.xml")); }
};

TEST_F(MiscConfigTest, TheLastValueOfAParamReachesFileAndTable)
{
    // Two items for one oid: the later value 7 replaces both the table entry and the file value,
    // and 5 is never kept.
    const std::string input = Records("<item oid=\"SysDelayAfterOpenWnd\" value=\"5\"/>"
                                      "<item oid=\"SysDelayAfterOpenWnd\" value=\"7\"/>");
    EXPECT_EQ(SetMiscConfig(input), kMiscConfigDone);
    EXPECT_EQ(SdkOption("SysDelayAfterOpenWnd"), "7");
    EXPECT_EQ(SdkOption("SendCmdDelay"), "1");
    EXPECT_EQ(File(), Rewritten("7", "1"));
}

TEST_F(MiscConfigTest, AnOidWithoutParamRewritesTheSameContent)
{
    // An unknown oid still produces a rewrite, in the normalised form with the old values 10 and
    // 1. It adds no option to the table.
    EXPECT_EQ(SetMiscConfig(Records("<item oid=\"NoSuchParam\" value=\"9\"/>")), kMiscConfigDone);
    EXPECT_EQ(File(), Rewritten("10", "1"));
    EXPECT_FALSE(SdkOption("NoSuchParam"));
}

TEST_F(MiscConfigTest, NothingIsWrittenWithoutItemsOrWithoutAFile)
{
    // A missing record, an empty record and text that is not XML all count as success, yet the
    // file stays byte for byte as kConfig.
    for (const std::string& input : {std::string("<VResource/>"), Records(""), std::string("no xml")}) {
        EXPECT_EQ(SetMiscConfig(input), kMiscConfigDone) << input;
        EXPECT_EQ(File(), kConfig) << input;
    }

    // Without the file, the call reports kNoConfig, does not create the file, and leaves the
    // table's value 1 in place of the requested 4.
    std::filesystem::remove(SdkFile("LCDSDKConfig.xml"));
    EXPECT_EQ(SetMiscConfig(Records("<item oid=\"SendCmdDelay\" value=\"4\"/>")), kNoConfig);
    EXPECT_FALSE(std::filesystem::exists(SdkFile("LCDSDKConfig.xml")));
    EXPECT_EQ(SdkOption("SendCmdDelay"), "1");
}

TEST_F(MiscConfigTest, AFileThatCannotBeRewrittenKeepsFileAndTable)
{
    // With the file read-only the write fails. The table change is then dropped too, so table and
    // file stay in step.
    ASSERT_EQ(chmod(SdkFile("LCDSDKConfig.xml").c_str(), 0444), 0);
    EXPECT_EQ(SetMiscConfig(Records("<item oid=\"SendCmdDelay\" value=\"4\"/>")), kNoConfig);
    EXPECT_EQ(SdkOption("SendCmdDelay"), "1");
    EXPECT_EQ(File(), kConfig);
}

TEST(XmlParamText, ListsComeInTheirOrderAndEmptyLimitsAreLeftOut)
{
    std::string text;
    // Empty inputs still yield the three sections, each as an empty element.
    EXPECT_TRUE(BuildXmlParamText({}, {}, text, {}));
    EXPECT_EQ(text, "<XmlParam version=\"1\"><param/><group/><radiogroup/></XmlParam>");

    PROPERTY_ITEM item;
    item.oid = "Gain";
    // Only max is set. It appears as a <max> element, while empty limits such as min produce no
    // element at all.
    item.max = "9";
    PROPERTY_GROUP group;
    group.oid = "Empty";
    std::vector<PROPERTY_GROUP> groups{group};
    std::vector<PROPERTY_RADIOGROUP> radiogroups(1);
    const std::vector<PROPERTY_ITEM> items{item};
    // Groups and radiogroups are moved in and the test expects both to be empty afterwards. The
    // items are taken as a const vector and keep their one entry.
    BuildXmlParamText(std::move(groups), std::move(radiogroups), text, items);
    EXPECT_EQ(text,
        "<XmlParam version=\"1\"><param><item index=\"\" oid=\"Gain\" name=\"\" supportrelatedgroup=\"true\" "
        "type=\"\" value=\"\" ui=\"\"><desc oid=\"\" name=\"\"/><showwarntips>false</showwarntips>"
        "<delaytime>0</delaytime><relateditems/><relatedcommands/><max>9</max><option/></item></param>"
        "<group><item index=\"\" oid=\"Empty\" name=\"\" associate=\"false\"><desc oid=\"\" name=\"\"/><list/></item>"
        "</group><radiogroup><item index=\"\" oid=\"\" name=\"\" supportrelatedgroup=\"true\" value=\"\">"
        "<desc oid=\"\" name=\"\"/><showwarntips>false</showwarntips><delaytime>0</delaytime><relateditems/>"
        "<relatedcommands/><list/></item></radiogroup></XmlParam>");
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(radiogroups.empty());
    EXPECT_EQ(items.size(), 1u);
}

TEST(OpticsModeNames, CustomModesTakeTheFirstValueOfTheirOwnAnswer)
{
    PROPERTY_ITEM item;
    item.oid = "OpticsModeSwitch";
    // The options are in mixed order and include Custom1, Custom10 and Custom11. This checks that
    // answers are matched to their own mode rather than to a name sharing a prefix.
    item.options = {{"OpticsMode.Custom3", "Custom 3"}, {"OpticsMode.Custom10", "Custom 10"},
        {"OpticsMode.Custom1", "Custom 1"}, {"OpticsMode.Custom2", "Custom 2"}, {"OpticsMode.Custom4", "Custom 4"},
        {"OpticsMode.Custom5", "Custom 5"}, {"OpticsMode.Standard", "Standard"}, {"OpticsMode.Custom11", "Custom 11"}};
    // The answers cover several cases: two records for Custom3, an empty value for Custom2, no
    // values for Custom4, none at all for Custom5, and answers for Standard and Custom11.
    const std::vector<CUBE_VALUE_RECORD> answers = {
        {"OpticsModeNameGet_Custom3", {{"00-00", "Cinema"}, {"00-01", "Other"}}},
        {"OpticsModeNameGet_Custom3", {{"00-00", "Second record"}}},
        {"OpticsModeNameGet_Custom1", {{"00-00", "Bright"}}},
        {"OpticsModeNameGet_Custom10", {{"00-00", "Night"}}},
        {"OpticsModeNameGet_Custom2", {{"00-00", ""}}},
        {"OpticsModeNameGet_Custom4", {}},
        {"OpticsModeNameGet_Custom11", {{"00-00", "Beyond"}}},
        {"OpticsModeNameGet_Standard", {{"00-00", "Plain"}}},
    };
    ApplyOpticsModeNames(item, answers);
    // Worked through: Custom3 takes "Cinema", the first value of its first record, giving
    // "3-Cinema". Custom2's empty value still renames it to "2-". Custom4, which has no values,
    // and Custom5, which has no answer, keep their names. Standard and Custom11 keep theirs
    // despite having answers. The options keep their original order.
    const std::vector<std::string> expected = {"3-Cinema", "10-Night", "1-Bright", "2-", "Custom 4", "Custom 5", "Standard",
        "Custom 11"};
    ASSERT_EQ(item.options.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(item.options[i].name, expected[i]) << item.options[i].oid;
}

} // namespace
