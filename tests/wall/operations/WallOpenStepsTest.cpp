/*
 * Tests the steps a wall takes to open windows on processors and cubes, driven through a
 * staged-change bed. The bed's journal records each device call as a line of text, and Calls
 * filters those lines by call name. Processor opens are checked through the window's grid and
 * signal parameters and through the style and type the window ends with. Cube opens are checked
 * through which inputs get set, given a set of inputs shared across one pass. Added pictures,
 * application windows and processors on the same part are also covered.
 */
#include "wall/walls/Wall.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "spath/graph/SignalTypes.h"
#include "wall/support/ScriptedParamLookup.h"
#include "wall/support/StagedChangeBed.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Bed = CStagedChangeBed;
// A processor the tests register themselves, with its own model, so it is not one of the bed's
// wall processors.
const std::string kDecoder = "KOLM_PROCESSOR.D";
const std::string kStepsCube = "KOLM_UNIT.c1";

// Registers a signal with model "@IP"; an open puts that model into a processor's signal
// parameter, as in "signal_handle=3,model=@IP".
void PutSignal(Bed& bed, const std::string& oid)
{
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = oid;
    signal->type = RT_SIGNAL;
    signal->name = oid;
    signal->model = "@IP";
    bed.bed.Put(signal);
}

// A road from the signal straight into the processor's input 3, carrying the signal type.
SPATH_ROAD SignalRoad(const std::string& signal, const std::string& processor, int signalType)
{
    // Both endpoints carry the signal type, and the processor is entered at input 3, which shows
    // up after the window id in the OpenWindow line.
    return MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, 0, signalType), MakeEndpoint(processor, RT_PROCESSOR, 3, signalType));
}

// One IP-video road per signal into the processor.
std::list<SPATH_ROAD> IpVideoRoads(Bed& bed, const std::string& processor, int signals)
{
    // Signals are named s1 to sN and each one is registered before its road is built.
    std::list<SPATH_ROAD> roads;
    for (int n = 1; n <= signals; ++n) {
        const std::string oid = "KOLM_SIGNAL.s" + std::to_string(n);
        PutSignal(bed, oid);
        roads.push_back(SignalRoad(oid, processor, ST_IPVIDEO));
    }
    return roads;
}

// A hop into the cube interface at the cube's input, carrying the signal type.
SPATH_ROUTING CubeHop(int row, int column, int input, int signalType)
{
    // The first channel packs the row into the top byte, the column into the next byte and the
    // input into the low bits, while the second channel is 0x100 plus the input. For example,
    // CubeHop(0, 1, 6, 0) gives 0x00010006 and 0x106.
    return MakeTypedHop(kStepsCube, RT_UNITINTERFACE, (row << 24) | (column << 16) | input, 0x100 | input, signalType);
}

TEST(WallOpenStepsTest, AProcessorShowsAtMostTwoByTwoPicturesOfAWindow)
{
    // One signal gives a 1x1 grid, two give a 2x2 grid with two signals, and five still give a 2x2
    // grid, with signal-count capped at 4.
    const struct {
        int signals;
        int grid;
        int signalCount;
    } cases[] = {{1, 1, 1}, {2, 2, 2}, {5, 2, 4}};
    for (const auto& c : cases) {
        Bed bed;
        auto workingSet = Bed::NewWindow(1, WT_DSP, IpVideoRoads(bed, Bed::kP1, c.signals));
        int32_t delaySum = 0;

        // delaySum is an in/out total that the open adds its delay to.
        bed.wall->OpenProcessorWindow(delaySum, *workingSet);

        const auto opened = bed.Calls({"OpenWindow"});
        ASSERT_EQ(opened.size(), 1u) << c.signals;
        // The window opens with style 0x20 and input 3, and after the open it carries style 0x21
        // and type WT_DNP instead of WT_DSP.
        EXPECT_THAT(opened[0], HasSubstr("OpenWindow KOLM_PROCESSOR.P1 0,0,100,100 0x20 10001 3 "));
        const std::string grid = std::to_string(c.grid);
        EXPECT_THAT(opened[0], HasSubstr(";column-screen=" + grid + ";")) << c.signals;
        EXPECT_THAT(opened[0], HasSubstr(";row-screen=" + grid + ";")) << c.signals;
        EXPECT_THAT(opened[0], HasSubstr(";signal-count=" + std::to_string(c.signalCount) + ";")) << c.signals;
        EXPECT_EQ(workingSet->window->type, WT_DNP);
        EXPECT_EQ(workingSet->window->style, 0x21);
    }
}

TEST(WallOpenStepsTest, AProcessorOffTheWallGetsOnlyTheSignalsOfAnIpVideoPart)
{
    // In both cases the processor is not on the wall, so no window opens there; only the IP-video
    // case sends the signal to the processor, with handle 0.
    for (const int signalType : {int{ST_IPVIDEO}, int{ST_VLINK}}) {
        Bed bed;
        bed.bed.Put(MakeProcessor(kDecoder, "Velmora Quil", 1, 1));
        PutSignal(bed, "KOLM_SIGNAL.s1");
        auto workingSet =
            Bed::NewWindow(1, WT_DSP, {SignalRoad("KOLM_SIGNAL.s1", kDecoder, signalType)});
        int32_t delaySum = 0;

        bed.wall->OpenProcessorWindow(delaySum, *workingSet);

        EXPECT_THAT(bed.Calls({"OpenWindow"}), IsEmpty());
        const auto signals = bed.Calls({"SetSignalParams"});
        if (signalType == ST_IPVIDEO) {
            ASSERT_EQ(signals.size(), 1u);
            EXPECT_THAT(signals[0], HasSubstr("SetSignalParams KOLM_PROCESSOR.D "));
            EXPECT_THAT(signals[0], HasSubstr("signal={signal_handle=0,"));
        } else {
            EXPECT_THAT(signals, IsEmpty());
        }
        // The part is marked as not opened and nothing is added to the delay.
        EXPECT_TRUE(workingSet->processorParts.at(kDecoder).notOpened);
        EXPECT_EQ(delaySum, 0);
    }
}

TEST(WallOpenStepsTest, AnApplicationWindowOpensHiddenAndEndsTheSwitchPassWithItsDelay)
{
    Bed bed;
    // A zero processor status lets Apply go ahead with the open.
    bed.bed.fakes.processors->processorStatuses[Bed::kP1] = RESULT_STATUS(MODULE_SERVER, 0);
    bed.newProcessorWindows.push_back(Bed::NewWindow(1, WT_DSP, {Bed::ProcessorRoad(Bed::kP1, 1, ST_APP)}));

    EXPECT_EQ(bed.Apply(), RESULT_STATUS(MODULE_SERVER, 0));

    EXPECT_THAT(bed.Calls({"OpenWindow"}), ElementsAre(HasSubstr("OpenWindow KOLM_PROCESSOR.P1 0,0,100,100 0x20 10001 4 ")));
    // Three driver ends are logged, and only the middle one carries the application window's 3000
    // delay.
    EXPECT_THAT(bed.Calls({"CallDriversEnd"}), ElementsAre("CallDriversEnd 0 0", "CallDriversEnd 3000 0",
                                                            "CallDriversEnd 0 0"));
    ASSERT_EQ(bed.wall->Windows().Windows().size(), 1u);
    const INNER_ZOLT_WINDOW& opened = *bed.wall->Windows().Windows().front();
    // The window is stored as WT_DAP with style 0x21.
    EXPECT_EQ(opened.type, WT_DAP);
    EXPECT_EQ(opened.style, 0x21);
}

TEST(WallOpenStepsTest, ACubeInputIsSetOncePerPassForLoopsAndOtherCubesAndOncePerWindowOnItsOwnCube)
{
    Bed bed;
    // Shared by both windows, as it would be across one pass.
    CUBE_INPUT_SET passInputs;
    for (const int id : {1, 2}) {
        auto workingSet = Bed::NewWindow(
            id, WT_LSP,
            {Bed::CubeRoad(id, {CubeHop(0, 1, 5, ST_LOOP), CubeHop(0, 2, 5, ST_LOOP), CubeHop(0, 1, 6, 0),
                                CubeHop(0, 2, 7, 0)})});

        // Window 1 sets loop input 5 once, although two loop hops name it, and sets 6 on cube 0,1
        // and 7 on cube 0,2. Window 2 then sets only 6 on cube 0,1, where SetWndPosition places
        // the window; the other inputs are already in passInputs.
        bed.wall->OpenCubeWindow(passInputs, *workingSet);

        if (id == 1)
            EXPECT_THAT(bed.Calls({"SetSignal"}),
                        ElementsAre("SetSignal KOLM_VWALL.w1 0,1 5 5 0 0 10001", "SetSignal KOLM_VWALL.w1 0,1 6 6 0 0 10001",
                                    "SetSignal KOLM_VWALL.w1 0,2 7 7 0 0 10001"));
        else
            EXPECT_THAT(bed.Calls({"SetSignal"}), ElementsAre("SetSignal KOLM_VWALL.w1 0,1 6 6 0 0 10002"));
        EXPECT_THAT(bed.Calls({"SetWndPosition"}), ElementsAre(HasSubstr(" 0,1:3:0 32 ")));
        EXPECT_EQ(workingSet->window->style, 0x21);
        // Cleared for each window so that every expectation sees only that window's calls.
        bed.bed.fakes.journal.clear();
    }
}

// The parameters stored for a cube input that the window switches are looked up once per cube device, with the
// road's signal as owner, and load with the window; the input is then set as holding them.
TEST(WallOpenStepsTest, AnOpenedCubeWindowLoadsTheParametersOfTheCubeInputsItSwitches)
{
    Bed bed;
    // The lookup answers Contrast=50 for the cube device.
    bed.bed.fakes.paramLookup->answers[kStepsCube] = {{"Contrast", "50"}};
    // The two hops are the same, yet only one lookup is made, which shows lookups run once per
    // cube device.
    auto workingSet = Bed::NewWindow(1, WT_LSP, {Bed::CubeRoad(1, {CubeHop(0, 1, 6, 0), CubeHop(0, 1, 6, 0)})});
    // The value matches the first channel of CubeHop(0, 1, 6, 0).
    workingSet->innerSwitches[kStepsCube][6] = {0x00010006};
    CUBE_INPUT_SET passInputs;

    bed.wall->OpenCubeWindow(passInputs, *workingSet);

    EXPECT_THAT(bed.bed.fakes.paramLookup->calls, ElementsAre("KOLM_SIGNAL.s||(KOLM_UNIT.c1, 61442, 6, 0, 0, 0, )"));
    EXPECT_THAT(bed.Calls({"LoadChannelParam"}), ElementsAre("LoadChannelParam KOLM_VWALL.w1 0,1 6 Contrast=50;"));
    // The fifth field is 1 here, where the earlier tests show 0, because the input now holds
    // loaded parameters.
    EXPECT_THAT(bed.Calls({"SetSignal"}), ElementsAre("SetSignal KOLM_VWALL.w1 0,1 6 6 0 1 10001"));
}

TEST(WallOpenStepsTest, APictureAddedToAGridWindowOpensWithItsOwnSignalOnTheProcessor)
{
    Bed bed;
    PutSignal(bed, "KOLM_SIGNAL.new");
    // The window is already a 2x2 grid of two signals with style 0x21, and it asks to add the new
    // signal as picture 3.
    auto workingSet = Bed::NewWindow(1, WT_DNP, IpVideoRoads(bed, Bed::kP1, 2));
    workingSet->window->style = 0x21;
    workingSet->window->rowscreen = 2;
    workingSet->window->columnscreen = 2;
    workingSet->addPicture = true;
    workingSet->pictureIndex = 3;
    workingSet->sourceRecord = bed.bed.fakes.resources->GetResource(RT_SIGNAL, "KOLM_SIGNAL.new");
    std::map<std::string, int> counts;

    bed.wall->ResourceWindow(*workingSet, counts);

    const auto opened = bed.Calls({"OpenWindowEx"});
    ASSERT_EQ(opened.size(), 1u);
    // The added picture goes out through OpenWindowEx with style 0x21 and the grid it already has,
    // and its one signal uses pictureIndex 3 as its handle.
    EXPECT_THAT(opened[0], HasSubstr("OpenWindowEx KOLM_PROCESSOR.P1 0,0,100,100 0x21 10001 3 "));
    EXPECT_THAT(opened[0], HasSubstr(";column-screen=2;"));
    EXPECT_THAT(opened[0], HasSubstr(";row-screen=2;"));
    EXPECT_THAT(opened[0], HasSubstr(";signal-count=1;"));
    EXPECT_THAT(opened[0], HasSubstr("signal={signal_handle=3,model=@IP,"));
    EXPECT_THAT(bed.Calls({"OpenWindow"}), IsEmpty());
}

TEST(WallOpenStepsTest, FurtherProcessorsOfAnIpVideoPartOpenWithoutItsSignalsWhichThePartKeeps)
{
    Bed bed;
    // Both processors share a model, so their windows fall into one part.
    for (const std::string& oid : {Bed::kP1, Bed::kP2})
        bed.bed.Put(MakeProcessor(oid, "Velmora Bex5000", 1, 1));
    PutSignal(bed, "KOLM_SIGNAL.s1");
    // The window is 200 wide and spans both processors.
    auto workingSet = Bed::NewWindow(1, WT_DSP,
                                     {SignalRoad("KOLM_SIGNAL.s1", Bed::kP1, ST_IPVIDEO),
                                      SignalRoad("KOLM_SIGNAL.s1", Bed::kP2, ST_IPVIDEO)},
                                     {0, 0, 200, 100});
    int32_t delaySum = 0;

    bed.wall->OpenProcessorWindow(delaySum, *workingSet);

    const auto opened = bed.Calls({"OpenWindow"});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_THAT(opened[0], HasSubstr("OpenWindow KOLM_PROCESSOR.P1 0,0,200,100 "));
    EXPECT_THAT(opened[0], HasSubstr("signal={signal_handle=0,"));
    // P2 gets the same rectangle moved left by 100 and is sent no signal parameter.
    EXPECT_THAT(opened[1], HasSubstr("OpenWindow KOLM_PROCESSOR.P2 -100,0,200,100 "));
    EXPECT_THAT(opened[1], Not(HasSubstr("signal=")));
    // The single part keeps the signal parameter, so that it stays available for the processors
    // after the first.
    ASSERT_EQ(workingSet->processorParts.size(), 1u);
    EXPECT_THAT(workingSet->processorParts.begin()->second.params.at("signal"), HasSubstr("signal_handle=0"));
}

} // namespace
