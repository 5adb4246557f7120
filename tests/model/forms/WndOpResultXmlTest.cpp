/*
 * Checks the XML written for window operation results: index replies, replies that carry a status
 * tree, and per-wall lists of either kind. Node builds status tree entries for the nesting test.
 * AppendWindowStatusTree turns a creation parameter plus a status into a result that also carries
 * the window's form. The expected texts show that a zero index is left out, handle and status are
 * written unsigned, the resource type becomes a name, and a status node's note is never written.
 */
#include "model/forms/WndOpResultXml.h"
#include "model/vocabulary/ResourceTypes.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The note is filled with a marker text so a test can check that notes stay out of the output.
STATUS_NODE Node(const char* action, uint32_t code, const char* oid, int type)
{
    STATUS_NODE node;
    node.action = action;
    node.note = "not written";
    node.status = RESULT_STATUS(MODULE_SERVER, code);
    node.oid = oid;
    node.type = type;
    return node;
}

} // namespace

TEST(WndOpResultXml, IndexIsWrittenOnlyWhenNotZeroAndNumbersAreUnsigned)
{
    // An untouched result writes its handle as 4294967295 and its status as 18446744073709551615,
    // the all-ones values in 32 and 64 bits, and leaves index 0 out.
    WND_OPRESULT_INDEX fresh;
    EXPECT_EQ(WriteItemDocument(fresh, SaveWndOpResultIndex),
        "<VResource version=\"1\"><item handle=\"4294967295\" status=\"18446744073709551615\"/></VResource>");

    WND_OPRESULT_INDEX opened;
    opened.index = 4;
    opened.handle = 17;
    opened.status = RESULT_STATUS(MODULE_SERVER, 0);
    EXPECT_EQ(WriteItemDocument(opened, SaveWndOpResultIndex),
        "<VResource version=\"1\"><item index=\"4\" handle=\"17\" status=\"281479271677952\"/></VResource>");
}

TEST(WndOpResultXml, AResultWithoutWindowHasNoTypeAndAnEmptyStatusTree)
{
    WND_OPRESULT_WINDOW_STATUSTREE result;
    result.handle = 7;
    // 281479271690247 is exactly 0x3007 (12295) above the value 281479271677952 written for code 0
    // in the other tests.
    result.status = RESULT_STATUS(MODULE_SERVER, 0x3007);
    EXPECT_EQ(WriteItemDocument(result, SaveWndOpResultStatusTree),
        "<VResource version=\"1\"><item handle=\"7\" status=\"281479271690247\"><statustree/></item></VResource>");
}

TEST(WndOpResultXml, AResultWithItsWindowCarriesTheWindowFormOnTheSameItem)
{
    INNER_CREATE_WND_PARAM param;
    param.index = 1;
    param.type = 2;
    param.wndid = 5;
    param.wndrect = {1, 2, 3, 4};
    WND_STATUSTREE_LIST results;
    // The list holds pointers, so the front element is written through a dereference. The
    // parameter's wndid 5 becomes the result's handle and its type 2 becomes the name WT_DSP.
    AppendWindowStatusTree(param, RESULT_STATUS(MODULE_SERVER, 0), results);

    EXPECT_EQ(WriteItemDocument(*results.front(), SaveWndOpResultStatusTree),
        "<VResource version=\"1\"><item index=\"1\" handle=\"5\" status=\"281479271677952\" type=\"WT_DSP\">"
        "<paramfile></paramfile><groupid></groupid><wndrect><left>1</left><top>2</top><width>3</width><height>4</height></wndrect>"
        "<spathroad/><WallDesktopmode>0</WallDesktopmode><statustree/></item></VResource>");
}

TEST(WndOpResultXml, AStatusTreeThreeLevelsDeepNestsSubroutineLists)
{
    STATUS_NODE top = Node("OpenWindow", 0, "KOLM_VWALL.w1", RT_VWALL);
    STATUS_NODE middle = Node("SwitchMatrix", 0, "KOLM_MATRIX.m1", RT_MATRIX);
    middle.subroutine.push_back(Node("Send", 0x1001, "KOLM_MATRIX.m1", RT_MATRIX));
    top.subroutine.push_back(middle);
    top.subroutine.push_back(Node("OpenCube", 0, "KOLM_UNIT.u1", RT_UNIT));
    WND_OPRESULT_WINDOW_STATUSTREE result;
    result.statustree.push_back(top);

    // Each level writes its subroutine list inside its own item, and a leaf still gets an empty
    // subroutine element. The Send node's status 281479271682049 is 4097 (0x1001) above the code-0
    // value.
    const std::string text = WriteItemDocument(result, SaveWndOpResultStatusTree);
    const std::string expectedTree =
        "<statustree><item type=\"KOLM_VWALL\"><action>OpenWindow</action><status>281479271677952</status>"
        "<oid>KOLM_VWALL.w1</oid><subroutine>"
        "<item type=\"KOLM_MATRIX\"><action>SwitchMatrix</action><status>281479271677952</status>"
        "<oid>KOLM_MATRIX.m1</oid><subroutine>"
        "<item type=\"KOLM_MATRIX\"><action>Send</action><status>281479271682049</status>"
        "<oid>KOLM_MATRIX.m1</oid><subroutine/></item>"
        "</subroutine></item>"
        "<item type=\"KOLM_UNIT\"><action>OpenCube</action><status>281479271677952</status>"
        "<oid>KOLM_UNIT.u1</oid><subroutine/></item>"
        "</subroutine></item></statustree>";
    EXPECT_NE(text.find(expectedTree), std::string::npos) << text;
    EXPECT_EQ(text.find("not written"), std::string::npos);
}

TEST(WndOpResultXml, WallResultsListTheirWindowsInEitherForm)
{
    // The wall reply is a template over the window result type, so the same wall form writes index
    // replies here and status tree replies below.
    WALL_WND_OPRESULT<WND_OPRESULT_INDEX> reply;
    reply.oid = "KOLM_VWALL.w1";
    reply.status = RESULT_STATUS(MODULE_SERVER, 1);
    reply.window.resize(2);
    reply.window.back().index = 2;
    EXPECT_EQ(WriteItemDocument(reply, SaveWallWndOpResultIndex),
        "<VResource version=\"1\"><item oid=\"KOLM_VWALL.w1\" status=\"281479271677953\"><window>"
        "<item handle=\"4294967295\" status=\"18446744073709551615\"/>"
        "<item index=\"2\" handle=\"4294967295\" status=\"18446744073709551615\"/></window></item></VResource>");

    // A new wall log writes its own status as 0, while its one default window still writes the
    // all-ones handle and status.
    WALL_WND_STATUSTREE_RESULT log;
    log.oid = "PREVIEW_ID";
    log.window.push_back(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>());
    EXPECT_EQ(WriteItemDocument(log, SaveWallWndOpResultStatusTree),
        "<VResource version=\"1\"><item oid=\"PREVIEW_ID\" status=\"0\"><window>"
        "<item handle=\"4294967295\" status=\"18446744073709551615\"><statustree/></item></window></item></VResource>");
}
