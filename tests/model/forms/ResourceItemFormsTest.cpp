/*
 * Checks which form SaveResourceListByType picks for each record in a resource list and what that
 * form writes. The list's type code and the detailed flag choose the form. A record whose class
 * does not fit falls back to the base item of type, oid and name. WriteList saves one list and
 * returns only the text below the root. ChildElementNames parses such text and names the children
 * of its first item, for tests that check element order rather than full text.
 */
#include "ResourceItemSamples.h"
#include "model/XmlTestSupport.h"

#include "model/archive/XmlTags.h"
#include "model/forms/ResourceListXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string WriteList(int type, bool detailed, const std::list<ZOLT_RESOURCE_PTR>& list)
{
    CXmlArchive archive(XmlTag::VResource);
    SaveResourceListByType(type, detailed, archive, list);
    return TextBelowRoot(archive);
}

std::vector<std::string> ChildElementNames(const std::string& text)
{
    const CXmlArchive archive = ReadArchive(text);
    std::vector<std::string> names;
    // children() visits direct children only, so nested elements of each field are not listed.
    for (pugi::xml_node child : archive.Node().first_child().children())
        names.emplace_back(child.name());
    return names;
}

TEST(ResourceItemForms, ADefaultCubeBeginsItsBriefFormWithItsUnplacedIndex)
{
    const std::string text = WriteList(RT_UNIT, false, {MakeSample<BASE_CUBE_RESOURCE>(RT_UNIT, "KOLM_UNIT.C9", "C9")});

    // rfind with position 0 can only match at the start, so comparing with 0 tests the prefix. An
    // unplaced index is written as 4294967295, the unsigned form of -1.
    EXPECT_EQ(text.rfind(R"(<list><item type="KOLM_UNIT" oid="KOLM_UNIT.C9" name="C9"><index x="4294967295" y="4294967295"/>)", 0),
        0u)
        << text;
}

TEST(ResourceItemForms, ADefaultWallWritesSyncStart255AndEmptyMemberLists)
{
    const std::string text = WriteList(RT_VWALL, true, {MakeSample<WALL_RESOURCE>(RT_VWALL, "KOLM_VWALL.W9", "W9")});

    // A default wall writes every size field as 0, empty lsp and pro lists, and a syncStartIndex
    // of 255 on both axes.
    EXPECT_EQ(text,
        R"(<list><item type="KOLM_VWALL" oid="KOLM_VWALL.W9" name="W9"><row>0</row><column>0</column><unitwidth>0</unitwidth>)"
        R"(<unitheight>0</unitheight><wallwidth>0</wallwidth><wallheight>0</wallheight><lsp/><pro/>)"
        R"(<syncStartIndex x="255" y="255"/></item></list>)");
}

TEST(ResourceItemForms, TheDetailedSchemeFormBeginsWithItsWallId)
{
    const std::string text = WriteList(RT_SCHEME, true, {SampleScheme()});

    // The detailed scheme form puts wallid before manual, repeat, schedule, week and sequence.
    EXPECT_EQ(ChildElementNames(text),
        (std::vector<std::string>{"wallid", "manual", "repeat", "schedule", "week", "sequence"}));
}

TEST(ResourceItemForms, EachSchemeStepWritesOnlyWhatItsActionUses)
{
    struct STEP_ROW {
        PLAN_STEP step;
        const char* expected;
    };
    // Each step holds an action, a number and a string. Power on and off use the string as wallid.
    // Delay uses only the number, written unsigned, so -1 becomes 4294967295. ApplyMode uses the
    // string as modeid. None and the unknown code 42 write only action="None".
    const std::vector<STEP_ROW> rows = {
        {{PLAN_ACTION_POWER_ON, 10, "W1"}, R"(<item action="PowerOn" wallid="W1"/>)"},
        {{PLAN_ACTION_POWER_OFF, 10, "W1"}, R"(<item action="PowerOff" wallid="W1"/>)"},
        {{PLAN_ACTION_DELAY, -1, "W1"}, R"(<item action="Delay" milliseconds="4294967295"/>)"},
        {{PLAN_ACTION_APPLY_MODE, 10, "M1"}, R"(<item action="ApplyMode" modeid="M1"/>)"},
        {{PLAN_ACTION_NONE, 10, "W1"}, R"(<item action="None"/>)"},
        {{42, 10, "W1"}, R"(<item action="None"/>)"},
    };
    for (const STEP_ROW& row : rows) {
        auto scheme = MakeSample<PLAN_RESOURCE>(RT_SCHEME, "P", "P");
        scheme->sequence = {row.step};
        const std::string text = WriteList(RT_SCHEME, true, {scheme});
        // Only the sequence tail is compared, so the other scheme fields cannot mask a difference.
        const std::string sequence = text.substr(text.find("<sequence>"));
        EXPECT_EQ(sequence, std::string("<sequence>") + row.expected + "</sequence></item></list>")
            << "action " << row.step.action;
    }
}

TEST(ResourceItemForms, TheDetailedAccountFormCarriesNoPassword)
{
    auto user = SampleUser();
    user->storedPassword = CStoredPassword::FromStore("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");

    const std::string text = WriteList(RT_CLIENT, true, {user});

    // No fragment of the stored value may appear in the output. The password element is written,
    // but empty.
    EXPECT_EQ(text.find("argon2id"), std::string::npos) << text;
    EXPECT_NE(text.find("<password></password></item>"), std::string::npos) << text;
}

TEST(ResourceItemForms, ASceneWithAnEmptyWindowSetWritesItsSixElementsWithoutItems)
{
    const std::string text = WriteList(RT_SCENE, true, {MakeSample<MODE_RESOURCE>(RT_SCENE, "S", "S")});

    // An empty window set still writes every scene element, each without items, ending with extra
    // and slave-mode.
    EXPECT_NE(text.find("<desktopmode>false</desktopmode><window/><closedwndtype/><cleararea/><CubeDesktop/>"
                        "<ModeMDeviceVideoClose/><ModeMDeviceAudioClose/><extra/><slave-mode/></item>"),
        std::string::npos)
        << text;
}

TEST(ResourceItemForms, ADecoderOutputWithoutWindowsWritesAnEmptyWindowElement)
{
    auto decoder = SampleDevice<NDECOLLATOR_RESOURCE>(RT_NDECOLLATOR, "KOLM_NDECOLLATOR");
    // One decollator output at row 1, column 1, port 3, with no windows.
    decoder->decollator = {{1, 1, 3, {}}};

    const std::string text = WriteList(RT_NDECOLLATOR, true, {decoder});

    EXPECT_NE(text.find("<decollator><item><row>1</row><column>1</column><outport>3</outport><window/></item></decollator>"),
        std::string::npos)
        << text;
}

TEST(ResourceItemForms, AnEmptyListLeavesAnEmptyListElement)
{
    // An empty list still writes its list element.
    EXPECT_EQ(WriteList(RT_SIGNAL, false, {}), "<list/>");
}

TEST(ResourceItemForms, TheListsCodeChoosesTheFormNotTheMembersOwnType)
{
    // Full signal records in a list of a code without a form of its own: base items, whatever the flag.
    const std::string expected = R"(<list><item type="KOLM_SIGNAL" oid="KOLM_SIGNAL.S1" name="Cam 1"/>)"
                                 R"(<item type="KOLM_SIGNAL" oid="KOLM_SIGNAL.S1" name="Cam 1"/></list>)";

    // RT_LEDUNIT has no form of its own, so both settings of the detailed flag give the same base
    // items, even for full signal records.
    EXPECT_EQ(WriteList(RT_LEDUNIT, false, {SampleSignal(), SampleSignal()}), expected);
    EXPECT_EQ(WriteList(RT_LEDUNIT, true, {SampleSignal(), SampleSignal()}), expected);
}

TEST(ResourceItemForms, ARecordWhoseClassDoesNotFitTheFormIsWrittenAsBaseItem)
{
    // Brief wall records in a detailed wall list: the detailed form would read fields they do not have.
    const std::string text = WriteList(RT_VWALL, true, {MakeSample<BASE_WALL_RESOURCE>(RT_VWALL, "KOLM_VWALL.W1", "Main")});

    // The record is a BASE_WALL_RESOURCE in a detailed RT_VWALL list. It gets only type, oid and
    // name.
    EXPECT_EQ(text, R"(<list><item type="KOLM_VWALL" oid="KOLM_VWALL.W1" name="Main"/></list>)");
}

} // namespace
