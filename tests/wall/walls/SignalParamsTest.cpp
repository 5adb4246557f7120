/*
 * Tests how processor parameter text is built from sources. Each source becomes one
 * brace-delimited block, in a form chosen by the source's kind and the target model. The blocks
 * are gathered into the signal parameter with handles, and into a processor part's full parameter
 * map. The fixture puts one source of each kind into the bed, plus a road carrying an HDMI signal
 * through the Quil processor to a display. Some blocks read that road for the Quil source's signal
 * type. Each Block call checks that the returned flag agrees with whether text was written.
 */
#include "wall/walls/ProcessorParams.h"

#include "core/ServerConfigScope.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/SignalPairTable.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/WallOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Builds a bare record of any record type with the four fields the tests need.
template <class RECORD>
std::shared_ptr<RECORD> Record(const std::string& oid, int type, const std::string& name, const std::string& model)
{
    auto record = std::make_shared<RECORD>();
    record->oid = oid;
    record->type = type;
    record->name = name;
    record->model = model;
    return record;
}

// Sources of every kind, and roads that feed the Quil processor source with IP video.
class SignalParamsTest : public ::testing::Test {
protected:
    SignalParamsTest()
    {
        auto hdmi = Record<SIGNAL_RESOURCE>("KOLM_SIGNAL.hdmi", RT_SIGNAL, "HDMI 1", "@HDMI");
        // Data_Define is not written into the HDMI block below, while url is.
        hdmi->extra = {{"url", "rtsp://cam/1"}, {"Data_Define", "x"}};
        bed_.Put(hdmi);
        auto rqm = Record<DVS_RESOURCE>("KOLM_DVS.rqm", RT_DVS, "RQM", "bex-rqm520x");
        // Other is left out of the RQM block, whose model and fixed fields differ from the record.
        rqm->extra = {{"HostIp", "10.0.0.5"}, {"Port", "3000"}, {"Other", "z"}};
        bed_.Put(rqm);
        auto dvs = Record<DVS_RESOURCE>("KOLM_DVS.other", RT_DVS, "DVS", "X-DVS");
        dvs->extra = {{"a", "b"}};
        bed_.Put(dvs);
        auto bex = MakeProcessor("KOLM_PROCESSOR.bex", "Velmora Bex5000", 1, 1);
        // This control string has no port, so its block falls back to Port=5971. The Quil string's
        // 6000 shows up when its source is written in the same form.
        bex->ctrlstring = "TCP://192.168.1.9/x";
        bed_.Put(bex);
        auto quil = MakeProcessor("KOLM_PROCESSOR.quil", "Velmora Quil", 1, 1);
        quil->ctrlstring = "TCP://192.168.1.7:6000";
        bed_.Put(quil);
        bed_.Put(MakeWallResource("KOLM_VWALL.w", 1, 1));
        // The hop names the Quil processor in upper case, and the Quil source's block still gets
        // SignalType=IPVIDEO from it.
        roads_ = {MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.hdmi", RT_SIGNAL, 0),
                                MakeEndpoint("out", RT_BHPROCDISPLAY, 0),
                                {MakeTypedHop("KOLM_PROCESSOR.QUIL", RT_PROCESSOR, 2, 3, 3)})};
    }

    // The block of one source, "" when none is written.
    std::string Block(const std::string& oid, int type, const std::string& target, std::list<int> channels = {},
                      int handle = 0)
    {
        std::string text;
        const bool written =
            BuildSignalParamText(bed_.multiWall, roads_, MakeEndpoint(oid, type, -1), target, handle, channels, text);
        EXPECT_EQ(written, !text.empty()) << oid;
        return text;
    }

    CWallTestBed bed_;
    std::list<SPATH_ROAD> roads_;
};

TEST_F(SignalParamsTest, EachKindOfSourceWritesItsBlock)
{
    EXPECT_EQ(Block("KOLM_SIGNAL.hdmi", RT_SIGNAL, "Velmora Bex5000"),
              "{signal_handle=0,model=@HDMI,url=rtsp://cam/1,};");
    EXPECT_EQ(Block("KOLM_DVS.rqm", RT_DVS, "Velmora Bex5000", {1, 3, 0, 40}, 2),
              "{signal_handle=2,model=Velmora WOP-03,HostIp=10.0.0.5,OSD=,Port=3000,SigName=Velmora WOP-03,StreamID=0,"
              "decoder=7,proxyserver=0.0.0.0,signal_type=15,channel=5,};");
    // Only the DVS of the other model writes the first channel, 4; with no channels it writes 0.
    EXPECT_EQ(Block("KOLM_DVS.other", RT_DVS, "Velmora Bex5000", {4, 6}), "{signal_handle=0,model=X-DVS,a=b,channel=4,};");
    EXPECT_EQ(Block("KOLM_DVS.other", RT_DVS, "Velmora Bex5000"), "{signal_handle=0,model=X-DVS,a=b,channel=0,};");
    // A Bex target gives the decoder form with the host taken from the control string. In the next
    // check, the lowercase target velmora quil 2 is still taken as Quil.
    EXPECT_EQ(Block("KOLM_PROCESSOR.bex", RT_PROCESSOR, "Velmora Bex5000", {2}),
              "{signal_handle=0,model=Velmora WOP-03,HostIp=192.168.1.9,OSD=,Port=5971,SigName=Velmora WOP-03,"
              "StreamID=0,decoder=7,proxyserver=0.0.0.0,signal_type=15,channel=2,};");
    // Without the option a Quil target takes a processor source in the AP form.
    EXPECT_EQ(Block("KOLM_PROCESSOR.bex", RT_PROCESSOR, "velmora quil 2", {2}),
              "{signal_handle=0,model=KESTA-AP,HostIp=192.168.1.9,Port=7001,SignalType=UNKNOWN,decoder=20,"
              "signal_type=20,channel=2,};");
    // Channel 0x302 is written in decimal as 770.
    EXPECT_EQ(Block("KOLM_PROCESSOR.quil", RT_PROCESSOR, "Velmora Quil", {0x302}),
              "{signal_handle=0,model=KESTA-AP,HostIp=192.168.1.7,Port=7001,SignalType=IPVIDEO,decoder=20,"
              "signal_type=20,channel=770,};");
    // A missing record or a wall writes nothing and returns false.
    EXPECT_EQ(Block("KOLM_PROCESSOR.missing", RT_PROCESSOR, "Velmora Bex5000", {2}), "");
    EXPECT_EQ(Block("KOLM_VWALL.w", RT_VWALL, "Velmora Bex5000"), "");
}

TEST_F(SignalParamsTest, AQuilSourceShownThroughADecoderCarriesItsSignalOutput)
{
    uint32_t signalOut = 3;
    // ConvertAPSignalOut rewrites 3, the value given to the road's hop. The channel keeps only
    // 0x02 of 0x302, with that result moved 16 bits up.
    ConvertAPSignalOut(signalOut);
    EXPECT_EQ(Block("KOLM_PROCESSOR.quil", RT_PROCESSOR, "Velmora Bex5000", {0x302}),
              "{signal_handle=0,model=Velmora WOP-03,HostIp=192.168.1.7,OSD=,Port=6000,SigName=Velmora WOP-03,"
              "StreamID=0,decoder=7,proxyserver=0.0.0.0,signal_type=15,channel=" +
                  std::to_string(0x02 | signalOut << 16) + ",};");
}

TEST_F(SignalParamsTest, TheShareProtocolOptionKeepsTheApFormToQuilSources)
{
    const ServerConfigScope config;
    for (const auto& [value, quilSource, bexSource] :
         {std::tuple{"AP", "KESTA-AP", "Velmora WOP-03"}, {"HIPC", "Velmora WOP-03", "Velmora WOP-03"}}) {
        WriteFileBytes(config.File(), std::string("<serverconfig><config><item oid=\"AP-Share-Protocol\" value=\"") +
                                          value + "\"/></config></serverconfig>");
        // Each round rewrites the file and builds a new share protocol option before writing
        // blocks. The global is reset after the loop.
        APShareProtocolOption() = std::make_shared<CAPShareProtocol>();
        // AP keeps the AP form for the Quil source only, and HIPC gives it the decoder form. The
        // Bex source is in the decoder form either way.
        EXPECT_THAT(Block("KOLM_PROCESSOR.quil", RT_PROCESSOR, "Velmora Quil", {1}),
                    ::testing::StartsWith(std::string("{signal_handle=0,model=") + quilSource))
            << value;
        EXPECT_THAT(Block("KOLM_PROCESSOR.bex", RT_PROCESSOR, "Velmora Quil", {1}),
                    ::testing::StartsWith(std::string("{signal_handle=0,model=") + bexSource))
            << value;
    }
    APShareProtocolOption().reset();
}

TEST_F(SignalParamsTest, SourcesGoInNaturalOrderOfTheirNamesAndIpVideoRoadsFollow)
{
    for (const auto& [oid, name] : {std::pair{"KOLM_SIGNAL.a", "Cam 10"}, {"KOLM_SIGNAL.b", "Cam 9"}}) {
        auto signal = Record<SIGNAL_RESOURCE>(oid, RT_SIGNAL, name, "@IP");
        signal->extra["url"] = name;
        bed_.Put(signal);
    }
    const SPATH_ENDPOINT out = MakeEndpoint("out", RT_BHPROCDISPLAY, 0);
    std::list<SPATH_ROAD> roads{MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.a", RT_SIGNAL, 0), out),
                                MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.z", RT_SIGNAL, 0), out),
                                MakeTypedRoad(MakeEndpoint("", 0, -1), out, {MakeTypedHop("kolm_signal.B", 0, 1, 2)})};
    const std::list<SPATH_ENDPOINT> sources{MakeEndpoint("KOLM_SIGNAL.a", RT_SIGNAL, -1),
                                            MakeEndpoint("KOLM_SIGNAL.missing", RT_SIGNAL, -1),
                                            MakeEndpoint("KOLM_SIGNAL.b", RT_SIGNAL, -1)};
    PROCESSOR_PARAMS params;
    // The missing source writes no block, so 2 are counted. Handles follow the sorted order: Cam 9
    // comes before Cam 10, by number rather than by text.
    EXPECT_EQ(BuildProcessorSignalParams(bed_.multiWall, params, sources, roads, 3, "Velmora Bex5000"), 2);
    EXPECT_THAT(params, ElementsAre(Pair("signal", "{signal_handle=0,model=@IP,url=Cam 9,};"
                                                   "{signal_handle=1,model=@IP,url=Cam 10,};")));
    // The road of "Cam 9" first, then "Cam 10"; a road of neither keeps its place after them.
    std::vector<std::string> order;
    for (const SPATH_ROAD& road : roads)
        order.push_back(road.src.oid.empty() ? road.routing.front().oid : road.src.oid);
    EXPECT_THAT(order, ElementsAre("kolm_signal.B", "KOLM_SIGNAL.a", "KOLM_SIGNAL.z"));

    // Other signal types leave the roads as they are; no source writes no "signal".
    std::list<SPATH_ROAD> unchanged = roads;
    // Signal type 17 writes parameters but does not reorder the roads.
    BuildProcessorSignalParams(bed_.multiWall, params, sources, unchanged, 17, "Velmora Bex5000");
    EXPECT_EQ(unchanged, roads);
    PROCESSOR_PARAMS none;
    // With no sources the count is 0 and no signal key is added.
    EXPECT_EQ(BuildProcessorSignalParams(bed_.multiWall, none, {}, roads, 3, "Velmora Bex5000"), 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(SignalParamsTest, APartsParametersNameItsCollectorOutputsAndTerminals)
{
    WND_PROCESSOR_PART part;
    part.processor = "P1";
    part.collectChannel = 4;
    part.signalType = 3;
    part.outports = {1, 2};
    part.sources = {MakeEndpoint("KOLM_SIGNAL.hdmi", RT_SIGNAL, -1)};
    part.terminals["P2"].inports = {4};
    PROCESSOR_PARAMS params;
    // One block is written. Keys come in byte order, so CollectChannel precedes collect; outports
    // end with a comma and terminals with a semicolon.
    EXPECT_EQ(MakeProcessorPartParams(bed_.multiWall, roads_, part, part.terminals, params), 1);
    EXPECT_THAT(params, ElementsAre(Pair("CollectChannel", "4"), Pair("collect", "P1"), Pair("outport", "1,2,"),
                                    Pair("signal", "{signal_handle=0,model=@HDMI,url=rtsp://cam/1,};"),
                                    Pair("terminal", "P2=4;"), Pair("type", "IPVIDEO")));

    // Type 3 is named IPVIDEO above. Type 18 is APP and writes only signal and type, and an
    // unlisted 77 is UNKNOWN.
    part.signalType = 18;
    PROCESSOR_PARAMS app;
    MakeProcessorPartParams(bed_.multiWall, roads_, part, {}, app);
    EXPECT_THAT(app, ElementsAre(Pair("signal", ::testing::_), Pair("type", "APP")));

    part.signalType = 77;
    PROCESSOR_PARAMS unlisted;
    MakeProcessorPartParams(bed_.multiWall, roads_, part, {}, unlisted);
    EXPECT_EQ(unlisted.at("type"), "UNKNOWN");

    PROCESSOR_PARAMS single;
    // Writes the one given source with handle 3, together with the part's outports, here with no
    // terminals.
    MakeSingleSignalParams(bed_.multiWall, single, roads_, part, {}, 3, MakeEndpoint("KOLM_DVS.other", RT_DVS, -1));
    EXPECT_EQ(single.at("signal"), "{signal_handle=3,model=X-DVS,a=b,channel=0,};");
    EXPECT_EQ(single.at("outport"), "1,2,");
}

} // namespace
