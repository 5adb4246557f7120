/*
 * Tests how user log records turn their details into a detail file and an SQL text literal. A
 * reply log's detail is the text of its payload stream. A wall-results log builds a response
 * document from its status and the window results of each wall. WriteDetail replaces an existing
 * file and writes no file when the detail is empty. QuotedDetail wraps the text in single quotes
 * and doubles each inner quote.
 */
#include "core/logs/UserLog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs QuotedDetail into a string stream and answers what it wrote.
std::string Quoted(const INNER_USERLOG& log)
{
    std::ostringstream sql;
    log.QuotedDetail(sql);
    return sql.str();
}

USERLOG_REPLY ReplyLog(const std::string& text)
{
    USERLOG_REPLY log;
    log.payload = std::make_shared<std::ostringstream>();
    *log.payload << text;
    return log;
}

} // namespace

TEST(UserLog, AReplyDetailReplacesTheFileAndAnEmptyOneWritesNothing)
{
    TempDir folder;
    const std::string file = folder.File("detail.xml");
    WriteFileBytes(file, "an older and longer detail");

    ReplyLog("<response version=\"1\"/>").WriteDetail(file);
    EXPECT_EQ(ReadFileBytes(file), "<response version=\"1\"/>");

    // An empty payload leaves the earlier file as it was, and default-constructed logs create no
    // file at all.
    ReplyLog("").WriteDetail(file);
    EXPECT_EQ(ReadFileBytes(file), "<response version=\"1\"/>");
    USERLOG_REPLY{}.WriteDetail(folder.File("none.xml"));
    INNER_USERLOG{}.WriteDetail(folder.File("none.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.xml")));
}

TEST(UserLog, QuotedDetailIsASqlTextLiteral)
{
    EXPECT_EQ(Quoted(ReplyLog("it's")), "'it''s'");
    // The leading quote is doubled, so the three quotes at the start are the opening quote plus
    // the escaped one.
    EXPECT_EQ(Quoted(ReplyLog("'; DROP TABLE x; --")), "'''; DROP TABLE x; --'");
    EXPECT_EQ(Quoted(ReplyLog("")), "''");
    EXPECT_EQ(Quoted(INNER_USERLOG{}), "''");
}

TEST(UserLog, WallResultsDetailIsTheResponseDocumentWithOneItemPerWall)
{
    USERLOG_WALL_RESULTS log;
    log.status = RESULT_STATUS(MODULE_SERVER, 1);
    WALL_WND_STATUSTREE_RESULT& wall = log.payload.emplace_back();
    wall.oid = "KOLM_VWALL.1";
    wall.status = RESULT_STATUS(MODULE_SERVER, 1);
    auto& window = wall.window.emplace_back(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>());
    window->handle = 7;
    window->status = RESULT_STATUS(MODULE_SERVER, 0x1016);
    // In the expected text, the item's type attribute is KOLM_PREVIEW, the oid's text before the
    // dot. The empty last member gives an empty subroutine element.
    window->statustree.push_back({"OpenWindow", "", RESULT_STATUS(MODULE_SERVER, 0x1016), "KOLM_PREVIEW.2", 0x1008, {}});

    TempDir folder;
    log.WriteDetail(folder.File("detail.xml"));
    const std::string expected = "<response version=\"1\"><status>281479271677953</status><record><item "
                                 "oid=\"KOLM_VWALL.1\" status=\"281479271677953\"><window><item handle=\"7\" "
                                 "status=\"281479271682070\"><statustree><item type=\"KOLM_PREVIEW\"><action>"
                                 "OpenWindow</action><status>281479271682070</status><oid>KOLM_PREVIEW.2</oid>"
                                 "<subroutine/></item></statustree></item></window></item></record></response>";
    EXPECT_EQ(ReadFileBytes(folder.File("detail.xml")), expected);
    // The document contains double quotes but no single quotes, so the literal is the document
    // unchanged between single quotes.
    EXPECT_EQ(Quoted(log), "'" + expected + "'");
}
