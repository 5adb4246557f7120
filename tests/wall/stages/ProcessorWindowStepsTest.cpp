/*
 * Tests the steps that send a processor window's parts to devices: ApplyProcessorWindowParts,
 * ApplyProcessorWindowHidden and ApplyResourcedWindow. The fixture builds a WT_DSP window with
 * handle 10005 and style 0x21, wrapped in a plain or a move working set. Each test fills
 * processorParts or a road, runs one step and checks the fake device journal, the count map and
 * deviceResults. The resourced tests first register resources and scripted lookup answers, then
 * set up a wall so that the step builds its own parts.
 */
#include "wall/stages/ProcessorWindowSteps.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/ScriptedParamLookup.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every part carries the pair collect=4, so each message in the journal starts with "collect=4;".
WND_PROCESSOR_PART Part(const std::string& processor, PARAM_LIST paramList, PARAM_LIST messagePairs)
{
    WND_PROCESSOR_PART part;
    part.processor = processor;
    part.deviceType = RT_PROCESSOR;
    part.params = {{"collect", "4"}};
    part.paramList = std::move(paramList);
    part.messagePairs = std::move(messagePairs);
    return part;
}

class ProcessorWindowStepsTest : public ::testing::Test {
protected:
    // A move working set is built directly with a fresh status tree; any other kind comes from
    // MakeWindowWorkingSet.
    template <class WorkingSet = INNER_ZOLT_WINDOW_SCOPED>
    std::unique_ptr<WorkingSet> MakeWorkingSet(int style = 0x21)
    {
        WINDOW_PTR window = MakeWindow(1);
        window->type = WT_DSP;
        window->style = style;
        window->devhandle = 10005;
        if constexpr (std::is_same_v<WorkingSet, MOVE_ZOLT_WINDOW_SCOPED>)
            return std::make_unique<MOVE_ZOLT_WINDOW_SCOPED>(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>(),
                                                             std::move(window), nullptr);
        else
            return MakeWindowWorkingSet(std::move(window), false);
    }

    CWallTestBed bed_;
    CALL_JOURNAL& journal_ = bed_.fakes.journal;
};

// Trace over two calls. P1 has count 1, so the first call sends its SetWindowParams and its pairs,
// and the second call sends only the pairs. P2 was not opened, so its own pairs never go out, but
// its terminal T does. The matrix part M sends nothing.
TEST_F(ProcessorWindowStepsTest, AParameterListGoesOncePerCountAndPairsOnlyWhereTheWindowWasOpened)
{
    auto workingSet = MakeWorkingSet();
    workingSet->processorParts["P1"] = Part("P1", {{"brightness", "40"}}, {{"url", "rtsp://cam"}});
    WND_PROCESSOR_PART& notOpened = workingSet->processorParts["P2"] = Part("P2", {}, {{"url", "rtsp://cam"}});
    notOpened.notOpened = true;
    // The third member of the terminal holds its parameters, which is where gain=2 in the expected
    // message comes from.
    notOpened.terminals["T"] = {{}, "T", {{"gain", "2"}}, {}};
    WND_PROCESSOR_PART& matrix = workingSet->processorParts["M"] = Part("M", {{"x", "1"}}, {{"y", "2"}});
    matrix.deviceType = RT_MATRIX;
    PROCESSOR_COUNT_MAP counts{{"P1", 1}, {"M", 1}};

    ApplyProcessorWindowParts(bed_.multiWall, *workingSet, counts, false);
    ApplyProcessorWindowParts(bed_.multiWall, *workingSet, counts, false);

    const std::string pairs = "SendUserDefinedMsg P1 10005 0x21 2 collect=4; url=rtsp://cam;";
    EXPECT_THAT(journal_, ElementsAre("SetWindowParams P1 collect=4; brightness=40;", pairs,
                                      "SendUserDefinedMsg T 10005 0x21 2 collect=4; gain=2;", pairs,
                                      "SendUserDefinedMsg T 10005 0x21 2 collect=4; gain=2;"));
    // Sending P1's parameter list used up its count, 1 to 0, while the untouched matrix keeps its
    // 1.
    EXPECT_EQ(counts, (PROCESSOR_COUNT_MAP{{"P1", 0}, {"M", 1}}));
    // One device result for each of the five journaled calls.
    EXPECT_EQ(workingSet->deviceResults.size(), 5u);
}

// With force on, parts and terminals with no pairs still send "collect=4; ".
TEST_F(ProcessorWindowStepsTest, ForceSendsEmptyPairsAndAMoveSkipsItsOldProcessors)
{
    for (const bool move : {false, true}) {
        journal_.clear();
        std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> workingSet;
        if (move) {
            auto moveSet = MakeWorkingSet<MOVE_ZOLT_WINDOW_SCOPED>();
            // Not opened again by the move, so P1 and its terminal T1 are skipped, and only P2 and
            // T2 are sent.
            moveSet->oldProcessorNames = {"P1", "T1"};
            workingSet = std::move(moveSet);
        } else {
            workingSet = MakeWorkingSet();
        }
        for (const char* processor : {"P1", "P2"}) {
            WND_PROCESSOR_PART& part = workingSet->processorParts[processor] = Part(processor, {}, {});
            // Each processor's terminal is named from its digit, so P1 gets T1 and P2 gets T2.
            const std::string terminal = std::string("T") + processor[1];
            part.terminals[terminal].processor = terminal;
        }
        PROCESSOR_COUNT_MAP counts;

        ApplyProcessorWindowParts(bed_.multiWall, *workingSet, counts, true);

        if (move)
            EXPECT_THAT(journal_, ElementsAre("SendUserDefinedMsg P2 10005 0x21 2 collect=4; ",
                                              "SendUserDefinedMsg T2 10005 0x21 2 collect=4; "));
        else
            EXPECT_EQ(journal_.size(), 4u);
    }
}

TEST_F(ProcessorWindowStepsTest, AHiddenWindowIsSentWithoutItsShownBitAndKeepsIt)
{
    for (const int style : {0x21, 0xA1}) {
        journal_.clear();
        auto workingSet = MakeWorkingSet(style);
        workingSet->processorParts["P1"] = Part("P1", {}, {{"url", "rtsp://cam"}});
        PROCESSOR_COUNT_MAP counts;

        ApplyProcessorWindowHidden(bed_.multiWall, *workingSet, counts);

        ASSERT_EQ(journal_.size(), 1u);
        // The sent style has the lowest bit cleared (0x21 to 0x20, 0xA1 to 0xA0), while the window
        // keeps its stored style.
        EXPECT_THAT(journal_.front(), ::testing::HasSubstr(style == 0x21 ? " 0x20 " : " 0xA0 "));
        EXPECT_EQ(workingSet->window->style, style);
    }
    auto cubeWindow = MakeWorkingSet();
    // A cube window's type makes this step send nothing.
    cubeWindow->window->type = WT_LSP;
    cubeWindow->processorParts["P1"] = Part("P1", {}, {{"url", "rtsp://cam"}});
    PROCESSOR_COUNT_MAP counts;
    journal_.clear();
    ApplyProcessorWindowHidden(bed_.multiWall, *cubeWindow, counts);
    EXPECT_THAT(journal_, IsEmpty());
}

TEST_F(ProcessorWindowStepsTest, AResourcedProcessorWindowBuildsItsPartsWithParametersAndSendsThem)
{
    bed_.Put(MakeProcessor("QA", "Velmora Quil", 1, 1));
    bed_.fakes.paramLookup->answers["QA"] = {{"brightness", "40"}};
    const std::unique_ptr<CWall> wall = bed_.SetUpWall(MakeWallResource("w1", 1, 1));
    auto workingSet = MakeWorkingSet();
    workingSet->window->spathroad = {MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0, 17),
                                                   MakeEndpoint("out", RT_BHPROCDISPLAY, 0),
                                                   {MakeTypedHop("QA", RT_PROCESSOR, 3, 4, 17)})};
    PROCESSOR_COUNT_MAP counts{{"QA", 1}};
    journal_.clear();

    // The step builds QA's part from the road and looks up its parameters; the count of 1 lets the
    // parameter list go out.
    ApplyResourcedWindow(*wall, *workingSet, counts);

    ASSERT_EQ(workingSet->processorParts.size(), 1u);
    // The part has no fixed pairs here, hence two spaces between QA and brightness=40.
    EXPECT_THAT(journal_, ElementsAre("SetWindowParams QA  brightness=40;"));
}

TEST_F(ProcessorWindowStepsTest, AResourcedCubeWindowLoadsTheChannelParametersOfItsNewSignal)
{
    const std::string interface = "INTERFACE|KOLM_UNIT.c1";
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = "KOLM_SIGNAL.S";
    signal->type = RT_SIGNAL;
    bed_.Put(signal);
    bed_.fakes.paramLookup->answers[interface] = {{"gamma", "2"}};
    const std::unique_ptr<CWall> wall = bed_.SetUpWall(MakeWallResource("w1", 1, 1));
    auto workingSet = MakeWorkingSet();
    workingSet->window->type = WT_LSP;
    workingSet->window->spathroad = {MakeTypedRoad(MakeEndpoint(signal->oid, RT_SIGNAL, 0),
                                                   MakeEndpoint("KOLM_UNIT.c", RT_UNITWND, 0x01020081),
                                                   {MakeTypedHop(interface, RT_UNITINTERFACE, 0x01020081, 0x01020081, 9)})};
    // The inner switch keyed 3 carries the cube channel 0x01020081: row 1 from bits 24 to 31,
    // column 2 from bits 16 to 23, and low byte 0x81, which is 129.
    workingSet->innerSwitches = {{interface, {{3, {0x01020081}}}}};
    workingSet->cubePositions = {CUBE_POSITION{7, 7}};
    PROCESSOR_COUNT_MAP counts{{interface, 1}};
    journal_.clear();

    ApplyResourcedWindow(*wall, *workingSet, counts);

    // The old position 7,7 is replaced with 1,2, taken from that channel.
    EXPECT_THAT(workingSet->cubePositions, ElementsAre(CUBE_POSITION{1, 2}));
    EXPECT_THAT(journal_, ElementsAre("GetSignalResolution KOLM_UNIT.c1 1 129", "LoadChannelParam w1 1,2 129 gamma=2;"));
    // Only one of the two journaled calls leaves a device result.
    EXPECT_EQ(workingSet->deviceResults.size(), 1u);
}

} // namespace
