/*
 * Checks the readers. LoadResourceList turns every item of a list into a signal record whatever
 * its type. LoadResourceBaseItem reads the base fields, and each container loader reads back what
 * its saver wrote. ReadList parses text and loads the list from it. AsSignal downcasts each
 * member, so a member of another class fails the test with an exception. StoreRoundTrip writes a
 * value under a VData child, parses the text, and loads a value-initialized copy, so the result
 * depends only on what the loader fills.
 */
#include "ResourceItemSamples.h"
#include "model/XmlTestSupport.h"

#include "model/archive/XmlContainers.h"
#include "model/archive/XmlTags.h"
#include "model/forms/AccountItemXml.h"
#include "model/forms/ResourceBaseItemXml.h"
#include "model/forms/ResourceListXml.h"
#include "model/forms/SceneItemXml.h"
#include "model/forms/SignalItemXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::list<ZOLT_RESOURCE_PTR> ReadList(const std::string& text)
{
    CXmlArchive archive = ReadArchive(text);
    std::list<ZOLT_RESOURCE_PTR> list;
    LoadResourceList(list, archive);
    return list;
}

const BASE_SIGNAL_RESOURCE& AsSignal(const ZOLT_RESOURCE_PTR& resource)
{
    // A reference dynamic_cast throws std::bad_cast when the record is not a BASE_SIGNAL_RESOURCE.
    return dynamic_cast<const BASE_SIGNAL_RESOURCE&>(*resource);
}

// Compares only the fields the brief signal form carries.
void ExpectSameSignal(const BASE_SIGNAL_RESOURCE& read, const BASE_SIGNAL_RESOURCE& written)
{
    EXPECT_EQ(read.type, written.type);
    EXPECT_EQ(read.oid, written.oid);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.model, written.model);
    EXPECT_EQ(read.output, written.output);
    EXPECT_EQ(read.attachaudio, written.attachaudio);
    EXPECT_EQ(read.soundchannels, written.soundchannels);
}

// The store keeps a container field as a "VResource" document whose "VData" holds it.
template <class T, class Save, class Load>
T StoreRoundTrip(const T& written, Save save, Load load)
{
    CXmlArchive writer(XmlTag::VResource);
    writer.SerializeChild(MakeXmlNvp(XmlTag::VData, written), save);
    CXmlArchive reader = ReadArchive(writer.ToString());
    // Value-initialized so the comparison sees only what the loader set.
    T read{};
    reader.SerializeChild(MakeXmlNvp(XmlTag::VData, read), load);
    return read;
}

TEST(ResourceItemReaders, ABriefSignalListReadsBackIntoEqualRecords)
{
    // The name's angle brackets and ampersand test escaping on write and unescaping on read.
    auto second = MakeSample<BASE_SIGNAL_RESOURCE>(RT_SIGNAL, "KOLM_SIGNAL.S2", "Cam <2> & more");
    // 128 has the table name "HDMI-4K". Zero sound channels checks that 0 is read back, not
    // replaced by a default.
    second->output = 128;
    second->soundchannels = 0;
    const std::list<ZOLT_RESOURCE_PTR> written = {SampleSignal(), second};
    CXmlArchive writer(XmlTag::VResource);
    SaveResourceListByType(RT_SIGNAL, false, writer, written);

    const std::list<ZOLT_RESOURCE_PTR> read = ReadList(writer.ToString());

    ASSERT_EQ(read.size(), 2u);
    ExpectSameSignal(AsSignal(read.front()), *SampleSignal());
    ExpectSameSignal(AsSignal(read.back()), *second);
}

TEST(ResourceItemReaders, EveryItemBecomesASignalRecordWhateverItsType)
{
    CXmlArchive writer(XmlTag::VResource);
    SaveResourceListByType(RT_VWALL, true, writer, {SampleWall()});

    const std::list<ZOLT_RESOURCE_PTR> read = ReadList(writer.ToString());

    ASSERT_EQ(read.size(), 1u);
    const BASE_SIGNAL_RESOURCE& signal = AsSignal(read.front());
    // The wall keeps its type code and oid. Output 0 and one sound channel are the new signal
    // record's defaults.
    EXPECT_EQ(signal.type, RT_VWALL);
    EXPECT_EQ(signal.oid, "KOLM_VWALL.W1");
    EXPECT_EQ(signal.output, 0);
    EXPECT_EQ(signal.soundchannels, 1);
}

TEST(ResourceItemReaders, MissingOrUnusableFieldsKeepTheNewRecordsDefaults)
{
    struct ROW {
        const char* item;
        int type;
        int output;
        bool attachaudio;
        int soundchannels;
    };
    // A missing or unknown type name reads 0, and "kolm_signal" matches ignoring case.
    // SoundChannels that is empty, "many" or 4294967295 keeps the default 1. " 6ch" reads 6 from
    // its leading digits. AttachAudo is true only for "TRUE", not "yes". The output name "UNKNOWN"
    // reads 0 and "hdmi-4k" reads 128.
    const std::vector<ROW> rows = {
        {R"(<item oid="A" name="N"/>)", 0, 0, false, 1},
        {R"(<item type="kolm_signal"><SoundChannels></SoundChannels></item>)", RT_SIGNAL, 0, false, 1},
        {R"(<item type="NO_SUCH_TYPE"><SoundChannels>many</SoundChannels></item>)", 0, 0, false, 1},
        {R"(<item><SoundChannels>4294967295</SoundChannels></item>)", 0, 0, false, 1},
        {R"(<item><output>UNKNOWN</output><AttachAudo>TRUE</AttachAudo><SoundChannels> 6ch</SoundChannels></item>)", 0, 0,
            true, 6},
        {R"(<item><output>hdmi-4k</output><AttachAudo>yes</AttachAudo></item>)", 0, 128, false, 1},
    };
    for (const ROW& row : rows) {
        // Each row's item is wrapped in a VResource document with a list element before loading.
        const std::list<ZOLT_RESOURCE_PTR> read = ReadList(std::string(R"(<VResource version="1"><list>)") + row.item + "</list></VResource>");
        ASSERT_EQ(read.size(), 1u) << row.item;
        const BASE_SIGNAL_RESOURCE& signal = AsSignal(read.front());
        EXPECT_EQ(signal.type, row.type) << row.item;
        EXPECT_EQ(signal.output, row.output) << row.item;
        EXPECT_EQ(signal.attachaudio, row.attachaudio) << row.item;
        EXPECT_EQ(signal.soundchannels, row.soundchannels) << row.item;
    }
}

TEST(ResourceItemReaders, ASignalTypeMissingFromTheTableWritesUnknownAndReadsBackAsZero)
{
    auto signal = SampleSignal();
    signal->output = 10;
    CXmlArchive writer(XmlTag::VResource);
    SaveResourceListByType(RT_SIGNAL, false, writer, {signal});
    const std::string text = writer.ToString();

    // Output 10 has no table name, so it writes "UNKNOWN" and comes back as 0, not 10.
    EXPECT_NE(text.find("<output>UNKNOWN</output>"), std::string::npos) << text;
    EXPECT_EQ(AsSignal(ReadList(text).front()).output, 0);
}

TEST(ResourceItemReaders, NodesBeforeTheFirstItemLeaveNoEmptyMembers)
{
    const std::list<ZOLT_RESOURCE_PTR> read =
        ReadList(R"(<VResource version="1"><list>stray text<item oid="KOLM_SIGNAL.S1"/></list></VResource>)");

    // The stray text node before the first item adds no member.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front()->oid, "KOLM_SIGNAL.S1");
}

TEST(ResourceItemReaders, AMissingListLeavesTheTargetAsItWas)
{
    CXmlArchive reader = ReadArchive(R"(<VResource version="1"/>)");
    std::list<ZOLT_RESOURCE_PTR> list = {SampleGroup()};

    // With no list element, the existing list is neither cleared nor changed.
    LoadResourceList(list, reader);

    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->oid, "KOLM_GROUP.G1");
}

TEST(ResourceItemReaders, TheBaseItemReadsBackWhatItWrote)
{
    CXmlArchive writer(XmlTag::VResource);
    SaveResourceBaseItem(writer, *SampleScene());
    CXmlArchive reader = ReadArchive(writer.ToString());
    ZOLT_RESOURCE read;

    // Reading into a plain ZOLT_RESOURCE shows the base item needs no derived class.
    LoadResourceBaseItem(read, reader);

    EXPECT_EQ(read.type, RT_SCENE);
    EXPECT_EQ(read.oid, "KOLM_SCENE.M1");
    EXPECT_EQ(read.name, "Day-1");
}

TEST(ResourceItemReaders, ThePermissionSetReadsBackEqual)
{
    // The members include markup characters, so escaping must survive the round trip.
    const std::set<std::string> written = {"ApplyMode", "OpenWindow", "a&b<c>"};

    EXPECT_EQ(StoreRoundTrip(written, SavePermissionSet, LoadPermissionSet), written);
}

TEST(ResourceItemReaders, AnExtraMapReadsBackEqual)
{
    const XML_STRING_MAP written = SampleSignal()->extra;

    EXPECT_EQ(StoreRoundTrip(written, SaveXmlStringMap, LoadXmlStringMap), written);
}

TEST(ResourceItemReaders, TheCubeDesktopListReadsBackEqual)
{
    // The second entry has negative fields, so signed values must round-trip.
    const std::list<CUBE_DESKTOP> written = {{0, 1, 3}, {-1, 2, -7}};

    EXPECT_EQ(StoreRoundTrip(written, SaveCubeDesktopList, LoadCubeDesktopList), written);
}

TEST(ResourceItemReaders, TheSceneExtraGroupsReadBackEqual)
{
    // The group "empty" has no pairs, so an empty group must still come back as present.
    const SCENE_EXTRA written = {{"audio", {{"vol", "7"}, {"mute", "0"}}}, {"empty", {}}, {"video", {{"gain", "2"}}}};

    EXPECT_EQ(StoreRoundTrip(written, SaveSceneExtra, LoadSceneExtra), written);
}

} // namespace
