/*
 * Tests the conversions from a window's roads: ConvertWindowRoads turns them into sources plus
 * destination devices and channels and refuses missing sources, GetDeviceOutputSignalType reads a
 * device's signal type from road ends and hops, ExportWindowRoads reshapes processor roads by
 * window type, and ChooseProcessorWindowType picks a window type from the source signal. Further
 * checks read DP or dual-link signals from roads and audio from managed devices. The fixture
 * registers signal S, whose output type is 3, and matrix M, the sources the roads name.
 */
#include "wall/windows/RoadConversions.h"

#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kSignalS = "KOLM_SIGNAL.S";

// Joins sources as name:channel, space-separated.
std::string SourcesText(const std::list<SPATH_SOURCE>& sources)
{
    std::string text;
    for (const SPATH_SOURCE& source : sources)
        text += (text.empty() ? "" : " ") + source.name + ":" + std::to_string(source.channel);
    return text;
}

// A road as "<source> > <hop>@<inport>-<outport>/<type> ... > <destination>:<channel>".
std::string ConvertedRoadText(const SPATH_ROAD& road)
{
    std::string text = road.src.oid + " >";
    for (const SPATH_ROUTING& hop : road.routing)
        text += " " + hop.oid + "@" + std::to_string(hop.inport) + "-" + std::to_string(hop.outport) + "/" +
                std::to_string(hop.type);
    return text + " > " + road.dest.oid + ":" + std::to_string(road.dest.channel);
}

// Runs ExportWindowRoads and renders each exported road in order.
std::vector<std::string> Export(const std::list<SPATH_ROAD>& roads, int windowType)
{
    std::list<SPATH_ROAD> out;
    ExportWindowRoads(roads, windowType, out);
    std::vector<std::string> texts;
    for (const SPATH_ROAD& road : out)
        texts.push_back(ConvertedRoadText(road));
    return texts;
}

class RoadConversionsTest : public ::testing::Test {
protected:
    RoadConversionsTest()
    {
        PutSignal(kSignalS, 3);
        auto matrix = std::make_shared<MATRIX_RESOURCE>();
        matrix->oid = "KOLM_MATRIX.M";
        matrix->type = RT_MATRIX;
        bed_.Put(matrix);
    }

    // Registers a signal resource whose output field is the given signal type.
    void PutSignal(const std::string& oid, int signalType)
    {
        auto signal = std::make_shared<SIGNAL_RESOURCE>();
        signal->oid = oid;
        signal->type = RT_SIGNAL;
        signal->output = signalType;
        bed_.Put(signal);
    }

    CWallTestBed bed_;
    std::list<SPATH_SOURCE> sources_;
    std::set<std::string> devices_;
    std::set<std::pair<std::string, int>> channels_;
};

TEST_F(RoadConversionsTest, RoadsBecomeSourcesAndDestinations)
{
    const std::list<SPATH_ROAD> roads{
        MakeTypedRoad(MakeEndpoint(kSignalS, RT_SIGNAL, 0), MakeEndpoint("K1", RT_PROCESSOR, 5)),
        MakeTypedRoad(MakeEndpoint(kSignalS, RT_SIGNAL, 0), MakeEndpoint("K2", RT_BHPROCDISPLAY, -1)),
        // The effective source is the last hop with a type and an output.
        MakeTypedRoad(MakeEndpoint("", 0, -1), MakeEndpoint("", 0, 3),
                      {MakeTypedHop("KOLM_MATRIX.M", RT_MATRIX, 1, 4), MakeTypedHop("N", 0, 2, 6),
                       MakeTypedHop("O", RT_MATRIX, 1, -1)})};
    // The two roads from S give one source, S at channel 0, and the third road gives M at 4, since
    // N has no type and O no output. Channel 5 puts K1 in the channel set and channel -1 puts K2
    // in the devices; the third road's unnamed, untyped end adds to neither.
    EXPECT_EQ(ConvertWindowRoads(bed_.multiWall, roads, sources_, &devices_, &channels_),
              RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(SourcesText(sources_), kSignalS + ":0 KOLM_MATRIX.M:4");
    EXPECT_THAT(channels_, ElementsAre(std::pair<std::string, int>{"K1", 5}));
    EXPECT_THAT(devices_, ElementsAre("K2"));

    // Without a channel set, a destination channel still names its device.
    std::list<SPATH_SOURCE> sources;
    std::set<std::string> devices;
    ConvertWindowRoads(bed_.multiWall, roads, sources, &devices, nullptr);
    EXPECT_THAT(devices, ElementsAre("K1", "K2"));
}

TEST_F(RoadConversionsTest, AMissingSourceOrNoneAtAllIsRefused)
{
    const std::list<SPATH_ROAD> missing{
        MakeTypedRoad(MakeEndpoint(kSignalS, RT_SIGNAL, 0), MakeEndpoint("K1", RT_PROCESSOR, 5)),
        MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.gone", RT_SIGNAL, 0), MakeEndpoint("K2", RT_PROCESSOR, 5))};
    // One missing source refuses the whole list: the status is 0x2006 and no source is kept, not
    // even S from the first road.
    EXPECT_EQ(ConvertWindowRoads(bed_.multiWall, missing, sources_, nullptr, &channels_),
              RESULT_STATUS(MODULE_SERVER, 0x2006));
    EXPECT_THAT(sources_, IsEmpty());

    const std::list<SPATH_ROAD> sourceless{MakeTypedRoad(MakeEndpoint("", 0, -1), MakeEndpoint("K1", RT_PROCESSOR, 5),
                                                         {MakeTypedHop("H", 0, 1, 2)})};
    // A road whose only hop is untyped has no source; it and an empty list both give 0x3003.
    EXPECT_EQ(ConvertWindowRoads(bed_.multiWall, sourceless, sources_, nullptr, nullptr),
              RESULT_STATUS(MODULE_SERVER, 0x3003));
    EXPECT_EQ(ConvertWindowRoads(bed_.multiWall, {}, sources_, nullptr, nullptr), RESULT_STATUS(MODULE_SERVER, 0x3003));
}

TEST_F(RoadConversionsTest, ADevicesOutputSignalTypeComesFromWhereTheRoadsMeetIt)
{
    const std::list<SPATH_ROAD> roads{
        MakeTypedRoad(MakeEndpoint(kSignalS, RT_SIGNAL, 0), MakeEndpoint("R", RT_PROCESSOR, 1, 7),
                      {MakeTypedHop("Q", RT_MATRIX, 1, 2, 0), MakeTypedHop("Q", RT_MATRIX, 3, 4, 5)}),
        MakeTypedRoad(MakeEndpoint(kSignalS, RT_SIGNAL, 0), MakeEndpoint("P", RT_PROCESSOR, 1, 17),
                      {MakeTypedHop("R", RT_MATRIX, 1, 2, 8), MakeTypedHop("q", RT_MATRIX, 1, 2, 9)})};
    // Device names match ignoring case, so p finds P's end with type 17; the search for Q also
    // finds q on the second road, and a device no road touches gives 0.
    EXPECT_EQ(GetDeviceOutputSignalType(roads, "p"), 17);
    // A road's end counts before any hop.
    EXPECT_EQ(GetDeviceOutputSignalType(roads, "R"), 7);
    // A hop without a signal type ends the search of its road.
    EXPECT_EQ(GetDeviceOutputSignalType(roads, "Q"), 9);
    EXPECT_EQ(GetDeviceOutputSignalType(roads, "Z"), 0);
}

TEST_F(RoadConversionsTest, ProcessorWindowsExportOneRoadPerDisplayDecollatorAndSource)
{
    const SPATH_ENDPOINT source = MakeEndpoint(kSignalS, RT_SIGNAL, 0);
    // Under WT_DSP the first road keeps only processor hop X: distributor D, display Y and X2,
    // whose outport is 0xF0000000, are dropped, and the end channel 0x10002 becomes 2. The second
    // road also ends at P channel 2 after that cut and is not exported, while the third, through
    // decollator N, is.
    const std::list<SPATH_ROAD> roads{
        MakeTypedRoad(source, MakeEndpoint("P", RT_PROCESSOR, 0x10002),
                      {MakeTypedHop("D", RT_BHPROCDISTRIBUTOR, 0, 1), MakeTypedHop("X", RT_PROCESSOR, 1, 5),
                       MakeTypedHop("X2", RT_PROCESSOR, 1, static_cast<int>(0xF0000000u)),
                       MakeTypedHop("Y", RT_BHPROCDISPLAY, 0, 1)}),
        MakeTypedRoad(source, MakeEndpoint("P", RT_PROCESSOR, 0x20002),
                      {MakeTypedHop("D2", RT_BHPROCDISTRIBUTOR, 0, 2)}),
        MakeTypedRoad(source, MakeEndpoint("P", RT_PROCESSOR, 2), {MakeTypedHop("N", RT_NDECOLLATOR, 4, 1)}),
        MakeTypedRoad(source, MakeEndpoint("P3", RT_PROCESSOR, 1),
                      {MakeTypedHop("P2", RT_PROCESSOR, 1, 2, 3), MakeTypedHop("Audio|P1", RT_MATRIX, 0x305, 0x1207, 19)}),
        MakeTypedRoad(source, MakeEndpoint("C", RT_UNIT, 1),
                      {MakeTypedHop("P1", RT_PROCESSOR, 0x101, 2, 3), MakeTypedHop("Audio|p1", RT_MATRIX, 4, 0x1208, 19)}),
        MakeTypedRoad(source, MakeEndpoint("P1", RT_PROCESSOR, 6), {MakeTypedHop("Audio|P1", RT_MATRIX, 4, 0x1209, 19)}),
        // No processor anywhere: not shown by this window.
        MakeTypedRoad(source, MakeEndpoint("C", RT_UNIT, 1), {MakeTypedHop("M", RT_MATRIX, 1, 2)})};
    const std::string s = kSignalS;
    // The matrix hop Audio|P1 becomes hop P1 with the low byte of each port, 0x305 and 0x1207
    // giving 5 and 7, and the same type as processor hop P2. On the fifth road the unit end C
    // gives way to P1 at channel 257, the inport of hop P1, whose outport becomes 8 from 0x1208;
    // the sixth road keeps no hop.
    EXPECT_THAT(Export(roads, WT_DSP),
                ElementsAre(s + " > X@1-5/4102 > P:2", s + " > N@4-1/4100 > P:2",
                            s + " > P2@1-2/4102 P1@5-7/4102 > P3:1", s + " > P1@257-8/4102 > P1:257",
                            s + " > > P1:6"));
    // WT_LSP exports as many roads as it is given, the seventh too, and WT_MDEVICE exports five of
    // the seven.
    EXPECT_EQ(Export(roads, WT_LSP).size(), roads.size());
    EXPECT_EQ(Export(roads, WT_MDEVICE).size(), 5u);
}

TEST_F(RoadConversionsTest, TheSignalTypeChoosesTheProcessorWindowType)
{
    PutSignal("KOLM_SIGNAL.vlink", 17);
    PutSignal("KOLM_SIGNAL.app", 18);
    const struct {
        std::string source;
        int type;
        int kind;
        int chosen;
    } cases[] = {
        {"KOLM_SIGNAL.vlink", WT_DSP, 3, WT_DVP}, {"KOLM_SIGNAL.app", 0, 2, WT_DAP}, {kSignalS, 0, 4, WT_DSP},
        {kSignalS, 0, 6, WT_DSP},                  {kSignalS, 0, 3, WT_DNP},          {kSignalS, WT_DNP, 4, WT_DNP},
        {"KOLM_MATRIX.M", 0, 5, WT_MDEVICE},
    };
    // S carries type 3, vlink 17 and app 18. Type 17 turns a DSP into DVP and 18 gives DAP; with
    // S, kinds 4 and 6 give DSP and kind 3 gives DNP, while a DNP already chosen stays DNP at kind
    // 4; a matrix source gives MDEVICE.
    for (const auto& typeCase : cases) {
        // ChooseProcessorWindowType rewrites type in place, so each case starts from its own copy.
        int type = typeCase.type;
        ChooseProcessorWindowType(bed_.multiWall, type,
                                  {MakeTypedRoad(MakeEndpoint(typeCase.source, RT_SIGNAL, 0), MakeEndpoint("P", 0, 0))},
                                  typeCase.kind);
        EXPECT_EQ(type, typeCase.chosen) << typeCase.source << " " << typeCase.kind;
    }
}

TEST_F(RoadConversionsTest, OnlyTheFirstRoadTellsADpOrDualLinkSignal)
{
    const SPATH_ENDPOINT source = MakeEndpoint(kSignalS, RT_SIGNAL, 0);
    // plain has 9 only on a matrix hop and its end is type 3, while the second check finds 9 on
    // processor hop X; with plain first, the type 8 road after it is not considered.
    const SPATH_ROAD plain =
        MakeTypedRoad(source, MakeEndpoint("P", RT_PROCESSOR, 1, 3), {MakeTypedHop("M", RT_MATRIX, 1, 2, 9)});
    EXPECT_TRUE(HasDpOrDualLinkSignal({MakeTypedRoad(source, MakeEndpoint("P", RT_PROCESSOR, 1, 8))}));
    EXPECT_TRUE(HasDpOrDualLinkSignal({MakeTypedRoad(source, MakeEndpoint("P", RT_PROCESSOR, 1, 3),
                                                     {MakeTypedHop("X", RT_PROCESSOR, 1, 2, 9)})}));
    EXPECT_FALSE(HasDpOrDualLinkSignal({plain, MakeTypedRoad(source, MakeEndpoint("P", RT_PROCESSOR, 1, 8))}));
    EXPECT_FALSE(HasDpOrDualLinkSignal({}));
}

TEST_F(RoadConversionsTest, AManagedDeviceCarriesAudioAsAWholeOrOnAPort)
{
    auto audio = std::make_shared<MDEVICE_RESOURCE>();
    audio->oid = "KOLM_MDEVICE.a";
    audio->type = RT_MDEVICE;
    audio->output = 19;
    audio->inport.resize(2);
    audio->inport[0].logicno = 2;
    audio->inport[0].support = {3, 19};
    audio->inport[1].logicno = 3;
    audio->inport[1].support = {3};
    bed_.Put(audio);
    // The video device copies the audio one, ports included, and changes only its id and output.
    auto video = std::make_shared<MDEVICE_RESOURCE>(*audio);
    video->oid = "KOLM_MDEVICE.v";
    video->output = 3;
    bed_.Put(video);

    // IsAudioDevice goes by the device output, 19 against 3, and an unknown device gives false.
    // IsAudioPort looks up the inport by logicno: port 2 lists 19 among its supported types and
    // port 3 does not, whatever the device's own output, and a logicno or device not found gives
    // false.
    EXPECT_TRUE(IsAudioDevice(bed_.multiWall, "KOLM_MDEVICE.a"));
    EXPECT_FALSE(IsAudioDevice(bed_.multiWall, "KOLM_MDEVICE.v"));
    EXPECT_FALSE(IsAudioDevice(bed_.multiWall, "KOLM_MDEVICE.none"));
    EXPECT_TRUE(IsAudioPort(bed_.multiWall, "KOLM_MDEVICE.v", 2));
    EXPECT_FALSE(IsAudioPort(bed_.multiWall, "KOLM_MDEVICE.v", 3));
    EXPECT_FALSE(IsAudioPort(bed_.multiWall, "KOLM_MDEVICE.v", 9));
    EXPECT_FALSE(IsAudioPort(bed_.multiWall, "KOLM_MDEVICE.none", 2));
}

} // namespace
