/*
 * Checks how channel property documents are produced. Each Load function picks an XML template
 * from the host's config folder by its codes, fills the value attribute of each item and radio
 * group from a channel record, and returns the document as one line of text. The fixture points
 * the fake host at a temporary folder. It writes templates whose root names their own file, so the
 * returned text shows which template was read. A failed load leaves the caller's text as it was;
 * an oid the document has no value for gets no value attribute, and a code outside its table gives
 * an empty value.
 */
#include "cubedrv/FakeCubeDriverHost.h"
#include "cubedrv/channels/ChannelPropertyDocument.h"
#include "cubedrv/channels/ChannelPropertyFiles.h"
#include "model/archive/XmlNodeToString.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A small template: items with and without "ui", an item that already has a value, an element among the
// items that is not an item, an item without "oid", and two radio groups.
constexpr const char* VIDEO_TEMPLATE = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- installation data -->
<CubeChannelPropertyDesp file="%s" label="R &amp; D &lt;1&gt;">
    <param>
        <item oid="LspOffset" ui="slider" min="-100"/>
        <item oid="V3.Decoloration" ui="combo"/>
        <item oid="Format" ui="combo" value="NTSC"/>
        <note oid="Luminance" ui="slider"/>
        <item oid="Luminance"/>
        <item oid="NoSuchProperty" ui="edit"/>
        <item ui="edit"/>
    </param>
    <radiogroup>
        <group oid="ImageEnhance"/>
        <group oid="Gain"/>
    </radiogroup>
</CubeChannelPropertyDesp>
)";

class ChannelPropertyFilesTest : public ::testing::Test {
protected:
    // Templates are looked up in the host's config folder, so pointing it at the temporary folder
    // makes the test's files the ones found.
    ChannelPropertyFilesTest() { host.configFolder = folder.Folder(); }

    // Writes the template under that file name; its root names the file, so a test sees which was read.
    void Template(const std::string& fileName, const char* form = VIDEO_TEMPLATE)
    {
        std::string text = form;
        // Replaces the %s of the root's file attribute with the file name.
        text.replace(text.find("%s"), 2, fileName);
        WriteFileBytes(folder.File(fileName), text);
    }

    // The attributes of the first element with that oid under the parent, as "name=value ...".
    static std::string Attributes(const std::string& document, const char* parent, const char* oid)
    {
        pugi::xml_document parsed;
        EXPECT_TRUE(parsed.load_string(document.c_str())) << document;
        // pugixml returns an empty node when no element has that oid, so the result is then an
        // empty string.
        const pugi::xml_node node =
            parsed.child("CubeChannelPropertyDesp").child(parent).find_child_by_attribute("oid", oid);
        std::string text;
        for (const pugi::xml_attribute& attribute : node.attributes())
            text += std::string(text.empty() ? "" : " ") + attribute.name() + "=" + attribute.value();
        return text;
    }

    static std::string ReadFile(const std::string& document)
    {
        pugi::xml_document parsed;
        parsed.load_string(document.c_str());
        // The root's file attribute, set by Template, names the template the load used.
        return parsed.child("CubeChannelPropertyDesp").attribute("file").as_string();
    }

    TempDir folder;
    FakeCubeDriverHost host;
};

TEST_F(ChannelPropertyFilesTest, TheTemplateIsChosenByInputTypeAndProtocolGeneration)
{
    for (const char* file : {"CubeChannelProperty_DRGB_QOV3_low.xml", "CubeChannelProperty_HDMI_4K3D.xml",
             "CubeChannelProperty_HDMI_4K3DSP.xml", "CubeChannelProperty_DP_4K3D.xml", "CubeChannelProperty_Video.xml",
             "CubeChannelProperty_SDI.xml", "CubeChannelProperty_DRGB.xml", "CubeChannelProperty_ARGB_QOV3_low.xml",
             "CubeChannelProperty_YCRCB_4K3DSP.xml", "CubeChannelProperty_Video_QYR.xml"})
        Template(file);

    std::string text = "before";
    // A failed load leaves the caller's text untouched.
    EXPECT_FALSE(LoadHDMIChannelProperty(5, 1, {}, text));
    EXPECT_EQ(text, "before");
    EXPECT_TRUE(LoadHDMIChannelProperty(5, 0, {}, text));
    EXPECT_EQ(ReadFile(text), "CubeChannelProperty_DRGB_QOV3_low.xml");

    struct Case {
        std::function<bool(std::string&)> load;
        const char* file;
    };
    // Each case pairs a loader call with the template its codes select; the offsets loader shares
    // the digital-RGB template.
    const Case cases[] = {
        {[](auto& t) { return LoadHDMIChannelProperty(5, 5, {}, t); }, "CubeChannelProperty_HDMI_4K3D.xml"},
        {[](auto& t) { return LoadHDMIChannelProperty(3, 5, {}, t); }, "CubeChannelProperty_HDMI_4K3DSP.xml"},
        {[](auto& t) { return LoadSDIChannelProperty(7, 5, {}, t); }, "CubeChannelProperty_DP_4K3D.xml"},
        {[](auto& t) { return LoadSDIChannelProperty(7, 0, {}, t); }, "CubeChannelProperty_SDI.xml"},
        {[](auto& t) { return LoadVideoChannelProperty(5, {}, t); }, "CubeChannelProperty_Video.xml"},
        {[](auto& t) { return LoadDRGBChannelProperty(2, 4, {}, t); }, "CubeChannelProperty_DRGB.xml"},
        {[](auto& t) { return LoadOffsetChannelProperty({}, t); }, "CubeChannelProperty_DRGB.xml"},
        {[](auto& t) { return LoadARGBChannelProperty(0, {}, t); }, "CubeChannelProperty_ARGB_QOV3_low.xml"},
        {[](auto& t) { return LoadYCrCbChannelProperty(4, {}, t); }, "CubeChannelProperty_YCRCB_4K3DSP.xml"},
        {[](auto& t) { return LoadQYRLCDVideoChannelProperty({}, t); }, "CubeChannelProperty_Video_QYR.xml"},
    };
    for (const Case& c : cases) {
        std::string document;
        EXPECT_TRUE(c.load(document)) << c.file;
        EXPECT_EQ(ReadFile(document), c.file);
    }

    // Inputs that a document does not serve, and generations that do not exist, have no template.
    EXPECT_FALSE(LoadHDMIChannelProperty(4, 1, {}, text));
    EXPECT_FALSE(LoadDRGBChannelProperty(1, 1, {}, text));
    EXPECT_FALSE(LoadVideoChannelProperty(6, {}, text));
    // After the failed loads, the text still holds the document of the last successful load into
    // it, the low digital-RGB one.
    EXPECT_EQ(ReadFile(text), "CubeChannelProperty_DRGB_QOV3_low.xml");
}

TEST_F(ChannelPropertyFilesTest, ValuesGoIntoTheirItemsAndTheRadioGroups)
{
    Template("CubeChannelProperty_Video_QOV3_low.xml");
    QOV3_VIDEO_CHANNEL_PARAM record;
    record.offsets.lspOffset = -1;
    record.decoloration = 5;
    record.format = 2;
    // 300 % 256 is 44, the value an eight-bit field holds after truncation.
    record.luminance = 300 % 256;
    record.gain = 7;
    record.image.imageEnhance = 0;
    std::string text;
    ASSERT_TRUE(LoadVideoChannelProperty(0, record, text));

    // The item's own attributes keep their order, and value is appended last.
    EXPECT_EQ(Attributes(text, "param", "LspOffset"), "oid=LspOffset ui=slider min=-100 value=-1");
    // Decoloration 5 is outside its table, so the value is empty but the attribute is still
    // written.
    EXPECT_EQ(Attributes(text, "param", "V3.Decoloration"), "oid=V3.Decoloration ui=combo value=");
    // The template's own value is replaced, not followed by a second one.
    EXPECT_EQ(Attributes(text, "param", "Format"), "oid=Format ui=combo value=PAL");
    // The document has no value for NoSuchProperty, so no value attribute is added at all.
    EXPECT_EQ(Attributes(text, "param", "NoSuchProperty"), "oid=NoSuchProperty ui=edit");
    // Radio groups take the radio text of their code: image enhance 0 gives
    // ImageOptimize_closeAll, and gain 7 shows as ManualGain.
    EXPECT_EQ(Attributes(text, "radiogroup", "ImageEnhance"), "oid=ImageEnhance value=ImageOptimize_closeAll");
    EXPECT_EQ(Attributes(text, "radiogroup", "Gain"), "oid=Gain value=ManualGain");
    // Only "item" elements are property items.
    EXPECT_NE(text.find("<note oid=\"Luminance\" ui=\"slider\"/>"), std::string::npos) << text;
    // The item without a ui attribute still receives its value.
    EXPECT_NE(text.find("<item oid=\"Luminance\" value=\"44\"/>"), std::string::npos) << text;

    // A code outside its table gives an empty value, whatever the item before showed.
    record.decoloration = 0x80;
    record.format = 9;
    ASSERT_TRUE(LoadVideoChannelProperty(0, record, text));
    // 0x80 gives Manual-1, replacing the empty value of the previous load.
    EXPECT_EQ(Attributes(text, "param", "V3.Decoloration"), "oid=V3.Decoloration ui=combo value=Manual-1");
    EXPECT_EQ(Attributes(text, "param", "Format"), "oid=Format ui=combo value=");
}

TEST_F(ChannelPropertyFilesTest, WithoutASignalEveryUiReadsReadonlyAndAllValuesAreStillWritten)
{
    Template("CubeChannelProperty_Video_QOV3_low.xml");
    QOV3_VIDEO_CHANNEL_PARAM record;
    record.sigIndex = NO_SIGNAL_INDEX;
    record.offsets.lspOffset = 12;
    std::string text;
    ASSERT_TRUE(LoadVideoChannelProperty(0, record, text));
    // With no signal, each item's existing ui attribute is replaced by readonly, and values are
    // still written.
    EXPECT_EQ(Attributes(text, "param", "LspOffset"), "oid=LspOffset ui=readonly min=-100 value=12");
    EXPECT_EQ(Attributes(text, "param", "NoSuchProperty"), "oid=NoSuchProperty ui=readonly");
    // An item without ui gets none added; 127 is the record's default luminance.
    EXPECT_NE(text.find("<item oid=\"Luminance\" value=\"127\"/>"), std::string::npos) << text;
    // The item without oid gets readonly but no value.
    EXPECT_NE(text.find("<item ui=\"readonly\"/>"), std::string::npos) << text;

    // The digital-RGB document has no signal index and no read-only rule.
    Template("CubeChannelProperty_DRGB.xml");
    ASSERT_TRUE(LoadDRGBChannelProperty(0, 1, {}, text));
    // The ui stays slider, and the default offset is written as 0.
    EXPECT_EQ(Attributes(text, "param", "LspOffset"), "oid=LspOffset ui=slider min=-100 value=0");
}

TEST_F(ChannelPropertyFilesTest, OffsetsAreSignedExceptInTheOffsetsDocument)
{
    Template("CubeChannelProperty_Video_QOV3_low.xml");
    Template("CubeChannelProperty_DRGB.xml");
    QOV3_VIDEO_CHANNEL_PARAM video;
    video.offsets.lspOffset = -1;
    QOV3_OFFSET_CHANNEL_PARAM offsets;
    offsets.offsets.lspOffset = -1;
    std::string text;
    ASSERT_TRUE(LoadVideoChannelProperty(0, video, text));
    // The video document writes the signed offset as -1.
    EXPECT_EQ(Attributes(text, "param", "LspOffset"), "oid=LspOffset ui=slider min=-100 value=-1");
    ASSERT_TRUE(LoadOffsetChannelProperty(offsets, text));
    // The offsets document writes the same 16 bits unsigned, so -1 becomes 65535.
    EXPECT_EQ(Attributes(text, "param", "LspOffset"), "oid=LspOffset ui=slider min=-100 value=65535");
}

TEST_F(ChannelPropertyFilesTest, EachDocumentWritesItsOwnValueForms)
{
    // One form with oids from every table lets each document show which ones it fills; an oid it
    // has no value for keeps no value attribute.
    constexpr const char* form = R"(<CubeChannelPropertyDesp file="%s"><param>
        <item oid="Hue"/><item oid="Chrominance"/><item oid="V3.ColorSpace"/><item oid="V3.3DMode"/>
        <item oid="ImageEnhance"/><item oid="OddEvenSwitch"/><item oid="HDMI_ELECLLEVEL"/><item oid="CbGain"/>
        <item oid="SamplingClkPhase"/></param></CubeChannelPropertyDesp>)";
    for (const char* file : {"CubeChannelProperty_YCRCB_QYR.xml", "CubeChannelProperty_HDMI.xml",
             "CubeChannelProperty_YCRCB.xml", "CubeChannelProperty_DRGB.xml", "CubeChannelProperty_HDMI_QYRLCD.xml",
             "CubeChannelProperty_ARGB_QYR.xml"})
        Template(file, form);
    const auto value = [](const std::string& text, const char* oid) {
        return Attributes(text, "param", oid);
    };
    std::string text;

    // In the QYRLCD component document, the ninth field, 42, goes to both Hue and Chrominance.
    ASSERT_TRUE(LoadQYRLCDYCrCbChannelProperty({0, 0, 0, 0, 0, 0, 0, 0, 42}, text));
    EXPECT_EQ(value(text, "Hue"), "oid=Hue value=42");
    EXPECT_EQ(value(text, "Chrominance"), "oid=Chrominance value=42");

    // In the QYRLCD analog document, the eighth field, 16, is written as SamplingClkPhase, and Hue
    // is left without a value.
    ASSERT_TRUE(LoadQYRLCDARGBChannelProperty({0, 0, 0, 0, 0, 0, 0, 16, 42}, text));
    EXPECT_EQ(value(text, "SamplingClkPhase"), "oid=SamplingClkPhase value=16");
    EXPECT_EQ(value(text, "Hue"), "oid=Hue");

    // Level record {1, 0} is written as HDMI_ELECLLEVEL_CLOSE.
    ASSERT_TRUE(LoadQYRLCDHDMIChannelProperty({}, {1, 0}, text));
    EXPECT_EQ(value(text, "HDMI_ELECLLEVEL"), "oid=HDMI_ELECLLEVEL value=HDMI_ELECLLEVEL_CLOSE");

    QOV3_HDMI_CHANNEL_PARAM hdmi;
    hdmi.colorSpace = 7;
    hdmi.threeDMode = 9;
    hdmi.image.oddEvenSwitch = 2;
    hdmi.image.imageEnhance = 1;
    // At these codes the HDMI document writes colour space 7 as YCRCB, 3D mode 9 by its name and
    // odd/even 2 as Even. It writes no ImageEnhance value.
    ASSERT_TRUE(LoadHDMIChannelProperty(3, 1, hdmi, text));
    EXPECT_EQ(value(text, "V3.ColorSpace"), "oid=V3.ColorSpace value=QOV3.COLORSPACE.YCRCB");
    EXPECT_EQ(value(text, "V3.3DMode"), "oid=V3.3DMode value=3DMODE_SIDEBYSIDEHALF");
    EXPECT_EQ(value(text, "OddEvenSwitch"), "oid=OddEvenSwitch value=QOV3.4K3D.Even");
    EXPECT_EQ(value(text, "ImageEnhance"), "oid=ImageEnhance");

    QOV3_YCRCB_CHANNEL_PARAM component;
    component.colorSpace = 7;
    component.image.imageEnhance = 2;
    component.levels.gain[2] = 900;
    // The component document names the same colour space code 7 YUV, and image enhance 2 Defrog.
    ASSERT_TRUE(LoadYCrCbChannelProperty(1, component, text));
    EXPECT_EQ(value(text, "V3.ColorSpace"), "oid=V3.ColorSpace value=QOV3.COLORSPACE.YUV");
    EXPECT_EQ(value(text, "ImageEnhance"), "oid=ImageEnhance value=Defrog");
    EXPECT_EQ(value(text, "CbGain"), "oid=CbGain value=900");

    QOV3_DRGB_CHANNEL_PARAM digital;
    digital.image.imageEnhance = 2;
    // The digital-RGB document leaves image enhance 2 empty and writes a default 3D mode as
    // 3DMODE_2D.
    ASSERT_TRUE(LoadDRGBChannelProperty(3, 1, digital, text));
    EXPECT_EQ(value(text, "ImageEnhance"), "oid=ImageEnhance value=");
    EXPECT_EQ(value(text, "V3.3DMode"), "oid=V3.3DMode value=3DMODE_2D");
}

TEST_F(ChannelPropertyFilesTest, TheDocumentIsOneLineThatParsesBackWithItsEscapes)
{
    Template("CubeChannelProperty_Video_QOV3_low.xml");
    std::string text;
    ASSERT_TRUE(LoadVideoChannelProperty(0, {}, text));
    // The text starts at the root element and contains no line break: the template's XML
    // declaration and comment are dropped.
    EXPECT_TRUE(text.starts_with("<CubeChannelPropertyDesp")) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    EXPECT_EQ(text.find("installation data"), std::string::npos) << text;

    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(text.c_str()));
    // The escaped label parses back to its plain text, and serializing the parsed tree gives the
    // same text again.
    EXPECT_STREQ(parsed.child("CubeChannelPropertyDesp").attribute("label").value(), "R & D <1>");
    std::string again;
    XmlNodeToString(parsed, again);
    EXPECT_EQ(again, text);
}

TEST_F(ChannelPropertyFilesTest, ABrokenTemplateFailsAndOneWithoutItemsComesBackAsItIs)
{
    std::string text = "before";
    // An unclosed element makes parsing fail, so the load returns false and keeps the caller's
    // text.
    WriteFileBytes(folder.File("CubeChannelProperty_Video_QYR.xml"), "<CubeChannelPropertyDesp><param><item");
    EXPECT_FALSE(LoadQYRLCDVideoChannelProperty({}, text));
    EXPECT_EQ(text, "before");

    WriteFileBytes(folder.File("CubeChannelProperty_Video_QOV3_low.xml"),
        "<CubeChannelPropertyDesp><radiogroup><x oid=\"Gain\"/></radiogroup></CubeChannelPropertyDesp>");
    // With no param items, the radio group's child still gets its value, even though it is an x
    // element and not a group.
    ASSERT_TRUE(LoadVideoChannelProperty(0, {}, text));
    EXPECT_EQ(text, "<CubeChannelPropertyDesp><radiogroup><x oid=\"Gain\" value=\"AutoGain\"/></radiogroup>"
                    "</CubeChannelPropertyDesp>");

    WriteFileBytes(
        folder.File("CubeChannelProperty_Video_QOV3_low.xml"), "<Other><param><item oid=\"Gain\"/></param></Other>");
    // A root of another name is returned unchanged, and its Gain item gets no value.
    ASSERT_TRUE(LoadVideoChannelProperty(0, {}, text));
    EXPECT_EQ(text, "<Other><param><item oid=\"Gain\"/></param></Other>");
}

TEST(ChannelPropertyRadio, OnlyImageEnhanceAndGainHaveRadioTexts)
{
    std::string text = "kept";
    // Only ImageEnhance and Gain have radio texts; any other name fails and leaves the text as it
    // was.
    EXPECT_FALSE(GetChannelPropertyRadioText("OddEvenSwitch", 0, text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(GetChannelPropertyRadioText("ImageEnhance", 3, text));
    EXPECT_EQ(text, "Sharpen");
    EXPECT_TRUE(GetChannelPropertyRadioText("Gain", 0, text));
    EXPECT_EQ(text, "AutoGain");
}

} // namespace
