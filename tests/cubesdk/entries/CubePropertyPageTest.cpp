/*
 * Checks how GetCubePropertyUI turns a stored property document into the page for panel "00-00".
 * Each test writes a document into the CubeSDK_XML folder of a temporary work path and scripts the
 * panel's driver to answer chosen operations. It then fetches the page text and parses it back.
 * The fixture swaps the global work path in SetUp and restores it in TearDown, so the document
 * path resolves into the temporary folder. Answer keys each reply by the operation's code from the
 * lookup table, so every operation a test answers must have a row, either built in or added
 * through rows_.
 */
#include "PropertyDocuments.h"
#include "cubesdk/CubeWallStatuses.h"
#include "cubesdk/ScriptedCubeWallTest.h"

#include "core/options/AppEnvironment.h"
#include "cubesdk/entries/CubePropertyPage.h"
#include "cubesdk/tables/CubeOperationTable.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

using namespace cube_wall_test;

// The property page of the panel "00-00" of W1, whose scripted driver answers per operation; the operation table
// also holds the desktop, optics-mode, board-type and input-mode rows that the built-in table lacks.
class CubePropertyPageTest : public ScriptedCubeWallTest {
protected:
    void SetUp() override
    {
        ScriptedCubeWallTest::SetUp();
        // The work path is global state, so the earlier value is kept and put back in TearDown.
        // Without that, later tests would keep pointing at this test's folder.
        previousWorkPath_ = AppEnvironment().workPath;
        AppEnvironment().workPath = work_.Folder();
        // The SDK reads the property document from CubeSDK_XML under the work path, so the folder
        // must exist before Page writes into it.
        std::filesystem::create_directory(work_.Path() / "CubeSDK_XML");
        ASSERT_EQ(CreateCubeWall("W1", 1, 1, {Cube(0, 0, "QK7140", kCom3)}, {255, 255}), kDone);
        // The wall has a single panel, so the first driver is the one behind "00-00". The static
        // cast assumes the scripted wall base created a ScriptedProjector for it.
        cube_ = &static_cast<ScriptedProjector&>(*FindCubeWall("W1")->Drivers().front().driver);
    }

    void TearDown() override
    {
        AppEnvironment().workPath = previousWorkPath_;
        ScriptedCubeWallTest::TearDown();
    }

    // The cube reports the text under the operation's name.
    void Answer(const std::string& operation, const std::string& text)
    {
        // The code is looked up with at(), so answering a name missing from the table throws
        // instead of adding a row. A second answer for the same operation replaces the first.
        cube_->answerValuesByCode[CubeOperationLookup().at(operation)] = {{operation, text}};
    }

    // Writes the document where the SDK reads it, asks for the page of "00-00" and parses the
    // returned text. Each call therefore sees the latest document and answers.
    XML_PARAM Page(const XML_PARAM& document)
    {
        WritePropertyDocument(work_.File("CubeSDK_XML/CubeBasicOperation.xml"), document);
        std::string text;
        EXPECT_EQ(GetCubePropertyUI("00-00", text), kDone);
        return ReadPropertyDocument(text);
    }

    // Adds operation codes 5001 to 5004 and 5013 for the fixture's lifetime. Answer can then find
    // the operations these tests script.
    CScopedCubeOperations rows_{{{"DeskTopType", 5001}, {"OpticsModeSwitch", 5002}, {"BoardType_Main", 5003},
        {"InputMode", 5004}, {"OpticsModeNameGet_Custom3", 5013}}};
    TempDir work_;
    ScriptedProjector* cube_ = nullptr;

private:
    std::string previousWorkPath_;
};

// Each case answers desktop type 2 and one board type. The page keeps the answered value "2" but
// offers only the desktop options that board allows, and an empty board type keeps all three.
TEST_F(CubePropertyPageTest, TheBoardTypeDecidesWhichDesktopIsOffered)
{
    const std::vector<PROPERTY_OPTION> desktops{
        {"QOV.Desktop.ARGB", "ARGB"}, {"QOV.Desktop.DRGB.back", "DVI back"}, {"QOV.Desktop.DVI", "DVI"}};
    const struct {
        std::string boardType;
        std::vector<std::string> offered;
    } cases[] = {
        {"HN86KWT-L", {"QOV.Desktop.DRGB.back", "QOV.Desktop.DVI"}},
        {"HN86XX", {"QOV.Desktop.ARGB", "QOV.Desktop.DVI"}},
        {"HN86GAII", {"QOV.Desktop.ARGB", "QOV.Desktop.DRGB.back", "QOV.Desktop.DVI"}},
        {"", {"QOV.Desktop.ARGB", "QOV.Desktop.DRGB.back", "QOV.Desktop.DVI"}},
    };
    for (const auto& c : cases) {
        // Tags failures with the board type, since one loop runs all four cases.
        SCOPED_TRACE(c.boardType);
        Answer("DeskTopType", "2");
        Answer("BoardType_Main", c.boardType);
        const XML_PARAM page = Page({{}, {PropertyItem("DeskTopType", "combo", desktops)}, {}});
        ASSERT_EQ(page.items.size(), 1u);
        EXPECT_EQ(page.items[0].value, "2");
        EXPECT_EQ(Oids(page.items[0].options), c.offered);
    }
}

// The custom option is renamed to "3-Cinema" using the answered custom name. The standard option
// keeps its own name, and the options stay in document order.
TEST_F(CubePropertyPageTest, AnAnsweredOpticsModeSwitchNamesItsCustomModes)
{
    Answer("OpticsModeSwitch", "3");
    Answer("OpticsModeNameGet_Custom3", "Cinema");
    const XML_PARAM page = Page({{}, {PropertyItem("OpticsModeSwitch", "combo",
                                         {{"OpticsMode.Custom3", "Custom 3"}, {"OpticsMode.Standard", "Standard"}})},
        {}});
    ASSERT_EQ(page.items.size(), 1u);
    ASSERT_EQ(page.items[0].options.size(), 2u);
    EXPECT_EQ(page.items[0].options[0].name, "3-Cinema");
    EXPECT_EQ(page.items[0].options[1].name, "Standard");
}

// Only the answered radio group survives, carrying "PC" as its value. PCGroup is kept as a choice
// of it, and the kept items are Brightness, a member of PCGroup, and VideoLevel, a direct choice.
// OtherGroup and Contrast, reachable only through the unanswered Layout group, are dropped.
TEST_F(CubePropertyPageTest, AnAnsweredRadioGroupKeepsTheGroupsAndItemsOfItsChoices)
{
    Answer("InputMode", "PC");
    XML_PARAM document;
    PROPERTY_GROUP pc;
    pc.oid = "PCGroup";
    pc.members = {{"Brightness", false}};
    PROPERTY_GROUP other;
    other.oid = "OtherGroup";
    other.members = {{"Contrast", false}};
    document.groups = {pc, other};
    document.items = {PropertyItem("VideoLevel", "combo"), PropertyItem("Contrast", "slider"),
        PropertyItem("Brightness", "slider")};
    PROPERTY_RADIOGROUP input;
    input.oid = "InputMode";
    input.choices = {"PCGroup", "VideoLevel"};
    PROPERTY_RADIOGROUP unanswered;
    unanswered.oid = "Layout";
    unanswered.choices = {"OtherGroup"};
    document.radiogroups = {input, unanswered};

    const XML_PARAM page = Page(document);
    EXPECT_EQ(Oids(page.radiogroups), std::vector<std::string>{"InputMode"});
    EXPECT_EQ(page.radiogroups[0].value, "PC");
    EXPECT_EQ(Oids(page.groups), std::vector<std::string>{"PCGroup"});
    EXPECT_EQ(Oids(page.items), (std::vector<std::string>{"Brightness", "VideoLevel"}));
}

} // namespace
