/*
 * Checks the processor steps of a matrix-device window. GetBexOutputRect and GetBexPreviewRect
 * work out rectangles from a grid code whose two upper bytes name an output board and whose low
 * byte names a ninth of that board's cell. OpenMatrixWindowOnProcessors walks the window's roads
 * and sends OpenWindow or SetAudioParams to the processors on them. The fixture puts processor and
 * signal records into a wall test bed and reads back only the journal lines addressed to
 * KOLM_PROCESSOR oids.
 */
#include "wall/stages/MatrixWindowProcessors.h"

#include "model/records/ResourceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/SourcePoint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <ostream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::string kMatrixWindowProcessor = "KOLM_PROCESSOR.p";
const std::string kMatrixSignal = "KOLM_SIGNAL.s";
// Output 3 of the matrix device ends every road built here.
const SPATH_ENDPOINT kMatrixOutput = MakeEndpoint("KOLM_MDEVICE.m", RT_MDEVICE, 3);

class ProcessorStepBed : public ::testing::Test {
protected:
    // A processor of the model with a 1920 x 1080 cell and an output board 2 / 1 at column 1, row 0.
    void PutProcessor(const std::string& oid, const std::string& model)
    {
        auto processor = MakeProcessor(oid, model, 1, 2);
        processor->unitwidth = 1920;
        processor->unitheight = 1080;
        // The board sits at column 1, row 0, so its cell starts at x = 1 x 1920 = 1920.
        processor->display.push_back(MakeOutput("10.0.0.1", {1, 0}, 2, 1));
        bed.Put(processor);
    }

    void PutSignal(const std::string& oid, bool attachAudio = false, int soundChannels = 1)
    {
        auto signal = MakeSignal(oid);
        signal->attachaudio = attachAudio;
        signal->soundchannels = soundChannels;
        bed.Put(signal);
    }

    // A matrix-device window over the roads, as the build pass hands it to the apply.
    std::unique_ptr<NEW_ZOLT_WINDOW_SCOPED> WorkingSet(std::list<SPATH_ROAD> roads)
    {
        auto window = std::make_unique<INNER_ZOLT_WINDOW>();
        window->type = WT_MDEVICE;
        // Style 0x21 and handle 0xE00001 show up in the journal as 0x21 and 14680065.
        window->style = 0x21;
        window->devhandle = 0xE00001;
        window->spathroad = std::move(roads);
        return std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(std::move(window),
                                                        std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>());
    }

    // Only lines naming a KOLM_PROCESSOR oid after a space are kept, so calls to other devices
    // drop out.
    std::vector<std::string> ProcessorCalls() const { return JournalLinesWith(bed.fakes.journal, " KOLM_PROCESSOR."); }

    CWallTestBed bed;
};

struct RECT_CASE {
    const char* model;
    int gridCode;
    // An empty value means the call must return false.
    std::optional<WND_RECT> rect;
};

// Google Test prints a failing parameter with this, as its model and hex grid code.
void PrintTo(const RECT_CASE& rectCase, std::ostream* out)
{
    *out << rectCase.model << " 0x" << std::hex << rectCase.gridCode;
}

class OutputRectTest : public ProcessorStepBed, public ::testing::WithParamInterface<RECT_CASE> {};

TEST_P(OutputRectTest, TheGridCodeNamesTheOutputCell)
{
    PutProcessor(kMatrixWindowProcessor, GetParam().model);
    const WND_RECT before{5, 6, 7, 8};
    WND_RECT rect = before;
    // Code 0x020100 matches board 2 / 1 and yields that board's whole cell, 1920,0,1920,1080; a
    // family model spelt in lower case is still placed.
    const bool placed = GetBexOutputRect(bed.multiWall, GetParam().gridCode, kMatrixWindowProcessor, rect);
    // A refused model must leave rect as it was; the board 3 / 1 case returns true yet also keeps
    // it.
    EXPECT_EQ(placed, GetParam().rect.has_value());
    EXPECT_EQ(rect, GetParam().rect.value_or(before));
}

INSTANTIATE_TEST_SUITE_P(
    Models, OutputRectTest,
    ::testing::Values(RECT_CASE{"Velmora Bex5500EP", 0x020100, WND_RECT{1920, 0, 1920, 1080}},
                      RECT_CASE{"Velmora Bex500", 0x020100, WND_RECT{1920, 0, 1920, 1080}},
                      RECT_CASE{"velmora bex7 mini", 0x020100, WND_RECT{1920, 0, 1920, 1080}},
                      // The family, but no board 3 / 1: the rectangle stays.
                      RECT_CASE{"Velmora Bex5000", 0x030100, WND_RECT{5, 6, 7, 8}},
                      RECT_CASE{"Velmora Quil", 0x020100, std::nullopt}));

TEST_F(ProcessorStepBed, AnUnknownProcessorPlacesNothing)
{
    WND_RECT rect;
    // No processor record was put under this oid.
    EXPECT_FALSE(GetBexOutputRect(bed.multiWall, 0x020100, kMatrixWindowProcessor, rect));
    EXPECT_FALSE(GetBexPreviewRect(bed.multiWall, 0x020105, kMatrixWindowProcessor, rect));
}

class PreviewRectTest : public ProcessorStepBed, public ::testing::WithParamInterface<RECT_CASE> {};

TEST_P(PreviewRectTest, TheLowByteNamesANinthOfTheCell)
{
    auto processor = MakeProcessor(kMatrixWindowProcessor, GetParam().model, 1, 1);
    processor->unitwidth = 1920;
    // The output is at column 0, row 0, so each ninth is placed from the origin.
    processor->unitheight = 1001;
    processor->display.push_back(MakeOutput("10.0.0.1", {0, 0}, 2, 1));
    bed.Put(processor);
    WND_RECT rect;
    // The cases fit ninth n at column (n - 1) % 3 and row (n - 1) / 3 of a 640 x 332 grid: n = 5
    // gives 640,332 and n = 9 gives 1280,664.
    EXPECT_EQ(GetBexPreviewRect(bed.multiWall, GetParam().gridCode, kMatrixWindowProcessor, rect), GetParam().rect.has_value());
    EXPECT_EQ(rect, GetParam().rect.value_or(WND_RECT{}));
}

// 1001 / 3 = 333 is made even. A low byte outside 1..9 names no ninth and is refused for both families: 0 would
// place the preview one ninth before the cell, 10 one row below the last.
INSTANTIATE_TEST_SUITE_P(Ninths, PreviewRectTest,
                         ::testing::Values(RECT_CASE{"Velmora Bex5500EP", 0x020100, std::nullopt},
                                           RECT_CASE{"Velmora Bex5500EP", 0x020101, WND_RECT{0, 0, 640, 332}},
                                           RECT_CASE{"Velmora Bex5500EP", 0x020105, WND_RECT{640, 332, 640, 332}},
                                           RECT_CASE{"Velmora Bex5500EP", 0x020109, WND_RECT{1280, 664, 640, 332}},
                                           RECT_CASE{"Velmora Bex5500EP", 0x02010A, std::nullopt},
                                           RECT_CASE{"Velmora Bex7 mini", 0x020100, std::nullopt},
                                           RECT_CASE{"Velmora Bex7 mini", 0x020101, WND_RECT{0, 0, 640, 332}},
                                           RECT_CASE{"Velmora Bex7 mini", 0x020109, WND_RECT{1280, 664, 640, 332}},
                                           RECT_CASE{"Velmora Bex7 mini", 0x02010A, std::nullopt}));

TEST_F(ProcessorStepBed, TheCentreNinthOfAFullHdCell)
{
    auto processor = MakeProcessor(kMatrixWindowProcessor, "Velmora Bex5500EP", 1, 1);
    processor->unitwidth = 1920;
    processor->unitheight = 1080;
    processor->display.push_back(MakeOutput("10.0.0.1", {0, 0}, 2, 1));
    bed.Put(processor);
    WND_RECT rect;
    ASSERT_TRUE(GetBexPreviewRect(bed.multiWall, 0x020105, kMatrixWindowProcessor, rect));
    // 1080 / 3 = 360 is already even, so ninth 5 lands at 640,360.
    EXPECT_EQ(rect, (WND_RECT{640, 360, 640, 360}));
}

TEST_F(ProcessorStepBed, ARouteWithoutAProcessorCallsNone)
{
    // The processor exists, so the absence of calls can only come from the road having no
    // processor hop.
    PutProcessor(kMatrixWindowProcessor, "Velmora Bex5500EP");
    auto workingSet = WorkingSet({MakeTypedRoad(MakeEndpoint(kMatrixSignal, RT_SIGNAL, -1), kMatrixOutput,
                                                {MakeTypedHop("KOLM_BHPROCDISPLAY.d", RT_BHPROCDISPLAY, 0x020100, 0),
                                                 MakeTypedHop("KOLM_MDEVICE.m", RT_MATRIX, 1, 3)})});
    OpenMatrixWindowOnProcessors(bed.multiWall, *workingSet);
    EXPECT_EQ(workingSet->statusTree->status, RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_FALSE(workingSet->window->flagB);
    EXPECT_THAT(ProcessorCalls(), IsEmpty());
    EXPECT_THAT(workingSet->statusTree->statustree, IsEmpty());
}

TEST_F(ProcessorStepBed, SixPicturesAreGroupedByFourOnThePartButNotOnItsTerminal)
{
    PutProcessor("KOLM_PROCESSOR.a", "Velmora Bex5000");
    PutProcessor("KOLM_PROCESSOR.b", "Velmora Bex5000");
    // The first road shows the window on processor a's output; the others also pass on to b, a's terminal.
    std::list<SPATH_ROAD> roads;
    for (int picture = 1; picture <= 6; ++picture) {
        const std::string signal = kMatrixSignal + std::to_string(picture);
        PutSignal(signal);
        // Each road enters processor a on its own input, 0x10000 plus the picture number, and
        // leaves on 0x10200.
        SPATH_ROAD road = MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, -1, 17), kMatrixOutput,
                                        {MakeTypedHop("KOLM_PROCESSOR.a", RT_PROCESSOR, 0x10000 + picture, 0x10200, 17),
                                         MakeTypedHop("KOLM_BHPROCDISPLAY.d", RT_BHPROCDISPLAY, 0x020100, 0),
                                         MakeTypedHop("KOLM_MDEVICE.m", RT_MATRIX, 1, 3)});
        // Processor b's hop goes right after a's hop, ahead of the display hop.
        if (picture > 1)
            road.routing.insert(std::next(road.routing.begin()),
                                MakeTypedHop("KOLM_PROCESSOR.b", RT_PROCESSOR, 0x20005, 0x30006, 17));
        roads.push_back(road);
    }
    auto workingSet = WorkingSet(std::move(roads));

    OpenMatrixWindowOnProcessors(bed.multiWall, *workingSet);

    const std::vector<std::string> calls = ProcessorCalls();
    ASSERT_EQ(calls.size(), 2u) << ::testing::PrintToString(calls);
    // The rectangle is the output cell of grid code 0x020100, and 14680065 is the window's handle
    // 0xE00001.
    EXPECT_THAT(calls[0], HasSubstr("OpenWindow KOLM_PROCESSOR.a 1920,0,1920,1080 0x21 14680065 5 "));
    // All six roads pass a, and the journal expects 2 columns by 2 rows there; b carries pictures
    // 2 to 6 and expects 3 columns by 2 rows.
    EXPECT_THAT(calls[0], HasSubstr("column-screen=2;"));
    EXPECT_THAT(calls[0], HasSubstr("row-screen=2;"));
    EXPECT_THAT(calls[1], HasSubstr("OpenWindow KOLM_PROCESSOR.b "));
    EXPECT_THAT(calls[1], HasSubstr("column-screen=3;"));
    EXPECT_THAT(calls[1], HasSubstr("row-screen=2;"));
}

// collectChannel is the audio hop's input, and sent is the parameter text expected after the
// processor oid.
struct AUDIO_CASE {
    int collectChannel;
    const char* sent;
};

void PrintTo(const AUDIO_CASE& audioCase, std::ostream* out)
{
    *out << "collect " << audioCase.collectChannel;
}

class AudioStepTest : public ProcessorStepBed, public ::testing::WithParamInterface<AUDIO_CASE> {};

// The collect channel of an audio hop pairs from the odd channel; the sound channels come from the signal.
TEST_P(AudioStepTest, AnAttachedAudioIsSetOnItsProcessor)
{
    PutSignal(kMatrixSignal, true, 2);
    // The hop's oid is the processor oid behind an Audio| prefix, and its input is the collect
    // channel.
    auto workingSet = WorkingSet({MakeTypedRoad(MakeEndpoint(kMatrixSignal, RT_SIGNAL, -1), kMatrixOutput,
                                                {MakeTypedHop("Audio|" + kMatrixWindowProcessor, RT_MATRIX,
                                                              GetParam().collectChannel, 9, 19),
                                                 MakeTypedHop("KOLM_MDEVICE.m", RT_MATRIX, 1, 3)})});

    OpenMatrixWindowOnProcessors(bed.multiWall, *workingSet);

    // The call names the processor without the prefix and is expected even though no processor
    // record was put.
    EXPECT_THAT(ProcessorCalls(), ElementsAre(std::string("SetAudioParams ") + kMatrixWindowProcessor + " " + GetParam().sent));
}

// Even channels step down to the odd one before them, 4 to 3 and 2 to 1, while 3 stays 3 and 0
// stays 0.
INSTANTIATE_TEST_SUITE_P(CollectChannels, AudioStepTest,
                         ::testing::Values(AUDIO_CASE{4, "AudioChannels=2;CollectChannel=3;"},
                                           AUDIO_CASE{3, "AudioChannels=2;CollectChannel=3;"},
                                           AUDIO_CASE{2, "AudioChannels=2;CollectChannel=1;"},
                                           AUDIO_CASE{0, "AudioChannels=2;CollectChannel=0;"}));

TEST_F(ProcessorStepBed, ASignalWithoutAudioSetsNone)
{
    PutSignal(kMatrixSignal, false, 2);
    // The audio hop is there and the signal has two sound channels, but with attachaudio false no
    // call is made.
    auto workingSet = WorkingSet({MakeTypedRoad(MakeEndpoint(kMatrixSignal, RT_SIGNAL, -1), kMatrixOutput,
                                                {MakeTypedHop("Audio|" + kMatrixWindowProcessor, RT_MATRIX, 4, 9, 19)})});
    OpenMatrixWindowOnProcessors(bed.multiWall, *workingSet);
    EXPECT_THAT(ProcessorCalls(), IsEmpty());
}

} // namespace
