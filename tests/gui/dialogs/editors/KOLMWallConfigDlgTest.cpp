#include "WallConfigFixture.h"

#include "gui/dialogs/ModalAnswer.h"

#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/devices/KOLMChannelDlg.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "support/ResourceRecord.h"
#include "support/gui/ChannelTableHelpers.h"

#include <QPushButton>

namespace {

// Cubes named by their place: the identifiers a 2 x 3 wall on COM3 gets.
const std::vector<std::string> kTwoByThreeOnCom3 = {"KOLM.COM3_00x00", "KOLM.COM3_00x01", "KOLM.COM3_00x02",
    "KOLM.COM3_01x00", "KOLM.COM3_01x01", "KOLM.COM3_01x02"};

// Returns every item text of the combo box, in order, so a test can compare the whole list at
// once.
QStringList ControlItems(const QWidget& dialog, int id)
{
    const auto* box = FindControl<QComboBox>(dialog, id);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TEST_F(WallConfigTest, ANewWallOffersTheModelsCountsPortsAndSettingsAndIsThreeByFour)
{
    CKOLMWallConfigDlg dialog(nullptr, nullptr);
    dialog.show();

    EXPECT_EQ(dialog.objectName(), "238");
    EXPECT_EQ(dialog.windowTitle(), "Wall Setting");
    EXPECT_TRUE(dialog.IsNew());
    EXPECT_EQ(ControlItems(dialog, 32795), (QStringList{"QK7140", "L-764"}));
    EXPECT_EQ(BoxText(dialog, 32795), "QK7140");
    QStringList counts;
    for (int n = 1; n <= 15; ++n)
        counts << QString::number(n);
    // Rows and columns each offer 1 to 15, and each item's data is its number (item 14 holds 15);
    // a new wall starts at 3 rows by 4 columns.
    EXPECT_EQ(ControlItems(dialog, 1000), counts);
    EXPECT_EQ(FindControl<QComboBox>(dialog, 1001)->itemData(14).toInt(), 15);
    EXPECT_EQ(BoxText(dialog, 1000), "3");
    EXPECT_EQ(BoxText(dialog, 1001), "4");
    EXPECT_EQ(ControlItems(dialog, 1002), (QStringList{"COM3", "COM4"}));
    EXPECT_EQ(BoxText(dialog, 1002), "COM3");
    EXPECT_EQ(ControlItems(dialog, 1003), (QStringList{"9600,N,8,1", "15200,N,8,1", "57600,N,8,1", "19200,N,8,1"}));
    EXPECT_EQ(BoxText(dialog, 1003), "9600,N,8,1");

    // Cancel ends the dialog with result 2 and stores no wall.
    Click(dialog, 2);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_TRUE(Column("SELECT OID FROM KOLM_VWALL").empty());

    // A wall the store does not hold is dropped for a new one.
    const auto gone = Reopen("KOLM_VWALL.gone");
    EXPECT_TRUE(gone->IsNew());
    EXPECT_NE(gone->Wall()->oid, "KOLM_VWALL.gone");
    EXPECT_EQ(BoxText(*gone, 1000), "3");
}

TEST_F(WallConfigTest, ManualConfigureShowsOnlyWhileShiftOrCtrlIsHeldAtOpening)
{
    // Only Shift or Ctrl held when the dialog opens shows the button; Alt alone does not.
    const std::pair<Qt::KeyboardModifiers, bool> cases[] = {{Qt::NoModifier, false}, {Qt::ShiftModifier, true},
        {Qt::ControlModifier, true}, {Qt::AltModifier, false}};
    for (const auto& [keys, shown] : cases) {
        SCOPED_TRACE(static_cast<int>(keys));
        seams.prompts->modifiers = keys;
        CKOLMWallConfigDlg dialog(nullptr, nullptr);
        dialog.show();
        EXPECT_EQ(FindControl<QPushButton>(dialog, 1009)->isVisible(), shown);
    }
}

TEST_F(WallConfigTest, PortsComeFromTheRefreshedListElseAProbeElseComOneToSixteen)
{
    {
        // A mapping to nothing leaves no port with a device.
        ScopedSerialPortMapping gone3(3, ports.File("missing"));
        // With both COM3 and COM4 mapped to a missing file, the probe finds no device, so the list
        // falls back to COM1 through COM16.
        ScopedSerialPortMapping gone4(4, ports.File("missing"));
        CKOLMWallConfigDlg dialog(nullptr, nullptr);
        QStringList fallback;
        for (int n = 1; n <= 16; ++n)
            fallback << QString("COM%1").arg(n);
        EXPECT_EQ(ControlItems(dialog, 1002), fallback);
    }
    // This dialog is built before the new mappings, so its list changes only when button 1076
    // refreshes it.
    CKOLMWallConfigDlg dialog(nullptr, nullptr);
    dialog.show();
    WriteFileBytes(ports.File("tty0"), "");
    ScopedSerialPortMapping com0(0, ports.File("tty0"));
    ScopedSerialPortMapping com256(256, ports.File("tty3"));
    SetBox(dialog, 1002, "COM9");
    Click(dialog, 1076);
    const QStringList refreshed{"COM0", "COM3", "COM4", "COM256"};
    EXPECT_EQ(ControlItems(dialog, 1002), refreshed);
    // COM9 is not in the refreshed list, so the selection moves to the first item, COM0.
    EXPECT_EQ(BoxText(dialog, 1002), "COM0");
    EXPECT_EQ(DetectedSerialPorts(), refreshed);

    // Every later dialog shows the refreshed list, whatever the ports are now.
    ScopedSerialPortMapping gone(0, ports.File("missing"));
    CKOLMWallConfigDlg later(nullptr, nullptr);
    EXPECT_EQ(ControlItems(later, 1002), refreshed);
}

TEST_F(WallConfigTest, AStoredWallShowsItsFirstCubesPortAndSettingsAddingThemWhenMissing)
{
    const struct {
        const char* address;
        QString port;
        QString settings;
        QStringList ports;
    } cases[] = {
        {"Tavik://127.0.0.1/COM=7&SETTING=38400,N,8,1", "COM7", "38400,N,8,1", {"COM3", "COM4", "COM7"}},
        {"tavik://127.0.0.1/com=4&setting=57600,n,8,1", "COM4", "57600,N,8,1", {"COM3", "COM4"}},
    };
    // Numbers each case's identifiers, so the two walls and their cubes do not clash in the shared
    // store.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string suffix = std::to_string(++n);
        auto cube = Record<CUBE_RESOURCE>("KOLM_UNIT.c" + suffix, RT_UNIT, "01 x 01");
        cube->ctrlstring = c.address;
        // Stored in lower case, but shown below as the registered model "QK7140".
        cube->model = "qk7140";
        Add(cube, GetResourceRootIdName(RT_UNIT));
        auto wall = Record<WALL_RESOURCE>("KOLM_VWALL.w" + suffix, RT_VWALL, "Hall " + suffix);
        wall->row = 1;
        // Column count 17 is above the 15 offered, yet the box shows "17" below.
        wall->column = 17;
        wall->lsp = {{cube->oid, {0, 0}}};
        Add(wall, GetResourceRootIdName(RT_VWALL));

        const auto dialog = Reopen(wall->oid);
        EXPECT_FALSE(dialog->IsNew());
        EXPECT_EQ(FindControl<QLineEdit>(*dialog, 32793)->text().toStdString(), "Hall " + suffix);
        EXPECT_EQ(BoxText(*dialog, 32795), "QK7140");
        EXPECT_EQ(BoxText(*dialog, 1002), c.port);
        EXPECT_EQ(ControlItems(*dialog, 1002), c.ports);
        EXPECT_EQ(BoxText(*dialog, 1003), c.settings);
        EXPECT_EQ(BoxText(*dialog, 1000), "1");
        EXPECT_EQ(BoxText(*dialog, 1001), "17");
    }
}

TEST_F(WallConfigTest, SavingATwoByThreeWallStoresSixCubesInRowMajorOrderAndTheWallsSize)
{
    CKOLMWallConfigDlg dialog(nullptr, nullptr);
    dialog.show();
    Fill(dialog, "Hall", "2", "3", "COM3");

    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), 1);
    EXPECT_TRUE(seams.prompts->messages.empty());
    const std::string wallId = dialog.Wall()->oid;
    const std::string address = "Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1";
    RAW_ROWS expected;
    // Worked example for i = 4: the cube is in row 1, column 1, so its name is "02 x 02", its X is
    // 1, its Y is 1, and its identifier is KOLM.COM3_01x01. Every cube also stores the wall's 2
    // rows and 3 columns and the model's 1920 by 1080.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "0" + std::to_string(i / 3 + 1) + " x 0" + std::to_string(i % 3 + 1);
        expected.push_back({kTwoByThreeOnCom3[i], name, "QK7140", address, std::to_string(i % 3), std::to_string(i / 3),
            "2", "3", "1920", "1080", "KOLM_UNIT.ROOT.ID"});
    }
    EXPECT_EQ(Rows("SELECT OID, NAME, MODEL, CTRLSTRING, X, Y, [ROW], [COLUMN], WIDTH, HEIGHT, GROUPID FROM KOLM_UNIT "
                   "ORDER BY OID"),
        expected);
    // The whole wall is 3 × 1920 = 5760 wide and 2 × 1080 = 2160 high.
    EXPECT_EQ(Rows("SELECT NAME, [ROW], [COLUMN], WIDTH, HEIGHT, WHOLEWIDTH, WHOLEHEIGHT, GROUPID FROM KOLM_VWALL "
                   "WHERE OID = '" + wallId + "'"),
        (RAW_ROWS{{"Hall", "2", "3", "1920", "1080", "5760", "2160", "KOLM_VWALL.ROOT.ID"}}));
    const auto stored = std::dynamic_pointer_cast<WALL_RESOURCE>(manager.GetResource(RT_VWALL, wallId, true));
    ASSERT_TRUE(stored);
    std::vector<std::string> listed;
    // The wall lists its cubes in row-major order, with index.y as the row and index.x as the
    // column.
    for (const WALL_UNIT_INDEX& unit : stored->lsp)
        listed.push_back(unit.oid + "@" + std::to_string(unit.index.y) + "," + std::to_string(unit.index.x));
    EXPECT_EQ(listed, (std::vector<std::string>{"KOLM.COM3_00x00@0,0", "KOLM.COM3_00x01@0,1", "KOLM.COM3_00x02@0,2",
                          "KOLM.COM3_01x00@1,0", "KOLM.COM3_01x01@1,1", "KOLM.COM3_01x02@1,2"}));
}

TEST_F(WallConfigTest, ShrinkingDeletesTheCubesOutsideTheGridAndAnotherPortReplacesThemAll)
{
    const std::string wallId = CreateWall("Hall", "3", "4", "COM3");
    ASSERT_EQ(CubeIds().size(), 12u);
    {
        const auto dialog = Reopen(wallId);
        // Going from 3 rows to 2 deletes the cubes of row 2; the 8 that are left keep their
        // identifiers, and their ROW value becomes 2.
        SetBox(*dialog, 1000, "2");
        Click(*dialog, 1);
        EXPECT_EQ(dialog->result(), 1);
    }
    std::vector<std::string> kept;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            kept.push_back("KOLM.COM3_0" + std::to_string(row) + "x0" + std::to_string(column));
    }
    EXPECT_EQ(CubeIds(), kept);
    EXPECT_EQ(Column("SELECT [ROW] FROM KOLM_UNIT GROUP BY [ROW]"), std::vector<std::string>{"2"});

    const auto dialog = Reopen(wallId);
    SetBox(*dialog, 1002, "COM4");
    Click(*dialog, 1);
    EXPECT_EQ(dialog->result(), 1);
    for (std::string& id : kept)
        id.replace(5, 4, "COM4");
    EXPECT_EQ(CubeIds(), kept);
    // The wall's links in VWALL_UNIT_INFO name the new cubes.
    EXPECT_EQ(Column("SELECT CUBE_ID FROM VWALL_UNIT_INFO WHERE OID = '" + wallId + "' ORDER BY CUBE_ID"), kept);
}

TEST_F(WallConfigTest, FieldsThatCannotMakeAWallAreRefusedWithTheirMessageAndFocus)
{
    const struct {
        const char* what;
        QString name, rows, columns, port, settings;
        QString message;
        int focus;
        int beeps;
    } cases[] = {
        {"no name", "", "2", "3", "COM3", "9600,N,8,1", "Name can't be empty!", 32793, 0},
        {"rows abc", "W", "abc", "3", "COM3", "9600,N,8,1", "Number of rows is wrong!", 1000, 1},
        {"rows 0", "W", "0", "3", "COM3", "9600,N,8,1", "Number of rows is wrong!", 1000, 0},
        {"rows 100", "W", "100", "3", "COM3", "9600,N,8,1", "Number of rows is wrong!", 1000, 0},
        {"columns -1", "W", "2", "-1", "COM3", "9600,N,8,1", "Number of columns is wrong!", 1001, 1},
        {"columns 100", "W", "2", "100", "COM3", "9600,N,8,1", "Number of columns is wrong!", 1001, 0},
        {"port serial1", "W", "2", "3", "serial1", "9600,N,8,1",
            QString::fromUtf8("Can't recognize serial port\uFF0CFormat\uFF1ACOM[n],such as \"COM1\""), 1002, 0},
        {"port com3", "W", "2", "3", "com3", "9600,N,8,1",
            QString::fromUtf8("Can't recognize serial port\uFF0CFormat\uFF1ACOM[n],such as \"COM1\""), 1002, 0},
        {"port COM3x", "W", "2", "3", "COM3x", "9600,N,8,1",
            QString::fromUtf8("Can't recognize serial port\uFF0CFormat\uFF1ACOM[n],such as \"COM1\""), 1002, 0},
        {"settings 9600,X,8,1", "W", "2", "3", "COM3", "9600,X,8,1",
            QString::fromUtf8("Can't recognize comm.setting\uFF0Cformat such as\uFF1A9600,N,8,1"), 1003, 0},
        {"settings empty", "W", "2", "3", "COM3", "",
            QString::fromUtf8("Can't recognize comm.setting\uFF0Cformat such as\uFF1A9600,N,8,1"), 1003, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompts are shared by the cases, so they are reset before each one.
        seams.prompts->messages.clear();
        seams.prompts->beeps = 0;
        CKOLMWallConfigDlg dialog(nullptr, nullptr);
        dialog.show();
        FindControl<QLineEdit>(dialog, 32793)->setText(c.name);
        SetBox(dialog, 1000, c.rows);
        SetBox(dialog, 1001, c.columns);
        SetBox(dialog, 1002, c.port);
        SetBox(dialog, 1003, c.settings);

        Click(dialog, 1);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(seams.prompts->messages, std::vector<QString>{c.message});
        EXPECT_EQ(seams.prompts->beeps, c.beeps);
        EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, c.focus));
    }
    // No case stored any cube or wall.
    EXPECT_TRUE(CubeIds().empty());
    EXPECT_TRUE(Column("SELECT OID FROM KOLM_VWALL").empty());
}

TEST_F(WallConfigTest, AWallNeedsAModelWithASize)
{
    // "Blank" is registered with a size of 0 × 0; the second assignment below removes QK7140 after
    // the wall has been stored with it.
    seams.cubes->models = {Model("QK7140", 1920, 1080), Model("Blank", 0, 0)};
    const auto wallId = CreateWall("Hall", "1", "1", "COM3");
    seams.cubes->models = {Model("Other", 1920, 1080), Model("Blank", 0, 0)};

    // The stored cubes' model is no longer registered: nothing is selected.
    const auto dialog = Reopen(wallId);
    // No registered model matches the stored cubes, so nothing is selected and OK asks for a
    // model, focusing the model box.
    EXPECT_EQ(FindControl<QComboBox>(*dialog, 32795)->currentIndex(), -1);
    Click(*dialog, 1);
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Please select the model!"});
    EXPECT_EQ(dialog->focusWidget(), FindControl<QWidget>(*dialog, 32795));

    // Index 1 is "Blank", whose zero size cannot make a wall, so the save is refused and the
    // stored cubes keep QK7140.
    FindControl<QComboBox>(*dialog, 32795)->setCurrentIndex(1);
    Click(*dialog, 1);
    EXPECT_EQ(seams.prompts->messages.back(), "Wall configuration is wrong!");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Column("SELECT MODEL FROM KOLM_UNIT"), std::vector<std::string>{"QK7140"});
}

TEST_F(WallConfigTest, ACubeTheStoreRefusesKeepsTheFormerCubesAndTheDialogOpen)
{
    const std::string wallId = CreateWall("Hall", "2", "3", "COM3");
    // From here on every insert into KOLM_UNIT aborts.
    RawExec(database.DatabasePath(),
        "CREATE TRIGGER refuse_cubes BEFORE INSERT ON KOLM_UNIT BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    // A new port needs new cubes, which the store refuses before anything is removed.
    const auto moved = Reopen(wallId);
    SetBox(*moved, 1002, "COM4");
    Click(*moved, 1);
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Wall configuration is wrong!"});
    EXPECT_TRUE(moved->isVisible());
    // Both the cubes and the wall's links stay as they were before the failed move.
    EXPECT_EQ(CubeIds(), kTwoByThreeOnCom3);
    EXPECT_EQ(Column("SELECT CUBE_ID FROM VWALL_UNIT_INFO ORDER BY CUBE_ID"), kTwoByThreeOnCom3);
    // The record still lists the stored cubes, so a later save can remove them.
    EXPECT_EQ(moved->Wall()->lsp.front().oid, "KOLM.COM3_00x00");

    // An unchanged wall stores nothing until its cube list is stored at the end.
    seams.prompts->messages.clear();
    const auto unchanged = Reopen(wallId);
    Click(*unchanged, 1);
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Save wall configuration failed!"});
    EXPECT_TRUE(unchanged->isVisible());

    // With the trigger gone, the same dialog saves again: the former COM3 cubes are replaced by
    // six COM4 cubes.
    RawExec(database.DatabasePath(), "DROP TRIGGER refuse_cubes;");
    Click(*moved, 1);
    EXPECT_EQ(moved->result(), 1);
    EXPECT_EQ(CubeIds().front(), "KOLM.COM4_00x00");
    EXPECT_EQ(CubeIds().size(), 6u);
}

TEST_F(WallConfigTest, SaveAndCloseFeedsTheFirstCubeInputsFromTheDefaultSignals)
{
    Add(Signal("KOLM_SIGNAL.hdmi", "HDMI", 7), "KOLM_SIGNAL.ROOT.ID");
    Add(Signal("KOLM_SIGNAL.vga", "VGA", 5), "KOLM_SIGNAL.ROOT.ID");
    // Named as a default but of another type, or of the right type under another name: no default.
    Add(Signal("KOLM_SIGNAL.dvi", "DVI", 7), "KOLM_SIGNAL.ROOT.ID");
    Add(Signal("KOLM_SIGNAL.dp", "dp", 8), "KOLM_SIGNAL.ROOT.ID");
    const auto input = [](int number, std::set<int> types) {
        SPATH_INPUT_STATIC channel;
        channel.logicno = number;
        channel.support = std::move(types);
        channel.desc = "in" + std::to_string(number);
        return channel;
    };
    seams.cubes->channels.inport
        = {input(1, {7}), input(0, {5, 7}), input(2, {6}), input(3, {8}), input(4, {7}), input(5, {5})};
    seams.cubes->channels.engine = "E1";

    CKOLMWallConfigDlg dialog(nullptr, nullptr);
    dialog.show();
    Fill(dialog, "Hall", "1", "2", "COM3");
    Click(dialog, 1);

    ASSERT_EQ(dialog.result(), 1);
    const std::string wallId = dialog.Wall()->oid;
    // Channels are asked for once per cube. The second query is for the cube in column 1 of row 0,
    // passed as GRID_INDEX{1, 0}.
    ASSERT_EQ(seams.cubes->channelQueries.size(), 2u);
    EXPECT_EQ(seams.cubes->channelQueries[1].first, wallId);
    EXPECT_EQ(seams.cubes->channelQueries[1].second, (GRID_INDEX{1, 0}));
    EXPECT_EQ(Rows("SELECT CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, [DESC] FROM INCHANNELPORT "
                   "WHERE OID = 'KOLM.COM3_00x01' ORDER BY CHANNEL"),
        (RAW_ROWS{{"0", "KOLM_SIGNAL.vga", "KOLM_SIGNAL", "0", "in0"}, {"1", "KOLM_SIGNAL.hdmi", "KOLM_SIGNAL", "0", "in1"},
            {"2", "<null>", "<null>", "-1", "in2"}, {"3", "<null>", "<null>", "-1", "in3"},
            {"4", "<null>", "<null>", "-1", "in4"}, {"5", "<null>", "<null>", "-1", "in5"}}));
    // The engine model from the channels is written on every cube.
    EXPECT_EQ(Column("SELECT DISTINCT ENGINEMODEL FROM KOLM_UNIT"), std::vector<std::string>{"E1"});
}

// A panel stored with its inputs but without signal channels (as the SDK once described "QK7140" panels) has no
// road to its window channel; saving the wall again asks the SDK for its channels and keeps the default signal.
TEST_F(WallConfigTest, SavingAgainGivesCubesStoredWithoutSignalChannelsTheSdksChannels)
{
    Add(Signal("KOLM_SIGNAL.hdmi", "HDMI", 7), "KOLM_SIGNAL.ROOT.ID");
    SPATH_INPUT_STATIC hdmi;
    hdmi.logicno = 1;
    hdmi.support = {7};
    SPATH_OUTPUT_STATIC output;
    output.logicno = 0;
    output.availableinput = {1};
    seams.cubes->channels.status = {};
    seams.cubes->channels.inport = {hdmi};
    seams.cubes->channels.outport = {output};
    const std::string wallId = CreateWall("Hall", "1", "1", "COM3");
    const std::string signalRows = "SELECT CHANNEL, AVAILABLEINPUT FROM OUTCHANNELPORT WHERE OID = 'KOLM.COM3_00x00' "
                                   "AND CHANNEL_TYPE = 'Signal'";
    ASSERT_TRUE(Rows(signalRows).empty());
    ASSERT_EQ(seams.cubes->channelQueries.size(), 1u);

    // From now on the channels include a signal channel, for the resave to pick up.
    seams.cubes->channels.signalchannel = {output};
    const auto resaved = Reopen(wallId);
    Click(*resaved, 1);

    EXPECT_EQ(resaved->result(), 1);
    EXPECT_EQ(seams.cubes->channelQueries.size(), 2u);
    // The resave asked again and stored signal channel 0 with available input "1/", keeping HDMI
    // as the default feed.
    EXPECT_EQ(Rows(signalRows), (RAW_ROWS{{"0", "1/"}}));
    EXPECT_EQ(Column("SELECT HEADWATER_OID FROM INCHANNELPORT WHERE OID = 'KOLM.COM3_00x00'"),
        std::vector<std::string>{"KOLM_SIGNAL.hdmi"});

    // Stored with them, the cubes are not asked again.
    const auto again = Reopen(wallId);
    Click(*again, 1);
    EXPECT_EQ(seams.cubes->channelQueries.size(), 2u);
}

TEST_F(WallConfigTest, ManualConfigureHandsTheCubesToTheChannelDialogAndStoresWhatItReturns)
{
    Add(Signal("KOLM_SIGNAL.hdmi", "HDMI", 7), "KOLM_SIGNAL.ROOT.ID");
    SPATH_INPUT_STATIC hdmi;
    hdmi.logicno = 1;
    hdmi.support = {7};
    seams.cubes->channels.inport = {hdmi};
    // Shift is held, so the manual configure button is shown.
    seams.prompts->modifiers = Qt::ShiftModifier;
    const struct {
        const char* what;
        bool ok;
        bool defaults;
        std::vector<std::string> feeds;
    } cases[] = {
        {"cancel", false, false, {}},
        {"own connections", true, false, {"KOLM_SIGNAL.own"}},
        {"defaults", true, true, {"KOLM_SIGNAL.hdmi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> listed;
        // The callback plays the operator of the channel dialog opened by button 1009: it records
        // the cubes it was given, writes its own connection, and may click 1032 and then OK.
        CModalAnswer answer([&](QDialog& opened) {
            auto& channels = dynamic_cast<CKOLMChannelDlg&>(opened);
            for (const ZOLT_RESOURCE_PTR& cube : channels.View().Devices())
                listed.push_back(cube->oid);
            // The operator's own connection, as the channel tables write it.
            auto cube = std::dynamic_pointer_cast<CUBE_RESOURCE>(channels.View().Devices().front());
            cube->inport = {InputChannel(1, {7}, {{"KOLM_SIGNAL.own", RT_SIGNAL, 0}})};
            if (c.defaults)
                Click(opened, 1032);
            if (c.ok)
                Click(opened, 1);
        });
        CKOLMWallConfigDlg dialog(nullptr, nullptr);
        dialog.show();
        Fill(dialog, QString("Hall ") + c.what, "1", "1", "COM3");

        Click(dialog, 1009);

        // In every case the wall dialog closes as accepted. A cancelled channel dialog stores no
        // feed, OK stores the own connection, and 1032 replaces that connection with the default
        // HDMI.
        EXPECT_EQ(answer.opened, std::vector<std::string>{"226"});
        EXPECT_EQ(listed, std::vector<std::string>{"KOLM.COM3_00x00"});
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Column("SELECT HEADWATER_OID FROM INCHANNELPORT WHERE OID = 'KOLM.COM3_00x00'"), c.feeds);
    }
}

TEST_F(WallConfigTest, TheWallSettingCommandGetsTheSavedWallBackOnlyAfterASave)
{
    // RunWallConfig returns the dialog's result and sets the wall only after a save.
    const std::shared_ptr<IAdminDialogs> dialogs = CreateAdminDialogs();
    std::shared_ptr<WALL_RESOURCE> wall;
    CModalAnswer answer([](QDialog& opened) {
        Fill(opened, "Hall", "1", "2", "COM4");
        Click(opened, 2);
    });
    EXPECT_EQ(dialogs->RunWallConfig(nullptr, wall), 2);
    EXPECT_EQ(wall, nullptr);

    // Set replaces the first answer, so the second run saves instead of cancelling.
    answer.Set([this](QDialog& opened) {
        Fill(opened, "Hall", "1", "2", "COM4");
        Click(opened, 1);
    });
    EXPECT_EQ(dialogs->RunWallConfig(nullptr, wall), 1);
    // Both runs opened the dialog named "238".
    EXPECT_EQ(answer.opened, (std::vector<std::string>{"238", "238"}));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->name, "Hall");
    EXPECT_EQ(wall->lsp.size(), 2u);
    EXPECT_EQ(Column("SELECT NAME FROM KOLM_VWALL WHERE OID = '" + wall->oid + "'"), std::vector<std::string>{"Hall"});
}
