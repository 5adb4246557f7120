/*
 * Golden tests for SaveResourceListByType: for every type code and both values of the detail flag,
 * one sample record is written as a one-item list. The text below the root is then compared with a
 * fixed string. GoldenRows builds the table from the samples header and shared fragments, and the
 * parameterized suite runs one named test per row. The expected strings pin down which fields each
 * form writes, their order, and how codes, unsigned numbers and escapes appear.
 */
#include "ResourceItemSamples.h"

#include "model/archive/XmlTags.h"
#include "model/forms/ResourceListXml.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A fresh archive rooted at VResource on each call keeps rows apart; type and detailed select the
// form on their own, separate from the record's type field.
std::string WrittenList(int type, bool detailed, const std::list<ZOLT_RESOURCE_PTR>& list)
{
    CXmlArchive archive(XmlTag::VResource);
    SaveResourceListByType(type, detailed, archive, list);
    return TextBelowRoot(archive);
}

// Expected XML fragments that several forms share.
const std::string kDeviceHead = R"(<model>MX-8</model><ctrlstring>TCP://10.0.0.9:4001</ctrlstring>)";
// Adds output code 7 as HDMI, the port counts and extra; brief matrix rows use all of it, while
// brief rows of the other devices stop at the head.
const std::string kMatrixSummary = kDeviceHead
    + R"(<output output="HDMI"/><inportcount>1</inportcount><outportcount>1</outportcount>)"
      R"(<extra><item><first>baud</first><second>9600</second></item></extra>)";
// Inport fragment from SampleInput; the headwater channel -1 appears as 4294967295.
const std::string kInport = R"(<inport><item logicno="1" desc="In 1" output-count="1"><support><item output="HDMI"/></support>)"
                            R"(<headwater><item type="KOLM_SIGNAL" oid="KOLM_SIGNAL.S1"><channel>4294967295</channel></item>)"
                            R"(</headwater></item></inport>)";
const std::string kOutportItem = R"(<item logicno="1"><support><item output="HDMI"/></support>)"
                                 R"(<availableinput><item>1</item></availableinput></item>)";
const std::string kOutport = "<outport>" + kOutportItem + "</outport>";
// Decoder layout from SampleDevice: rows, columns, outport, then each window's inport and
// rectangle.
const std::string kDecollator = R"(<decollator><item><row>2</row><column>2</column><outport>1</outport><window><item>)"
                                R"(<inport>1</inport><wndrect><left>0</left><top>0</top><width>960</width><height>540</height>)"
                                R"(</wndrect></item></window></item></decollator>)";
// Board from SampleBoard: ip, slot and channel as attributes, cube as x and y.
const std::string kBoard = R"(<item ip="10.0.0.5" slot="2" channel="3"><cube x="1" y="0"/></item>)";

std::string Item(const std::string& base, const std::string& body = "")
{
    // An empty body gives a self-closing item, so base b alone becomes <list><item b/></list>;
    // otherwise the body sits between the item tags.
    return body.empty() ? "<list><item " + base + "/></list>" : "<list><item " + base + ">" + body + "</item></list>";
}

// One golden case: the test name, the type code and detail flag passed to the writer, a record
// factory and the exact expected text.
struct GOLDEN_ROW {
    const char* name;
    int type;
    bool detailed;
    // A factory rather than a record, so each test builds and owns its own record.
    std::function<ZOLT_RESOURCE_PTR()> record;
    std::string expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const GOLDEN_ROW& row, std::ostream* out)
{
    *out << row.name;
}

// Attribute strings hold the base fields every form puts on the item. Brief strings hold the brief
// body, which each detailed body starts with, except schemes, whose detailed form puts wallid
// first.
std::vector<GOLDEN_ROW> GoldenRows()
{
    const std::string group = R"(type="KOLM_GROUP" oid="KOLM_GROUP.G1" name="Lobby")";
    // Client brief writes only these attributes; the detailed form writes priority -1 as
    // 4294967295 and mdeviceoption -1 as -1, lists permissions in sorted order and leaves password
    // empty.
    const std::string user = R"(type="KOLM_CLIENT" oid="KOLM_CLIENT.U1" name="ops")";
    const std::string signal = R"(type="KOLM_SIGNAL" oid="KOLM_SIGNAL.S1" name="Cam 1")";
    const std::string signalBrief = R"(<output>HDMI</output><AttachAudo>true</AttachAudo><SoundChannels>2</SoundChannels>)"
                                    R"(<model>DX-4</model>)";
    const std::string scene = R"(type="KOLM_SCENE" oid="KOLM_SCENE.M1" name="Day-1")";
    const std::string sceneBrief = R"(<wallid>KOLM_VWALL.W1</wallid><closeDesktopType>2</closeDesktopType>)"
                                   R"(<desktopmode>true</desktopmode>)";
    // In the detailed scheme, each sequence item writes only what its action uses: a wall or mode
    // id, the wait as milliseconds for Delay, and nothing for None.
    const std::string scheme = R"(type="KOLM_SCHEME" oid="KOLM_SCHEME.P1" name="Morning")";
    const std::string schemeBrief = R"(<manual>false</manual><repeat>true</repeat>)";
    const std::string pool = R"(type="KOLM_SIGNALPOOL" oid="KOLM_SIGNALPOOL.Q1" name="Pool")";
    const std::string wall = R"(type="KOLM_VWALL" oid="KOLM_VWALL.W1" name="Main")";
    const std::string wallBrief = R"(<row>2</row><column>3</column><unitwidth>1920</unitwidth><unitheight>1080</unitheight>)"
                                  R"(<wallwidth>5760</wallwidth><wallheight>2160</wallheight>)";
    const std::string processor = R"(type="KOLM_PROCESSOR" oid="KOLM_PROCESSOR.R1" name="Proc")";
    // Processor brief includes an empty displaybackup element and each collect address as an ip
    // attribute.
    const std::string processorBrief =
        kDeviceHead
        + R"(<row>1</row><column>2</column><beginindex x="0" y="0"/><endindex x="1" y="0"/><unitwidth>1920</unitwidth>)"
          R"(<unitheight>1080</unitheight><softversion>2.1</softversion><commversion>1.0</commversion>)"
          R"(<display><item ip="10.0.0.5" slot="2" channel="3"><cube x="1" y="0"/></item></display><displaybackup/>)"
          R"(<collect><item ip="10.0.0.7"/></collect>)";
    const std::string cube = R"(type="KOLM_UNIT" oid="KOLM_UNIT.C1" name="Cube 1")";
    // Cube brief writes index before the device head and an empty extra; the detailed form adds
    // empty wndchannel and signalchannel elements.
    const std::string cubeBrief = R"(<index x="0" y="1"/>)" + kDeviceHead
        + R"(<row>1</row><column>1</column><unitwidth>1920</unitwidth><unitheight>1080</unitheight>)"
          R"(<engine>E7</engine><mcu>1.2</mcu><fpga>3.4</fpga><flash>5.6</flash><extra/>)";
    const std::string layout = R"(type="KOLM_MDEVICE_LAYOUT" oid="KOLM_MDEVICE_LAYOUT.L1" name="Rack")";
    const std::string server = R"(type="KOLM_THIRDRESOURCESERVER" oid="KOLM_THIRDRESOURCESERVER.T1" name="VMS")";
    // Base attributes for SampleDevice records, whose oid is the table name plus ".D1".
    const auto device = [](const std::string& table) { return "type=\"" + table + "\" oid=\"" + table + ".D1\" name=\"Dev\""; };

    // Each factory picks the record class; preview reuses MDEVICE_RESOURCE, and dvr uses the plain
    // device record, which its form writes with base attributes only.
    const auto matrix = [] { return SampleDevice<MATRIX_RESOURCE>(RT_MATRIX, "KOLM_MATRIX"); };
    const auto mdevice = [] { return SampleDevice<MDEVICE_RESOURCE>(RT_MDEVICE, "KOLM_MDEVICE"); };
    const auto dvs = [] { return SampleDevice<DVS_RESOURCE>(RT_DVS, "KOLM_DVS"); };
    const auto decoder = [] { return SampleDevice<NDECOLLATOR_RESOURCE>(RT_NDECOLLATOR, "KOLM_NDECOLLATOR"); };
    const auto distributor = [] { return SampleDevice<DISTRIBUTOR_RESOURCE>(RT_DISTRIBUTOR, "KOLM_DISTRIBUTOR"); };
    const auto preview = [] { return SampleDevice<MDEVICE_RESOURCE>(RT_PREVIEW, "KOLM_PREVIEW"); };
    const auto labelBox = [] { return SampleDevice<MARK_BOX_RESOURCE>(RT_LABEL_BOX, "KOLM_LABEL_BOX"); };
    const auto dvr = [] { return SampleDevice<ZOLT_DEVICE_RESOURCE>(RT_DVR, "KOLM_DVR"); };
    // No fields beyond the base ones; the LED unit form writes just the attributes.
    const auto led = [] { return MakeSample<ZOLT_RESOURCE>(RT_LEDUNIT, "KOLM_LEDUNIT.E1", "Led"); };
    // 0x7777 is in no type table, so the type attribute reads RT_NOTSUPPORTED.
    const auto unknown = [] { return MakeSample<ZOLT_RESOURCE>(0x7777, "X.1", "Odd"); };

    // The window's road is written dest first, then src, then routing; the empty groupid, loop 0
    // and WallDesktopmode 0 come from fields SampleScene leaves at default.
    const std::string sceneWindowSet =
        R"(<window><item type="WT_LSP" z-order="1" loop="0" cube="2"><paramfile>p.xml</paramfile><groupid></groupid>)"
        R"(<wndrect><left>0</left><top>0</top><width>1920</width><height>1080</height></wndrect><spathroad><item>)"
        R"(<dest type="KOLM_UNIT" oid="KOLM_UNIT.C1" model="LX"><channeloutput>HDMI</channeloutput><channel>2</channel></dest>)"
        R"(<src type="KOLM_SIGNAL" oid="KOLM_SIGNAL.S1" model=""><channeloutput>HDMI</channeloutput>)"
        R"(<channel>4294967295</channel></src><routing><item type="KOLM_MATRIX" oid="KOLM_MATRIX.X1" model="MX">)"
        R"(<inportoutput>HDMI</inportoutput><outportoutput>HDMI</outportoutput><inport>1</inport><outport>4</outport>)"
        R"(</item></routing></item></spathroad><WallDesktopmode>0</WallDesktopmode></item></window>)"
        R"(<closedwndtype><item type="WT_DSP"/></closedwndtype><cleararea><item><left>-10</left><top>0</top>)"
        R"(<width>100</width><height>50</height></item></cleararea><CubeDesktop><item x="0" y="1" desktop="3"/>)"
        R"(</CubeDesktop><ModeMDeviceVideoClose><item>5</item></ModeMDeviceVideoClose>)"
        R"(<ModeMDeviceAudioClose><item>6</item></ModeMDeviceAudioClose>)";
    // The extra map nests a second map inside second; the slave item sets only wallid, so its
    // lists are written as empty elements.
    const std::string sceneRest =
        R"(<extra><item><first>audio</first><second><item><first>vol</first><second>7</second></item></second></item></extra>)"
        R"(<slave-mode><item wallid="KOLM_VWALL.W2"><window/><closedwndtype/><cleararea/><CubeDesktop/>)"
        R"(<ModeMDeviceVideoClose/><ModeMDeviceAudioClose/></item></slave-mode>)";

    // Each record appears with both detail flags. Where brief and detailed expectations are equal,
    // as for groups, DVRs, LED units and unknown codes, the detailed form has nothing more to
    // write.
    return {
        {"GroupBrief", RT_GROUP, false, SampleGroup, Item(group, R"(<leaf type="KOLM_SIGNAL"/>)")},
        {"GroupDetailed", RT_GROUP, true, SampleGroup, Item(group, R"(<leaf type="KOLM_SIGNAL"/>)")},
        {"ClientBrief", RT_CLIENT, false, SampleUser, Item(user)},
        {"ClientDetailed", RT_CLIENT, true, SampleUser,
            Item(user,
                R"(<priority>4294967295</priority><allowrepeat>true</allowrepeat><walloption>0</walloption>)"
                R"(<signaloption>1</signaloption><modeoption>0</modeoption><planoption>1</planoption>)"
                R"(<mdeviceoption>-1</mdeviceoption><permission><item>ApplyMode</item><item>OpenWindow</item></permission>)"
                R"(<extra><item><first>phone</first><second>12</second></item></extra><password></password>)")},
        {"SignalBrief", RT_SIGNAL, false, SampleSignal, Item(signal, signalBrief)},
        {"SignalDetailed", RT_SIGNAL, true, SampleSignal,
            Item(signal, signalBrief + R"(<extra><item><first>url</first><second>rtsp://h/1?a=1&amp;b=2</second></item></extra>)")},
        {"SceneBrief", RT_SCENE, false, SampleScene, Item(scene, sceneBrief)},
        {"SceneDetailed", RT_SCENE, true, SampleScene, Item(scene, sceneBrief + sceneWindowSet + sceneRest)},
        {"SchemeBrief", RT_SCHEME, false, SampleScheme, Item(scheme, schemeBrief)},
        {"SchemeDetailed", RT_SCHEME, true, SampleScheme,
            Item(scheme,
                "<wallid>KOLM_VWALL.W1</wallid>" + schemeBrief
                    + R"(<schedule>08:00-18:00</schedule><week><item day="Sun"/><item day="Mon"/></week><sequence>)"
                      R"(<item action="PowerOn" wallid="KOLM_VWALL.W1"/><item action="Delay" milliseconds="500"/>)"
                      R"(<item action="ApplyMode" modeid="KOLM_SCENE.M1"/><item action="PowerOff" wallid="KOLM_VWALL.W1"/>)"
                      R"(<item action="None"/></sequence>)")},
        {"SignalPoolBrief", RT_SIGNALPOOL, false, SampleSignalPool, Item(pool)},
        {"SignalPoolDetailed", RT_SIGNALPOOL, true, SampleSignalPool,
            Item(pool, "<signal><item>KOLM_SIGNAL.S1</item><item>KOLM_SIGNAL.S2</item></signal>")},
        {"WallBrief", RT_VWALL, false, SampleWall, Item(wall, wallBrief)},
        {"WallDetailed", RT_VWALL, true, SampleWall,
            Item(wall,
                wallBrief + R"(<lsp><item oid="KOLM_UNIT.C1"><index x="0" y="0"/></item></lsp><pro><item oid="KOLM_PROCESSOR.R1">)"
                    R"(<beginindex x="0" y="0"/><endindex x="2" y="1"/><display>)" + kBoard
                    + R"(</display></item></pro><syncStartIndex x="0" y="0"/>)")},
        {"MatrixBrief", RT_MATRIX, false, matrix, Item(device("KOLM_MATRIX"), kMatrixSummary)},
        {"MatrixDetailed", RT_MATRIX, true, matrix, Item(device("KOLM_MATRIX"), kMatrixSummary + kInport + kOutport)},
        {"MDeviceBrief", RT_MDEVICE, false, mdevice, Item(device("KOLM_MDEVICE"), kDeviceHead)},
        {"MDeviceDetailed", RT_MDEVICE, true, mdevice, Item(device("KOLM_MDEVICE"), kMatrixSummary + kInport)},
        {"DvsBrief", RT_DVS, false, dvs, Item(device("KOLM_DVS"), kDeviceHead)},
        {"DvsDetailed", RT_DVS, true, dvs, Item(device("KOLM_DVS"), kMatrixSummary + kInport + kOutport)},
        {"DecoderBrief", RT_NDECOLLATOR, false, decoder, Item(device("KOLM_NDECOLLATOR"), kDeviceHead)},
        {"DecoderDetailed", RT_NDECOLLATOR, true, decoder,
            Item(device("KOLM_NDECOLLATOR"), kMatrixSummary + kInport + kOutport + kDecollator)},
        {"DistributorBrief", RT_DISTRIBUTOR, false, distributor, Item(device("KOLM_DISTRIBUTOR"), kDeviceHead)},
        {"DistributorDetailed", RT_DISTRIBUTOR, true, distributor,
            Item(device("KOLM_DISTRIBUTOR"), kMatrixSummary + kInport + kOutport)},
        {"ProcessorBrief", RT_PROCESSOR, false, SampleProcessor, Item(processor, processorBrief)},
        {"ProcessorDetailed", RT_PROCESSOR, true, SampleProcessor, Item(processor, processorBrief + kInport + kOutport)},
        {"CubeBrief", RT_UNIT, false, SampleCube, Item(cube, cubeBrief)},
        {"CubeDetailed", RT_UNIT, true, SampleCube,
            Item(cube, cubeBrief + kInport + kOutport + "<wndchannel/><signalchannel/>")},
        {"PreviewBrief", RT_PREVIEW, false, preview, Item(device("KOLM_PREVIEW"), kDeviceHead)},
        {"PreviewDetailed", RT_PREVIEW, true, preview, Item(device("KOLM_PREVIEW"), kMatrixSummary + kInport)},
        {"LabelBoxBrief", RT_LABEL_BOX, false, labelBox, Item(device("KOLM_LABEL_BOX"), kDeviceHead)},
        {"LabelBoxDetailed", RT_LABEL_BOX, true, labelBox,
            Item(device("KOLM_LABEL_BOX"), kMatrixSummary + kInport + kOutport)},
        {"DeviceLayoutBrief", RT_MDEVICE_LAYOUT, false, SampleLayout, Item(layout)},
        {"DeviceLayoutDetailed", RT_MDEVICE_LAYOUT, true, SampleLayout,
            Item(layout,
                R"(<row>2</row><column>4</column><device><item oid="KOLM_MATRIX.X1"><beginindex x="0" y="0"/>)"
                R"(<endindex x="1" y="1"/></item></device>)")},
        {"ResourceServerBrief", RT_THIRDRESOURCESERVER, false, SampleResourceServer, Item(server, "<model>Xv</model>")},
        {"ResourceServerDetailed", RT_THIRDRESOURCESERVER, true, SampleResourceServer,
            Item(server, "<model>Xv</model><extra><item><first>port</first><second>554</second></item></extra>")},
        {"DvrBrief", RT_DVR, false, dvr, Item(device("KOLM_DVR"))},
        {"DvrDetailed", RT_DVR, true, dvr, Item(device("KOLM_DVR"))},
        {"LedUnitBrief", RT_LEDUNIT, false, led, Item(R"(type="KOLM_LEDUNIT" oid="KOLM_LEDUNIT.E1" name="Led")")},
        {"LedUnitDetailed", RT_LEDUNIT, true, led, Item(R"(type="KOLM_LEDUNIT" oid="KOLM_LEDUNIT.E1" name="Led")")},
        {"UnknownCodeBrief", 0x7777, false, unknown, Item(R"(type="RT_NOTSUPPORTED" oid="X.1" name="Odd")")},
        {"UnknownCodeDetailed", 0x7777, true, unknown, Item(R"(type="RT_NOTSUPPORTED" oid="X.1" name="Odd")")},
    };
}

// Fixture type only; each row reaches the test through GetParam.
class ResourceListGoldenText : public testing::TestWithParam<GOLDEN_ROW> {};

TEST_P(ResourceListGoldenText, WritesTheFormOfItsTypeCodeAndDetailFlag)
{
    const GOLDEN_ROW& row = GetParam();
    // Writes a one-item list of a freshly built record and compares the whole text, so any
    // reordered, missing or extra element fails the row.
    EXPECT_EQ(WrittenList(row.type, row.detailed, {row.record()}), row.expected);
}

// The name generator uses each row's name, so names must stay unique and made only of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryTypeCode, ResourceListGoldenText, testing::ValuesIn(GoldenRows()),
    [](const testing::TestParamInfo<GOLDEN_ROW>& info) { return std::string(info.param.name); });

} // namespace
