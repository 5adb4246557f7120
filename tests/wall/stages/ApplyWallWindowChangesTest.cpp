/*
 * Tests the stage that carries a staged set of window changes onto the wall: new cube windows, new
 * processor windows, resourced windows, and early and late closes. CStagedChangeBed holds those
 * lists, runs Apply and records every call to the cube SDK, processors and controllers, together
 * with sleeps, posted message codes and the open and close results. The tests check the order of
 * batches and passes, when and how long the stage sleeps, what each window's result reports, and
 * how a failure is undone: a failed new window is closed and gives back its channels, a failed
 * close returns its window to the wall, and a resourced window whose processor fails stays.
 */
#include "wall/stages/ApplyWallWindowChanges.h"

#include "core/messages/MessageCodes.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/OfflineDebugScope.h"
#include "wall/support/StagedChangeBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/DeviceResults.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

using Bed = CStagedChangeBed;
constexpr RESULT_STATUS kOk(MODULE_SERVER, 0);
constexpr RESULT_STATUS kFailed(MODULE_SERVER, 1);
// The status that new windows on Bed::kP2 get in these tests, where only Bed::kP1 is given a
// processor status.
constexpr RESULT_STATUS kNoDriver(MODULE_SERVER, 0x1001);

// An existing processor window; the close entry of the staged change owns it.
WINDOW_PTR ProcessorWindow(int id, const std::string& processor, int matrixOutput)
{
    WINDOW_PTR window = MakeWindow(id);
    window->type = WT_DSP;
    window->devhandle = 10000 + id;
    window->spathroad = {Bed::ProcessorRoad(processor, matrixOutput)};
    return window;
}

std::string IdsOnWall(CWall& wall)
{
    return IdsOf(wall.Windows().Windows());
}

size_t Count(const std::vector<std::string>& lines, const std::string& prefix)
{
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        // rfind at position 0 is a starts-with test.
        return line.rfind(prefix, 0) == 0;
    }));
}

TEST(ApplyWallWindowChangesTest, ANewCubeWindowRunsEveryPassAndIsCommittedAtTheEndOfTheList)
{
    // Runs once as a plain open and once as a replacement; only the position value and the message
    // differ.
    for (const bool replace : {false, true}) {
        Bed bed;
        bed.PutOnWall(ProcessorWindow(1, Bed::kP1, 9));
        auto workingSet = Bed::NewWindow(2, WT_LSP, {Bed::CubeRoad(5)});
        workingSet->replace = replace;
        bed.newCubeWindows.push_back(std::move(workingSet));

        EXPECT_EQ(bed.Apply(), kOk);

        // Five cube batches: the first and last commit with 1, the three between with 0.
        EXPECT_THAT(bed.Calls({"BeginCubeBatch", "CommitBatch"}),
                    ElementsAre("BeginCubeBatch KOLM_VWALL.w1 0", "CommitBatch KOLM_VWALL.w1 1",
                                "BeginCubeBatch KOLM_VWALL.w1 0", "CommitBatch KOLM_VWALL.w1 0",
                                "BeginCubeBatch KOLM_VWALL.w1 0", "CommitBatch KOLM_VWALL.w1 0",
                                "BeginCubeBatch KOLM_VWALL.w1 0", "CommitBatch KOLM_VWALL.w1 0",
                                "BeginCubeBatch KOLM_VWALL.w1 0", "CommitBatch KOLM_VWALL.w1 1"));
        // Every processor batch begun is ended within its pass.
        EXPECT_THAT(bed.Calls({"BeginBatch", "CallDriversEnd", "EndBatch"}),
                    ElementsAre("BeginBatch", "CallDriversEnd 0 0", "BeginBatch", "CallDriversEnd 0 0", "BeginBatch",
                                "CallDriversEnd 0 0", "BeginBatch", "EndBatch 1"));
        // One 100 ms sleep, with no controller delay or late close to add another.
        EXPECT_THAT(bed.Sleeps(), ElementsAre(100ms));
        EXPECT_THAT(bed.Calls({"SetWndPosition"}),
                    ElementsAre("SetWndPosition KOLM_VWALL.w1 10002 0,0,100,100 0,1:3:0 " +
                                std::string(replace ? "33" : "32") + " 0"));
        EXPECT_THAT(bed.MessageCodes(), ElementsAre(replace ? MESSAGE_REPLACED_WINDOW : MESSAGE_OPEN_WINDOW));
        EXPECT_EQ(bed.bed.fakes.broadcaster->postCalls, 1u);
        // The new window is committed after the one already on the wall.
        EXPECT_EQ(IdsOnWall(*bed.wall), "1,2");
        // The cube SDK's answer to the placement is the window's.
        ASSERT_EQ(bed.openResults.size(), 1u);
        EXPECT_EQ(bed.openResults.front()->status, RESULT_STATUS(MODULE_CUBESDK, 0));
        // Apply takes the committed working sets out of the list.
        EXPECT_TRUE(bed.newCubeWindows.empty());
    }
}

TEST(ApplyWallWindowChangesTest, ACubeWindowWhoseImageCommandsAreRefusedIsStillCommittedWithAFailedResult)
{
    Bed bed;
    const RESULT_STATUS notSupported(MODULE_CUBESDK, 0x1012);
    // All four image commands are refused with the same status.
    for (const char* name : {"WinImageSetTop", "WinImageShow", "WinImageActive", "WinImageStop"})
        bed.bed.fakes.cubeSdk->operationStatuses[name] = notSupported;
    bed.newCubeWindows.push_back(Bed::NewWindow(2, WT_LSP, {Bed::CubeRoad(5)}));

    EXPECT_EQ(bed.Apply(), kOk);

    // The refusal fails the window's result, but the window is still committed and announced.
    EXPECT_EQ(IdsOnWall(*bed.wall), "2");
    EXPECT_THAT(bed.MessageCodes(), ElementsAre(MESSAGE_OPEN_WINDOW));
    ASSERT_EQ(bed.openResults.size(), 1u);
    EXPECT_EQ(bed.openResults.front()->status, kFailed);
    const auto& results = bed.openResults.front()->statustree;
    EXPECT_TRUE(std::any_of(results.begin(), results.end(), [&](const DEVICE_CMD_RESULT& result) {
        return result.action == "WinImageShow" && result.status == notSupported;
    }));
}

// The matrix on the window's road did not switch: the window still opens as the wall answers it, and its result
// tells which matrix and why, as a failed step that does not fail the window.
TEST(ApplyWallWindowChangesTest, AWindowWhoseMatrixDidNotSwitchOpensAndItsResultSaysWhy)
{
    Bed bed;
    const DEVICE_FAILURE pulled{"KOLM_MATRIX.m", "M1", RT_MATRIX, "COM2 cannot be opened.\n"};
    bed.bed.fakes.controllers->failingDevices[pulled.oid] = pulled;
    auto workingSet = Bed::NewWindow(2, WT_LSP, {Bed::CubeRoad(5)});
    bed.Occupy(*workingSet);
    bed.newCubeWindows.push_back(std::move(workingSet));

    EXPECT_EQ(bed.Apply(), kOk);

    EXPECT_EQ(IdsOnWall(*bed.wall), "2");
    EXPECT_THAT(bed.MessageCodes(), ElementsAre(MESSAGE_OPEN_WINDOW));
    ASSERT_EQ(bed.openResults.size(), 1u);
    EXPECT_EQ(bed.openResults.front()->status, RESULT_STATUS(MODULE_CUBESDK, 0));
    std::vector<std::string> matrices;
    // Each switch entry is rendered as note, type, status and oid; the failed matrix shows its
    // name M1, RT_MATRIX, kFailed and, in the oid field, the failure text.
    for (const DEVICE_CMD_RESULT& result : bed.openResults.front()->statustree) {
        if (result.action == kControllerSwitchCommand)
            matrices.push_back(result.note + " " + std::to_string(result.type) + " " +
                               std::to_string(result.status.Value()) + " " + result.oid);
    }
    EXPECT_THAT(matrices, ElementsAre("M1 " + std::to_string(RT_MATRIX) + " " + std::to_string(kFailed.Value()) +
                                      " COM2 cannot be opened.\n"));
}

// The matrix on the window's road switched: the window's result notes it as done, by the name the resources hold
// for it, else by its identifier, so that also a window that fails afterwards tells what its matrix did.
TEST(ApplyWallWindowChangesTest, AWindowsResultNotesTheMatrixThatSwitchedForIt)
{
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        Bed bed;
        // Only when the resources hold the matrix does its name M1 appear; otherwise the note is
        // Bed::kMatrix itself.
        if (stored)
            bed.bed.fakes.resources->Put(std::make_shared<ZOLT_RESOURCE>(Bed::kMatrix, RT_MATRIX, "M1"));
        auto workingSet = Bed::NewWindow(2, WT_LSP, {Bed::CubeRoad(5)});
        bed.Occupy(*workingSet);
        bed.newCubeWindows.push_back(std::move(workingSet));

        EXPECT_EQ(bed.Apply(), kOk);

        ASSERT_EQ(bed.openResults.size(), 1u);
        std::vector<std::string> matrices;
        for (const DEVICE_CMD_RESULT& result : bed.openResults.front()->statustree) {
            if (result.action == kControllerSwitchCommand)
                matrices.push_back(result.note + " " + std::to_string(result.type) + " " +
                                   std::to_string(result.status.Value()));
        }
        EXPECT_THAT(matrices, ElementsAre((stored ? "M1" : Bed::kMatrix) + " " + std::to_string(RT_MATRIX) + " " +
                                          std::to_string(kOk.Value())));
    }
}

TEST(ApplyWallWindowChangesTest, InOfflineDebugModeNoCubeBatchIsOpenedAndEveryWindowSucceeds)
{
    Bed bed;
    // Offline debug mode is on while the scope lives.
    OfflineDebugScope offline;
    bed.newProcessorWindows.push_back(Bed::NewWindow(1, WT_DSP, {Bed::ProcessorRoad(Bed::kP2, 1)}, {100, 0, 100, 100}));
    bed.newCubeWindows.push_back(Bed::NewWindow(2, WT_LSP, {Bed::CubeRoad(2)}));

    EXPECT_EQ(bed.Apply(), kOk);

    EXPECT_THAT(bed.Calls({"BeginCubeBatch", "CommitBatch"}), IsEmpty());
    // Even the Bed::kP2 window, which fails elsewhere in this file, opens here.
    EXPECT_EQ(IdsOnWall(*bed.wall), "1,2");
}

TEST(ApplyWallWindowChangesTest, NewProcessorWindowsOpenInOrderOfTheirKeysKeepingTheOrderOfEqualKeys)
{
    const struct {
        int firstKey;
        int secondKey;
        std::vector<std::string> opened;
    } cases[] = {{3, 1, {"10002", "10001"}}, {5, 5, {"10001", "10002"}}, {1, 3, {"10001", "10002"}}};
    for (const auto& c : cases) {
        Bed bed;
        bed.bed.fakes.processors->processorStatuses[Bed::kP1] = kOk;
        bed.newProcessorWindows.push_back(
            Bed::NewWindow(1, WT_DSP, {Bed::ProcessorRoad(Bed::kP1, 1)}, {0, 0, 100, 100}, c.firstKey));
        bed.newProcessorWindows.push_back(
            Bed::NewWindow(2, WT_DSP, {Bed::ProcessorRoad(Bed::kP1, 2)}, {0, 0, 100, 100}, c.secondKey));

        EXPECT_EQ(bed.Apply(), kOk);

        std::vector<std::string> opened;
        for (const std::string& line : bed.Calls({"OpenWindow"}))
            opened.push_back(line.substr(line.find("0x20 ") + 5, 5));
        EXPECT_EQ(opened, c.opened) << c.firstKey << " " << c.secondKey;
    }
}

TEST(ApplyWallWindowChangesTest, InShowAllModeAProcessorThatCanGetsOneShowForAllItsNewWindows)
{
    for (const bool showAll : {true, false}) {
        Bed bed;
        bed.bed.fakes.processors->processorStatuses[Bed::kP1] = kOk;
        // Bed::kP1 can show all; whether it does depends on the argument given to Apply.
        bed.bed.fakes.processors->showAllProcessors = {Bed::kP1};
        for (int id : {1, 2})
            bed.newProcessorWindows.push_back(Bed::NewWindow(id, WT_DSP, {Bed::ProcessorRoad(Bed::kP1, id)}));

        EXPECT_EQ(bed.Apply(showAll), kOk);

        const auto shows = bed.Calls({"ShowAllWindows"});
        // With showAll one ShowAllWindows covers both windows; without it none is sent.
        EXPECT_EQ(shows, showAll ? std::vector<std::string>{"ShowAllWindows KOLM_PROCESSOR.P1"}
                                 : std::vector<std::string>{})
            << showAll;
        EXPECT_EQ(IdsOnWall(*bed.wall), "1,2");
    }
}

TEST(ApplyWallWindowChangesTest, TheLargestControllerDelayIsSleptOnceBeforeTheWindowsAreSwitched)
{
    Bed bed;
    // Two controllers, with delays of 40 and 70.
    bed.bed.fakes.controllers->switchDelays = {40, 70};
    for (int id : {1, 2}) {
        auto workingSet = Bed::NewWindow(id, WT_LSP, {Bed::CubeRoad(id)});
        bed.Occupy(*workingSet);
        bed.newCubeWindows.push_back(std::move(workingSet));
    }

    bed.Apply();

    EXPECT_THAT(bed.Calls({"SwitchControllers"}),
                ElementsAre("SwitchControllers 1 KOLM_MATRIX.m:1=1;", "SwitchControllers 2 KOLM_MATRIX.m:2=1;"));
    // Only the larger delay, 70 ms, is slept, once and before the usual 100 ms.
    EXPECT_THAT(bed.Sleeps(), ElementsAre(70ms, 100ms));
}

TEST(ApplyWallWindowChangesTest, LateClosesWaitTheCloseDelayAHundredWhenNegativeAndNothingWhenZero)
{
    const struct {
        const char* delay;
        std::vector<std::chrono::milliseconds> sleeps;
    } cases[] = {{"250", {100ms, 250ms}}, {"-5", {100ms, 100ms}}, {"0", {100ms}}};
    for (const auto& c : cases) {
        Bed bed(Bed::Item("CloseWndDelay", c.delay));
        // A late close of window 4 on Bed::kP1.
        MakeCloseEntry(ProcessorWindow(4, Bed::kP1, 9), bed.lateClosingWindows, false);

        bed.Apply();

        EXPECT_EQ(bed.Sleeps(), c.sleeps) << c.delay;
        // The late close runs in its own processor batch after the show.
        const auto calls = bed.Calls({"CloseWindow", "EndBatch", "CommitBatch"});
        EXPECT_THAT(std::vector<std::string>(calls.end() - 3, calls.end()),
                    ElementsAre("CloseWindow KOLM_PROCESSOR.P1 10004", "EndBatch 1", "CommitBatch KOLM_VWALL.w1 1"))
            << c.delay;
    }
}

TEST(ApplyWallWindowChangesTest, ANewWindowThatFailsIsClosedAndGivesItsChannelsBackWhileTheOtherIsCommitted)
{
    Bed bed;
    bed.bed.fakes.processors->processorStatuses[Bed::kP1] = kOk;
    // Window 1 on Bed::kP1, which has a status, and window 2 on Bed::kP2, which has none, placed
    // side by side.
    for (const auto& [id, processor] : {std::pair{1, Bed::kP1}, {2, Bed::kP2}}) {
        auto workingSet = Bed::NewWindow(id, WT_DSP, {Bed::ProcessorRoad(processor, id)}, {100 * (id - 1), 0, 100, 100});
        bed.Occupy(*workingSet);
        bed.newProcessorWindows.push_back(std::move(workingSet));
    }

    // One failed window makes Apply fail as a whole.
    EXPECT_EQ(bed.Apply(), kFailed);

    // Closed in the apply pass, the third cube batch.
    const auto calls = bed.Calls({"CommitBatch", "CloseWindow"});
    // The close comes after two commits, so it runs in the third cube batch, and it is the only
    // close.
    EXPECT_EQ(calls[2], "CloseWindow KOLM_PROCESSOR.P2 10002");
    EXPECT_EQ(Count(calls, "CloseWindow"), 1u);
    // Only the failed window's output 2 is released; window 1 still holds output 1.
    EXPECT_THAT(bed.Calls({"ReleaseControllers"}), ElementsAre("ReleaseControllers 2 KOLM_MATRIX.m:2=1;"));
    EXPECT_EQ(bed.bed.fakes.finder->UseCount(Bed::kMatrix, 2), 0);
    EXPECT_EQ(bed.bed.fakes.finder->UseCount(Bed::kMatrix, 1), 1);
    ASSERT_EQ(bed.openResults.size(), 2u);
    EXPECT_EQ(bed.openResults.front()->handle, 1);
    EXPECT_EQ(bed.openResults.front()->status, kOk);
    EXPECT_EQ(bed.openResults.back()->handle, 2);
    // Results stay in list order; the failed window gets kNoDriver.
    EXPECT_EQ(bed.openResults.back()->status, kNoDriver);
    // Only the committed window is announced.
    EXPECT_THAT(bed.MessageCodes(), ElementsAre(MESSAGE_OPEN_WINDOW));
    EXPECT_EQ(IdsOnWall(*bed.wall), "1");
}

TEST(ApplyWallWindowChangesTest, AReplacedWindowsCloseIsAnnouncedOnlyWhenItsReplacementFailed)
{
    for (const bool replacementFails : {true, false}) {
        Bed bed;
        bed.bed.fakes.processors->processorStatuses[Bed::kP1] = kOk;
        MakeCloseEntry(ProcessorWindow(7, Bed::kP1, 9), bed.earlyClosingWindows, true);
        // The replacement keeps id 7; it fails by going to Bed::kP2.
        auto replacement = Bed::NewWindow(7, WT_DSP, {Bed::ProcessorRoad(replacementFails ? Bed::kP2 : Bed::kP1, 3)},
                                          {replacementFails ? 100 : 0, 0, 100, 100});
        replacement->replace = true;
        bed.newProcessorWindows.push_back(std::move(replacement));

        EXPECT_EQ(bed.Apply(), replacementFails ? kFailed : kOk);

        ASSERT_EQ(bed.openResults.size(), 1u);
        EXPECT_EQ(bed.openResults.front()->status, replacementFails ? kNoDriver : kOk);
        ASSERT_EQ(bed.closeResults.size(), 1u);
        EXPECT_EQ(bed.closeResults.front()->handle, 7);
        // The close of the replaced window succeeds in both cases.
        EXPECT_EQ(bed.closeResults.front()->status, kOk);
        if (replacementFails) {
            // With the replacement failed, clients are told the window closed, and the wall is
            // empty.
            EXPECT_THAT(bed.MessageCodes(), ElementsAre(MESSAGE_CLOSE_WINDOW));
            EXPECT_EQ(IdsOnWall(*bed.wall), "");
        } else {
            // On success one replaced-window message stands for both the close and the open.
            EXPECT_THAT(bed.MessageCodes(), ElementsAre(MESSAGE_REPLACED_WINDOW));
            EXPECT_EQ(IdsOnWall(*bed.wall), "7");
        }
    }
}

TEST(ApplyWallWindowChangesTest, AFailedCloseGoesBackWithoutItsChannelsAndLeavesTheAnswerAtSuccess)
{
    Bed bed;
    bed.bed.fakes.processors->processorStatuses[Bed::kP1] = kOk;
    // Window 4 sits on Bed::kP2, so its late close fails.
    MakeCloseEntry(ProcessorWindow(4, Bed::kP2, 9), bed.lateClosingWindows, false);
    bed.newProcessorWindows.push_back(Bed::NewWindow(1, WT_DSP, {Bed::ProcessorRoad(Bed::kP1, 1)}));

    EXPECT_EQ(bed.Apply(), kOk);

    // The failed close puts window 4 back after the new window, with flagA cleared.
    EXPECT_EQ(IdsOnWall(*bed.wall), "1,4");
    EXPECT_FALSE(bed.wall->Windows().Windows().back()->flagA);
    ASSERT_EQ(bed.closeResults.size(), 1u);
    // The close result carries the failure while Apply still answers kOk.
    EXPECT_NE(bed.closeResults.front()->status.code, 0u);
    EXPECT_THAT(bed.MessageCodes(), ElementsAre(MESSAGE_OPEN_WINDOW));
}

TEST(ApplyWallWindowChangesTest, AResourcedWindowWhoseProcessorFailsStaysOnTheWallHoldingItsRoads)
{
    Bed bed;
    WINDOW_PTR window = ProcessorWindow(3, Bed::kP2, 6);
    const std::list<SPATH_ROAD> roads = window->spathroad;
    auto workingSet = MakeWindowWorkingSet(std::move(window), false);
    // The finder switched the processor's input for the new source.
    workingSet->processorSwitches[Bed::kP2][3] = {4};
    bed.Occupy(*workingSet);
    bed.resourcedWindows.push_back(std::move(workingSet));

    EXPECT_EQ(bed.Apply(), kFailed);

    // The finder's switch is sent to the processor even though the processor then fails.
    EXPECT_THAT(bed.Calls({"SwitchChannel"}), ElementsAre("SwitchChannel KOLM_PROCESSOR.P2 3 4"));
    EXPECT_EQ(IdsOnWall(*bed.wall), "3");
    const INNER_ZOLT_WINDOW& kept = *bed.wall->Windows().Windows().front();
    // The kept window has flagA set and still holds the same roads and output 6.
    EXPECT_TRUE(kept.flagA);
    EXPECT_EQ(kept.spathroad, roads);
    EXPECT_EQ(bed.bed.fakes.finder->UseCount(Bed::kMatrix, 6), 1);
    ASSERT_EQ(bed.openResults.size(), 1u);
    EXPECT_NE(bed.openResults.front()->status.code, 0u);
    // No message is posted, since the window neither opened nor closed.
    EXPECT_TRUE(bed.MessageCodes().empty());
}

} // namespace
