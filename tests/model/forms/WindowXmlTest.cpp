/*
 * Checks how window creation parameters and base window records are written to and read from XML
 * items. SampleParam fills one parameter that the tests reuse. The writer tests compare the whole
 * document text, and the round-trip tests feed SaveCreateWndParam output back through
 * LoadCreateWndParam. The expected texts show that the window type travels as a name in an
 * attribute and negative numbers are written in their unsigned form. The creation form puts the
 * rectangle fields straight under the item, while the base window form wraps them in wndrect.
 */
#include "model/forms/WindowXml.h"
#include "model/vocabulary/ResourceTypes.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Builds a parameter with one road whose source has channel -1, so the unsigned form of that
// channel shows up in the written text.
INNER_CREATE_WND_PARAM SampleParam()
{
    INNER_CREATE_WND_PARAM param;
    param.index = 2;
    param.type = 2; // WT_DSP
    param.wndrect = {-10, 20, 640, 480};
    param.groupid = "g1";
    param.spathroad.emplace_back().src = {"KOLM_SIGNAL.s1", RT_SIGNAL, -1, 0, ""};
    param.WallDesktopmode = 5;
    param.enable_mark = true;
    // The engine's own fields do not travel.
    param.paramfile = "file";
    param.wndid = 12;
    return param;
}

} // namespace

// The style is never set here, so the text shows the unset value 2147483648. The channel -1
// appears as 4294967295 and the zero channel output as UNKNOWN, and neither paramfile nor wndid is
// written.
TEST(WindowXml, CreationParameterWritesItsFieldsInOrderWithTheRectangleDirectlyUnderTheItem)
{
    const std::string text = WriteItemDocument(SampleParam(), SaveCreateWndParam);
    EXPECT_EQ(text, "<VResource version=\"1\"><item type=\"WT_DSP\" index=\"2\"><style>2147483648</style>"
                    "<groupid>g1</groupid><left>-10</left><top>20</top><width>640</width><height>480</height>"
                    "<spathroad><item><src type=\"KOLM_SIGNAL\" oid=\"KOLM_SIGNAL.s1\" model=\"\"><channeloutput>"
                    "UNKNOWN</channeloutput><channel>4294967295</channel></src></item></spathroad>"
                    "<WallDesktopmode>5</WallDesktopmode><enable-mark>1</enable-mark></item></VResource>");
}

TEST(WindowXml, CreationParameterRoundTripsItsRequestPart)
{
    INNER_CREATE_WND_PARAM param = SampleParam();
    param.style = 0x21;
    // paramfile and wndid come back at their defaults because the writer leaves them out, as the
    // first test's text shows.
    const INNER_CREATE_WND_PARAM back = RoundTripItem(param, SaveCreateWndParam, LoadCreateWndParam);
    EXPECT_EQ(back.index, 2);
    EXPECT_EQ(back.type, 2);
    EXPECT_EQ(back.wndrect, param.wndrect);
    EXPECT_EQ(back.style, 0x21);
    EXPECT_EQ(back.groupid, "g1");
    EXPECT_EQ(back.spathroad, param.spathroad);
    EXPECT_EQ(back.WallDesktopmode, 5u);
    EXPECT_TRUE(back.enable_mark);
    EXPECT_TRUE(back.paramfile.empty());
    EXPECT_EQ(back.wndid, -1);

    const INNER_CREATE_WND_PARAM unset = RoundTripItem(INNER_CREATE_WND_PARAM{}, SaveCreateWndParam, LoadCreateWndParam);
    EXPECT_EQ(static_cast<unsigned>(unset.style), 0x80000000u) << "the unset style survives the unsigned form";
}

TEST(WindowXml, CreationParameterReadsIndexAndMarkByTheirOwnRules)
{
    struct Case {
        const char* item;
        int index;
        std::optional<bool> mark; // empty: the flag stays as it was
    };
    // The index is read as a number that may be hex or negative, and it falls back to 0 when
    // missing or unreadable, even over the earlier 99. The mark is set only by the texts 1 and 0,
    // so true or 2 leave it alone.
    const Case cases[] = {
        {"<item/>", 0, std::nullopt},
        {"<item index=\"0x0A\"><enable-mark>1</enable-mark></item>", 10, true},
        {"<item index=\"-1\"><enable-mark>0</enable-mark></item>", -1, false},
        {"<item index=\"7\"><enable-mark>true</enable-mark></item>", 7, std::nullopt},
        {"<item index=\"x\"><enable-mark>2</enable-mark></item>", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // Running each case from both starting flags shows that a case left the flag untouched,
        // rather than writing a value that happens to match.
        for (const bool before : {false, true}) {
            CREATE_WND_PARAM param;
            param.index = 99;
            param.enable_mark = before;
            CXmlArchive reader;
            ReadItemDocument(reader, std::string("<r>") + c.item + "</r>", param, LoadCreateWndParam);
            EXPECT_EQ(param.index, c.index) << c.item;
            EXPECT_EQ(param.enable_mark, c.mark.value_or(before)) << c.item;
            // No case has a type attribute, so type must read 0.
            EXPECT_EQ(param.type, 0) << c.item;
        }
    }
}

TEST(WindowXml, PerWallListsRoundTripInARecordList)
{
    // The second wall has no windows, so its item is written with an empty window element and
    // reads back as an empty list.
    std::list<WALL_WND_PARAM_LIST> walls(2);
    walls.front().first = "KOLM_VWALL.w1";
    walls.front().second = {SampleParam(), SampleParam()};
    walls.front().second.back().index = 3;
    walls.back().first = "PREVIEW_ID";

    CXmlArchive writer("request");
    writer.SerializeChildItemList(MakeXmlNvp("record", walls), SaveWallWndParamList);
    const std::string text = writer.ToString();
    // rfind from position 0 only matches at the very start, so this checks that the text begins
    // with the request root and the first wall's first window.
    EXPECT_EQ(text.rfind("<request version=\"1\"><record><item oid=\"KOLM_VWALL.w1\"><window><item type=\"WT_DSP\"", 0), 0u)
        << text;
    EXPECT_NE(text.find("<item oid=\"PREVIEW_ID\"><window/></item>"), std::string::npos) << text;

    CXmlArchive reader;
    LoadXmlArchiveText(text, reader);
    std::list<WALL_WND_PARAM_LIST> back;
    reader.SerializeChildItemList(MakeXmlNvp("record", back), LoadWallWndParamList);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.front().first, "KOLM_VWALL.w1");
    ASSERT_EQ(back.front().second.size(), 2u);
    EXPECT_EQ(back.front().second.front().index, 2);
    EXPECT_EQ(back.front().second.back().index, 3);
    EXPECT_EQ(back.front().second.back().spathroad, SampleParam().spathroad);
    EXPECT_EQ(back.back().first, "PREVIEW_ID");
    EXPECT_TRUE(back.back().second.empty());
}

// Type 1 is written as WT_LSP. Unlike the creation form there is no index, style or mark, the
// empty groupid still gets an element, and the largest unsigned desktop mode is written unchanged.
TEST(WindowXml, BaseWindowWritesTypeTextsRectangleRoadsAndDesktopMode)
{
    ZOLT_BASE_WINDOW window;
    window.type = 1;
    window.paramfile = "p.xml";
    window.wndrect = {0, 0, 100, 50};
    window.WallDesktopmode = 4294967295u;
    EXPECT_EQ(WriteItemDocument(window, SaveBaseWindow),
        "<VResource version=\"1\"><item type=\"WT_LSP\"><paramfile>p.xml</paramfile><groupid></groupid><wndrect><left>0</left>"
        "<top>0</top><width>100</width><height>50</height></wndrect><spathroad/>"
        "<WallDesktopmode>4294967295</WallDesktopmode></item></VResource>");
}
