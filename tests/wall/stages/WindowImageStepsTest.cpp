/*
 * Tests the steps that stop, resume and show a window's image on its devices, including the
 * batched show of several windows. Cube windows send wall commands to w1 naming each distinct cube
 * position as "row,column". Processor windows message each part with the window handle 10005 and
 * the style as sent. The tests set the window type, style and imageStopped flag, call the step and
 * compare the fake journal and deviceResults.
 */
#include "wall/stages/WindowImageSteps.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/ScriptedParamLookup.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wall key passed to every step; cube commands name it right after the command.
const std::string kWallKey = "w1";
constexpr int kImageHandle = 10005;

// Row in bits 24 to 31, column in bits 16 to 23.
int CubeChannel(int row, int column)
{
    // CubeChannel(0, 2) is 0x00020001, which the commands print as "0,2".
    return row << 24 | column << 16 | 1;
}

WND_PROCESSOR_PART ImagePart(const std::string& processor, int collectChannel, bool destination)
{
    WND_PROCESSOR_PART part;
    part.processor = processor;
    part.deviceType = RT_PROCESSOR;
    part.collectChannel = collectChannel;
    // Signal type 17 for every part; it appears in each WinImageStop message below.
    part.signalType = 17;
    part.destination = destination;
    return part;
}

class WindowImageStepsTest : public ::testing::Test {
protected:
    // The window defaults to WINDOW_STYLE_SHOWN with handle 10005.
    std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> WorkingSet(int type, int style = WINDOW_STYLE_SHOWN, int id = 1)
    {
        WINDOW_PTR window = MakeWindow(id);
        window->type = type;
        window->style = style;
        window->devhandle = kImageHandle;
        return MakeWindowWorkingSet(std::move(window), false);
    }

    CWallTestBed bed_;
    CALL_JOURNAL& journal_ = bed_.fakes.journal;
};

TEST_F(WindowImageStepsTest, AnApplicationWindowSendsNoImageStopButIsActivatedByItsShow)
{
    auto workingSet = WorkingSet(WT_DAP);
    workingSet->processorParts["P1"] = ImagePart("P1", 4, true);

    // An application window sends no stop, yet it is marked stopped, so the show that follows
    // activates it.
    SetWindowImageActive(bed_.multiWall, *workingSet, kWallKey, false);
    EXPECT_THAT(journal_, IsEmpty());
    EXPECT_TRUE(workingSet->imageStopped);

    ShowWallWindow(bed_.multiWall, *workingSet, kWallKey, false, true);
    // Only P1, a destination, is messaged; the 0x21 is the window's shown style.
    EXPECT_THAT(journal_, ElementsAre("SendUserDefinedMsg P1 10005 0x21 4  "));
    EXPECT_EQ(workingSet->deviceResults.size(), 1u);
}

TEST_F(WindowImageStepsTest, ACubeWindowStopsAndResumesOnItsDistinctCubes)
{
    auto workingSet = WorkingSet(WT_LSP);
    // Three roads but only two cubes: (0,2) appears twice and is named once, and cubes print in
    // column order 0,1 then 0,2.
    workingSet->window->spathroad = {MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("C", RT_UNITWND, CubeChannel(0, 2))),
                                     MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("C", RT_UNITWND, CubeChannel(0, 1))),
                                     MakeTypedRoad(MakeEndpoint("T", RT_SIGNAL, 0), MakeEndpoint("C", RT_UNITWND, CubeChannel(0, 2)))};

    SetWindowImageActive(bed_.multiWall, *workingSet, kWallKey, false);
    SetWindowImageActive(bed_.multiWall, *workingSet, kWallKey, true);

    EXPECT_THAT(journal_, ElementsAre("WinImageStop w1 10005 0,1 0,2", "WinImageActive w1 10005 0,1 0,2"));
    // imageStopped remains set after the resume call.
    EXPECT_TRUE(workingSet->imageStopped);
    ASSERT_EQ(workingSet->deviceResults.size(), 2u);
    // Each command leaves one result, the stop result first.
    EXPECT_EQ(workingSet->deviceResults.front().action, "WinImageStop");
}

TEST_F(WindowImageStepsTest, AProcessorWindowWithoutPartsBuildsThemAndStopsEach)
{
    bed_.Put(MakeProcessor("QA", "Velmora Quil", 1, 1));
    bed_.Put(MakeProcessor("QB", "Velmora Quil", 1, 1));
    auto workingSet = WorkingSet(WT_DVP, 0x21);
    workingSet->window->spathroad = {MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0, 17), MakeEndpoint("out", RT_BHPROCDISPLAY, 0),
                                                   {MakeTypedHop("QB", RT_PROCESSOR, 1, 2, 17), MakeTypedHop("QA", RT_PROCESSOR, 3, 4, 17)})};

    SetWindowImageActive(bed_.multiWall, *workingSet, kWallKey, false);

    // The parts are built from the road without parameter lookup, then each is stopped in key
    // order QA then QB, with collect channels 3 and 1.
    EXPECT_THAT(journal_, ElementsAre("WinImageStop QA 10005 6 3 0 17 0x21 0", "WinImageStop QB 10005 6 1 0 17 0x21 0"));
    EXPECT_EQ(workingSet->processorParts.size(), 2u);
    EXPECT_THAT(bed_.fakes.paramLookup->calls, IsEmpty());
}

// Cases: a window with no style set is sent 0x21, or 0xA1 when set on top. A stopped shown window
// is still sent 0x21. Style 0 with set-top and stopped is sent 0xA0.
TEST_F(WindowImageStepsTest, AProcessorWindowShowsItsStyleToOpenedDestinationsAndEveryTerminal)
{
    const struct {
        int style;
        bool setTop;
        bool imageStopped;
        const char* sent;
    } cases[] = {
        {WINDOW_STYLE_NOT_SET, false, false, "0x21"},
        {WINDOW_STYLE_NOT_SET, true, false, "0xA1"},
        {WINDOW_STYLE_SHOWN, false, true, "0x21"},
        {0, true, true, "0xA0"},
    };
    for (const auto& showCase : cases) {
        journal_.clear();
        auto workingSet = WorkingSet(WT_DSP, showCase.style);
        workingSet->imageStopped = showCase.imageStopped;
        WND_PROCESSOR_PART& shown = workingSet->processorParts["P1"] = ImagePart("P1", 4, true);
        shown.terminals["T1"].processor = "T1";
        WND_PROCESSOR_PART& notOpened = workingSet->processorParts["P2"] = ImagePart("P2", 5, true);
        notOpened.notOpened = true;
        notOpened.terminals["T2"].processor = "T2";
        // P3 is not a destination and is never messaged; P2 was not opened, so only its terminal
        // T2 is.
        workingSet->processorParts["P3"] = ImagePart("P3", 6, false);
        // Processors with drivers: each call appends the manager's marker pair.
        bed_.fakes.processors->scriptedStatuses.assign(3, RESULT_STATUS(MODULE_SERVER, 0));

        ShowWallWindow(bed_.multiWall, *workingSet, kWallKey, showCase.setTop, true);

        // One list of pairs for the whole show.
        const std::string style = showCase.sent;
        // The marker grows once per driver call on a shared list: T1 carries one marker and T2
        // two, while P1, sent first, carries none.
        const std::string marker = "SVR.NoUserDefinedMsg=;";
        EXPECT_THAT(journal_, ElementsAre("SendUserDefinedMsg P1 10005 " + style + " 2  ",
                                          "SendUserDefinedMsg T1 10005 " + style + " 2  " + marker,
                                          "SendUserDefinedMsg T2 10005 " + style + " 2  " + marker + marker))
            << showCase.sent;
    }
}

TEST_F(WindowImageStepsTest, ACubeWindowIsPutOnTopResumedAndShownAsItsFlagsAsk)
{
    const struct {
        bool setTop;
        bool activate;
        bool imageStopped;
        bool replace;
        int style;
        std::vector<std::string> sent;
    } cases[] = {
        {true, true, true, false, WINDOW_STYLE_SHOWN,
         {"WinImageSetTop w1 10005 1,1", "WinImageActive w1 10005 1,1", "WinImageShow w1 10005 1,1"}},
        {false, true, false, false, WINDOW_STYLE_SHOWN, {"WinImageShow w1 10005 1,1"}},
        {false, false, true, false, WINDOW_STYLE_SHOWN, {"WinImageShow w1 10005 1,1"}},
        {true, true, true, true, WINDOW_STYLE_SHOWN, {"WinImageSetTop w1 10005 1,1", "WinImageActive w1 10005 1,1"}},
        {false, true, true, false, WINDOW_STYLE_ACTIVE, {"WinImageActive w1 10005 1,1"}},
    };
    for (const auto& showCase : cases) {
        journal_.clear();
        auto workingSet = WorkingSet(WT_LSP, showCase.style);
        workingSet->window->spathroad = {MakeRoad("S", "C", CubeChannel(1, 1))};
        workingSet->imageStopped = showCase.imageStopped;
        workingSet->replace = showCase.replace;

        ShowWallWindow(bed_.multiWall, *workingSet, kWallKey, showCase.setTop, showCase.activate);

        // Replace suppresses the show. A window that is not stopped is not activated. A window
        // with WINDOW_STYLE_ACTIVE and no set-top gets only the activate, and activate off still
        // shows a stopped window.
        EXPECT_EQ(journal_, showCase.sent);
        // Each command leaves one device result.
        EXPECT_EQ(workingSet->deviceResults.size(), showCase.sent.size());
    }
}

TEST_F(WindowImageStepsTest, ShowAllCountsTheProcessorsThatShowAllAtOnceAndSendsTheOthersTheirStyle)
{
    // P1 shows all windows at once, so it counts them instead of getting each window's style.
    bed_.fakes.processors->showAllProcessors = {"P1"};
    WORKING_SETS_BY_ORDER windows;
    for (int id : {1, 2}) {
        auto workingSet = WorkingSet(WT_DSP, WINDOW_STYLE_NOT_SET, id);
        workingSet->processorParts["P1"] = ImagePart("P1", 4, true);
        workingSet->processorParts["P2"] = ImagePart("P2", 5, true);
        windows.emplace(0, std::move(workingSet));
    }
    // Only the first window is stopped, so only it is sent to P1, with the shown bit cleared.
    windows.begin()->second->imageStopped = true;
    PROCESSOR_COUNT_MAP counts;

    ShowWallWindows(bed_.multiWall, windows, counts, true, kWallKey, false);

    // P1 counted both windows; P2 is not counted at all.
    EXPECT_EQ(counts, (PROCESSOR_COUNT_MAP{{"P1", 2}}));
    // The stopped window is activated on P1 with its shown bit cleared; P2 gets each window's style at once.
    EXPECT_THAT(journal_, ElementsAre("WinImageStop P1 10005 2 4 1 17 0x20 0", "WinImageStop P2 10005 2 5 1 17 0x21 1",
                                      "WinImageStop P2 10005 2 5 1 17 0x21 1"));
    for (const auto& [key, workingSet] : windows)
        EXPECT_EQ(workingSet->window->style, 0x21);
    EXPECT_EQ(windows.begin()->second->deviceResults.front().action, "ShowAllWin");

    journal_.clear();
    std::list<DEVICE_CMD_RESULT> results;
    // One ShowAllWindows per counted processor, with one result for each.
    SendShowAllWindows(bed_.multiWall, counts, results);
    EXPECT_THAT(journal_, ElementsAre("ShowAllWindows P1"));
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WindowImageStepsTest, WithoutShowAllEveryWindowIsShownAndActivated)
{
    WORKING_SETS_BY_ORDER windows;
    auto workingSet = WorkingSet(WT_LSP, WINDOW_STYLE_SHOWN);
    workingSet->window->spathroad = {MakeRoad("S", "C", CubeChannel(0, 0))};
    workingSet->imageStopped = true;
    windows.emplace(0, std::move(workingSet));
    PROCESSOR_COUNT_MAP counts;

    // Without show-all, the stopped shown cube window is put on top, activated and shown, and no
    // counts are kept.
    ShowWallWindows(bed_.multiWall, windows, counts, false, kWallKey, true);

    EXPECT_THAT(journal_, ElementsAre("WinImageSetTop w1 10005 0,0", "WinImageActive w1 10005 0,0",
                                      "WinImageShow w1 10005 0,0"));
    EXPECT_TRUE(counts.empty());
}

} // namespace
