/*
 * Checks how the processor parts of a moving window are handled. MoveAndOpen runs
 * MoveProcessorWindowParts and then OpenProcessorWindowParts; together they close the window on a
 * processor it leaves, move it on one it stays on and open it on one it arrives at. Rectangles
 * sent to a processor are made relative to the wall area that processor shows, and the
 * expectations put each wall cell at 100 by 100. The journal is cleared after the wall is set up,
 * so it holds only the move's calls.
 */
#include "wall/stages/ProcessorPartMoves.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/ScriptedParamLookup.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/Wall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kBexA = "KOLM_PROCESSOR.BA";
const std::string kBexB = "KOLM_PROCESSOR.BB";
const SPATH_ENDPOINT kOutput = MakeEndpoint("out", RT_BHPROCDISPLAY, 0);

// A road from the signal through the processor's input 3 to its output 4.
SPATH_ROAD Through(const std::string& processor, int signalType = 17)
{
    // The signal type is 17 by default; 8 is used for the command-link window.
    return MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0, signalType), kOutput,
                         {MakeTypedHop(processor, RT_PROCESSOR, 3, 4, signalType)});
}

// A wall of two rows and four columns: processor QA shows columns 0 and 1 of the first row, QB columns 2 and 3;
// QC has no area; the Bex processors BA and BB show the first two cells of the second row.
class ProcessorPartMovesTest : public ::testing::Test {
protected:
    ProcessorPartMovesTest()
    {
        for (const char* oid : {"QA", "QB", "QC"})
            bed_.Put(MakeProcessor(oid, "Velmora Quil", 1, 2));
        for (const std::string& oid : {kBexA, kBexB})
            bed_.Put(MakeProcessor(oid, "Velmora Bex5000", 1, 1));
        auto resource = MakeWallResource("w1", 2, 4);
        resource->pro = {{"QA", {0, 0}, {1, 0}, {}}, {"QB", {2, 0}, {3, 0}, {}}, {kBexA, {0, 1}, {0, 1}, {}},
                         {kBexB, {1, 1}, {1, 1}, {}}};
        wall_ = bed_.SetUpWall(resource);
        // Drops the calls made while setting up the wall.
        journal_.clear();
    }

    std::unique_ptr<MOVE_ZOLT_WINDOW_SCOPED> Move(int type, std::list<SPATH_ROAD> oldRoads, std::list<SPATH_ROAD> newRoads,
                                                  WND_RECT newRect)
    {
        WINDOW_PTR window = MakeWindow(1);
        window->type = type;
        window->style = 0x21;
        // Handle 10005 and style 0x21 are what the journal lines expect.
        window->devhandle = 10005;
        window->spathroad = std::move(oldRoads);
        auto move = std::make_unique<MOVE_ZOLT_WINDOW_SCOPED>(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>(),
                                                              std::move(window), nullptr);
        move->newRoads = std::move(newRoads);
        move->newRect = newRect;
        return move;
    }

    void MoveAndOpen(MOVE_ZOLT_WINDOW_SCOPED& move, const std::set<std::string>& skipped = {})
    {
        MoveProcessorWindowParts(skipped, move, *wall_, true);
        OpenProcessorWindowParts(*wall_, move);
    }

    CWallTestBed bed_;
    CALL_JOURNAL& journal_ = bed_.fakes.journal;
    std::unique_ptr<CWall> wall_;
};

TEST_F(ProcessorPartMovesTest, AWindowLeavingItsProcessorIsClosedThereAndOpenedOnTheNewOne)
{
    // QB's area starts at column 2, which is x 200, so x 250 is sent as 50.
    auto move = Move(WT_DSP, {Through("QA")}, {Through("QB")}, {250, 10, 100, 50});

    MoveAndOpen(*move);

    // There is one close and one open, and each leaves one status-tree entry.
    ASSERT_EQ(journal_.size(), 2u);
    EXPECT_EQ(journal_[0], "CloseWindow QA 10005");
    EXPECT_THAT(journal_[1], HasSubstr("OpenWindow QB 50,10,100,50 0x21 10005 2 "));
    EXPECT_EQ(move->oldProcessorNames, (std::set<std::string>{"QA"}));
    EXPECT_EQ(move->newProcessorNames, (std::set<std::string>{"QB"}));
    EXPECT_EQ(move->statusTree->status, RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(move->statusTree->statustree.size(), 2u);
}

TEST_F(ProcessorPartMovesTest, AWindowStayingOnItsProcessorMovesRelativeToItsOutput)
{
    for (const bool skipped : {false, true}) {
        journal_.clear();
        auto move = Move(WT_DSP, {Through("QB")}, {Through("QB")}, {230, 20, 100, 50});

        // When QB is skipped nothing is sent; otherwise the move goes to QB at x 230 - 200 = 30.
        MoveAndOpen(*move, skipped ? std::set<std::string>{"QB"} : std::set<std::string>{});

        if (skipped)
            EXPECT_TRUE(journal_.empty());
        else
            EXPECT_THAT(journal_, ElementsAre(HasSubstr("MoveWindow QB 10005 30,20,100,50 0x21 2 ")));
    }
}

TEST_F(ProcessorPartMovesTest, ACommandLinkWindowWithoutSourcesNamesItsKindAndCommandOnTheNewProcessor)
{
    auto move = Move(WT_DVP, {Through("QA", 8)}, {Through("QB", 8)}, {200, 0, 100, 100});
    // styletext becomes the command in the new part's signal text.
    move->window->styletext = "x";

    MoveAndOpen(*move);

    ASSERT_EQ(journal_.size(), 2u);
    // The field after the handle is 6 here and 2 for the WT_DSP windows.
    EXPECT_THAT(journal_[1], HasSubstr("OpenWindow QB 0,0,100,100 0x21 10005 6 "));
    EXPECT_THAT(journal_[1], HasSubstr("signal={command=x,};"));
    EXPECT_THAT(journal_[1], HasSubstr("type=VLINK;"));
}

TEST_F(ProcessorPartMovesTest, AnOutputTheWallDoesNotListIsNotMovedButOpenedWithAnEmptyRectangle)
{
    auto stays = Move(WT_DSP, {Through("QC")}, {Through("QC")}, {10, 10, 100, 100});
    // Only the move step runs, and QC has no area on the wall.
    MoveProcessorWindowParts({}, *stays, *wall_, true);

    EXPECT_TRUE(journal_.empty());
    // The part is marked not opened, and its one status-tree entry keeps the default status.
    EXPECT_TRUE(stays->processorParts.at("QC").notOpened);
    ASSERT_EQ(stays->statusTree->statustree.size(), 1u);
    EXPECT_EQ(stays->statusTree->statustree.front().status, RESULT_STATUS());

    auto arrives = Move(WT_DSP, {Through("QA")}, {Through("QC")}, {10, 10, 100, 100});
    MoveAndOpen(*arrives);

    ASSERT_EQ(journal_.size(), 2u);
    EXPECT_EQ(journal_[0], "CloseWindow QA 10005");
    // Arriving on QC, the window opens there with an empty rectangle.
    EXPECT_THAT(journal_[1], HasSubstr("OpenWindow QC 0,0,0,0 0x21 10005 2 "));
}

TEST_F(ProcessorPartMovesTest, TheDestinationsPairsWinOverATerminalsPairs)
{
    // One part on BA: a road ends there, and one goes on to BB, its terminal.
    const std::list<SPATH_ROAD> roads{
        MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0, 17), MakeEndpoint(kBexA, RT_PROCESSOR, 6, 17)),
        MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0, 17), MakeEndpoint(kBexB, RT_PROCESSOR, 0x30009, 17),
                      {MakeTypedHop(kBexA, RT_PROCESSOR, 4, 5, 17)})};
    // The old and new roads are the same, so the part on BA stays and is moved, together with BB,
    // where the second road ends.
    auto move = Move(WT_DSP, roads, roads, {10, 110, 50, 50});
    // The new part's lookups in order: the processor's parameters, the destination's pairs, the terminal's pairs.
    bed_.fakes.paramLookup->queuedAnswers = {{}, {{"url", "destination"}}, {{"url", "terminal"}, {"gain", "2"}}};

    // The answers are taken in queue order, so reordering the lookups would swap them.
    MoveProcessorWindowParts({}, *move, *wall_, true);

    const WND_PROCESSOR_PART& part = move->processorParts.at(kBexA);
    ASSERT_EQ(part.terminals.size(), 1u);
    // The part keeps the destination's url and takes nothing from the terminal's pairs.
    EXPECT_EQ(part.params.at("url"), "destination");
    EXPECT_EQ(part.params.count("gain"), 0u);
    ASSERT_EQ(journal_.size(), 2u);
    // BA shows column 0, row 1, so 10 - 0 and 110 - 100 give 10,10; BB shows column 1, so x
    // becomes 10 - 100 = -90, and BB is sent the destination's pairs.
    EXPECT_THAT(journal_[0], HasSubstr("MoveWindow " + kBexA + " 10005 10,10,50,50 "));
    EXPECT_THAT(journal_[1], HasSubstr("MoveWindow " + kBexB + " 10005 -90,10,50,50 "));
    EXPECT_THAT(journal_[1], HasSubstr("url=destination;"));
}

} // namespace
