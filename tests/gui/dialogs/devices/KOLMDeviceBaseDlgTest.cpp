/*
 * Tests the matrix device dialog against a resource manager and database. It covers the defaults
 * for a new matrix, the check on each field, how port addresses are built and read back, and how
 * channels are renumbered when their counts change. Saving writes the matrix row and its
 * INCHANNELPORT and OUTCHANNELPORT rows, which the tests read back with raw SQL. A refused field
 * leaves the dialog open with one message and focus on that field. Fields are checked before
 * anything is stored or the channel dialog opens. The admin dialog factory's edit handler opens
 * the same dialog for new and stored matrices.
 */
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/devices/KOLMChannelDlg.h"
#include "gui/dialogs/devices/KOLMDeviceBaseDlg.h"
#include "gui/dialogs/parts/SerialPortChoices.h"
#include "gui/shell/seams/ControlIds.h"
#include "model/vocabulary/ResourceTypes.h"

#include "gui/dialogs/DialogSteps.h"
#include "gui/dialogs/ModalAnswer.h"

#include "support/RawSqlite.h"
#include "support/ResourceRecord.h"
#include "support/TempDir.h"
#include "support/TestSerialPorts.h"
#include "support/gui/ChannelTableHelpers.h"
#include "support/gui/ResourceViewFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The group that new and stored matrices are put in, and the GROUPID a saved matrix gets.
constexpr const char* kMatrixRoot = "KOLM_MATRIX.ROOT.ID";

// The matrix dialog over a real resource manager on a fresh Resource.db, which knows the models of its seeded
// matrix scripts, with COM2 and COM5 mapped to files that exist.
class DeviceDialogTest : public ResourceViewTest {
protected:
    DeviceDialogTest()
    {
        // Empties the list of detected ports before the mapped COM2 and COM5 are used.
        DetectedSerialPorts().clear();
        for (const char* name : {"tty2", "tty5"})
            WriteFileBytes(ports.File(name), "");
        std::list<std::string> models;
        manager.ListSupportedModels(RT_MATRIX, models);
        // front() needs at least one supported model, which the seeded matrix scripts provide.
        firstModel = QString::fromStdString(models.front());
    }

    // Returns the combo's current text, which for an editable combo is the typed text.
    static QString Text(const QWidget& dialog, int id) { return FindControl<QComboBox>(dialog, id)->currentText(); }
    static void SetBox(const QWidget& dialog, int id, const QString& text)
    {
        // Uses setEditText rather than choosing an item, so values that are not in the list, such
        // as "com3", can be tried.
        FindControl<QComboBox>(dialog, id)->setEditText(text);
    }
    static bool Enabled(const QWidget& dialog, int id) { return FindControl<QWidget>(dialog, id)->isEnabled(); }

    // Runs SQL directly on the database file, without going through the resource manager.
    RAW_ROWS Rows(const std::string& sql) const { return RawQuery(database.DatabasePath(), sql); }
    std::string One(const std::string& sql) const { return Rows(sql).at(0).at(0); }

    // Builds a stored matrix with model "extron", output 7, two inputs with support {7} and one
    // output. Opened in the dialog, it shows format HDMI and model EXTRON.
    static std::shared_ptr<MATRIX_RESOURCE> Stored(const std::string& oid, const std::string& url)
    {
        auto matrix = Record<MATRIX_RESOURCE>(oid, RT_MATRIX, "Router");
        matrix->model = "extron";
        matrix->ctrlstring = url;
        matrix->output = 7;
        matrix->inportcount = 2;
        matrix->outportcount = 1;
        matrix->inport = {InputChannel(1, {7}), InputChannel(2, {7})};
        matrix->outport = {OutputChannel(1)};
        return matrix;
    }

    QString firstModel;
    TempDir ports;
    // These mappings are declared after ports, whose File gives their paths, and both point at
    // files the constructor creates.
    ScopedSerialPortMapping com2{2, ports.File("tty2")};
    ScopedSerialPortMapping com5{5, ports.File("tty5")};
};

// Built from UTF-8 because the message contains a full-width comma and colon.
const QString kPortMessage = QString::fromUtf8("Can't recognize serial port\uFF0CFormat\uFF1ACOM[n],such as \"COM1\"");

} // namespace

TEST_F(DeviceDialogTest, ANewMatrixIsSerialWithThirtyTwoChannelsEachWayAndSavesSo)
{
    CKOLMDeviceBaseDlg dialog(nullptr, RT_MATRIX, Group("KOLM_MATRIX.ROOT.ID", ""));
    dialog.show();

    EXPECT_EQ(dialog.objectName(), "225");
    EXPECT_TRUE(dialog.IsNew());
    // A new matrix starts with 32 inputs and 32 outputs, format VIDEO out of six, the first model,
    // and serial port COM2 at 9600,N,8,1. The network protocol, address and port fields start
    // disabled.
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1000)->text(), "32");
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1001)->text(), "32");
    EXPECT_EQ(Text(dialog, 32794), "VIDEO");
    EXPECT_EQ(FindControl<QComboBox>(dialog, 32794)->count(), 6);
    EXPECT_EQ(Text(dialog, 32795), firstModel);
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, 1004)->isChecked());
    EXPECT_EQ(Text(dialog, 1002), "COM2");
    EXPECT_EQ(Text(dialog, 1003), "9600,N,8,1");
    EXPECT_EQ(Text(dialog, 1006), "TCP");
    for (const int id : {1002, 1003})
        EXPECT_TRUE(Enabled(dialog, id));
    for (const int id : {1006, 1007, 1008})
        EXPECT_FALSE(Enabled(dialog, id));

    Type(dialog, 32793, "Router");
    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::string oid = dialog.Device()->oid;
    EXPECT_EQ(Rows("SELECT NAME, MODEL, CTRLSTRING, GROUPID FROM KOLM_MATRIX WHERE OID = '" + oid + "'"),
        (RAW_ROWS{{"Router", firstModel.toStdString(), "Tavik://127.0.0.1/COM=2&SETTING=9600,N,8,1", kMatrixRoot}}));
    // Grouping by the source and output columns yields a single row. So all 32 inputs share an
    // empty source of type KOLM_SIGNAL, channel -1 and output "VIDEO/", with channels 1 to 32 and
    // none repeated.
    EXPECT_EQ(Rows("SELECT COUNT(*), MIN(CHANNEL), MAX(CHANNEL), COUNT(DISTINCT CHANNEL), HEADWATER_OID, HEADWATER_TYPE, "
                   "HEADWATER_CHANNEL, OUTPUT FROM INCHANNELPORT WHERE OID = '" + oid + "' GROUP BY HEADWATER_OID, "
                   "HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT"),
        (RAW_ROWS{{"32", "1", "32", "32", "", "KOLM_SIGNAL", "-1", "VIDEO/"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*), MIN(CHANNEL), MAX(CHANNEL) FROM OUTCHANNELPORT WHERE OID = '" + oid + "'"),
        (RAW_ROWS{{"32", "1", "32"}}));
}

TEST_F(DeviceDialogTest, ResizingNumbersNewChannelsAfterTheHighestAndGivesInputsAnEmptySource)
{
    // empty is the source a new or sourceless input gets; fed comes from channel 0 of a signal.
    const SPATH_HEADWATER empty{"", RT_SIGNAL, -1};
    const SPATH_HEADWATER fed{"KOLM_SIGNAL.s", RT_SIGNAL, 0};
    std::vector<SPATH_INPUT_DYNAMIC> inputs;
    // Starts from 32 inputs with support {1} and gives each the fed source. Then input 0 loses its
    // source, and inputs 1 and 2 get supports {0} and {0, 6}.
    CKOLMDeviceBaseDlg::ResizeInputChannels(inputs, 32, 1);
    for (SPATH_INPUT_DYNAMIC& input : inputs)
        input.headwater = {fed};
    inputs[0].headwater.clear();
    inputs[1].support = {0};
    inputs[2].support = {0, 6};

    auto raised = inputs;
    // Growing to 34 with type 7 gives the new inputs logic numbers 33 and 34, support {7}, one
    // output and the empty source. Existing inputs drop 0 from their support, and any left with no
    // type takes 7. So {0} becomes {7}, {0, 6} becomes {6}, and {1} stays.
    CKOLMDeviceBaseDlg::ResizeInputChannels(raised, 34, 7);
    ASSERT_EQ(raised.size(), 34u);
    EXPECT_EQ(raised[32].logicno, 33);
    EXPECT_EQ(raised[33].logicno, 34);
    EXPECT_EQ(raised[33].support, std::set<int>{7});
    EXPECT_EQ(raised[33].output_count, 1);
    EXPECT_EQ(raised[33].headwater, std::list<SPATH_HEADWATER>{empty});
    EXPECT_TRUE(raised[0].headwater.empty());
    EXPECT_EQ(raised[1].support, std::set<int>{7});
    EXPECT_EQ(raised[2].support, std::set<int>{6});
    EXPECT_EQ(raised[3].support, std::set<int>{1});

    for (const int n : {30, 32}) {
        SCOPED_TRACE(n);
        auto lowered = inputs;
        // Shrinking to 30, or keeping 32, cuts the list to n inputs ending at logic number n.
        // Input 5 keeps its fed source, and input 0, which had none, gets the single empty source.
        CKOLMDeviceBaseDlg::ResizeInputChannels(lowered, n, 7);
        ASSERT_EQ(lowered.size(), static_cast<size_t>(n));
        EXPECT_EQ(lowered.back().logicno, n);
        EXPECT_EQ(lowered[0].headwater, std::list<SPATH_HEADWATER>{empty});
        EXPECT_EQ(lowered[5].headwater, std::list<SPATH_HEADWATER>{fed});
        EXPECT_EQ(lowered[1].support, std::set<int>{7});
    }

    std::vector<SPATH_OUTPUT_STATIC> outputs = {OutputChannel(5, {0}), OutputChannel(2, {8})};
    // Outputs numbered 5 and 2 grow to four. The new ones count on from the highest number, 5, so
    // they are 6 and 7 rather than 3 and 4. A support of {0} becomes {6}, and new outputs get {6}
    // with no available inputs.
    CKOLMDeviceBaseDlg::ResizeOutputChannels(outputs, 4, 6);
    std::vector<int> numbers;
    for (const SPATH_OUTPUT_STATIC& output : outputs)
        numbers.push_back(output.logicno);
    EXPECT_EQ(numbers, (std::vector<int>{5, 2, 6, 7}));
    EXPECT_EQ(outputs[0].support, std::set<int>{6});
    EXPECT_EQ(outputs[3].support, std::set<int>{6});
    EXPECT_TRUE(outputs[3].availableinput.empty());
}

TEST_F(DeviceDialogTest, FieldsThatCannotDescribeTheMatrixAreRefusedWithTheirMessageAndFocus)
{
    const struct {
        const char* what;
        QString name, inputs, outputs;
        bool network;
        QString port, address, netPort;
        QString message;
        int focus;
    } cases[] = {
        {"no name", "", "8", "8", false, "COM2", "", "", "Name can't be empty!", 32793},
        {"no inputs", "M", "0", "8", false, "COM2", "", "", "Input channel number is not correct!", 1000},
        {"too many inputs", "M", "5000", "8", false, "COM2", "", "", "Input channel number is not correct!", 1000},
        {"no outputs", "M", "8", "", false, "COM2", "", "", "Output channel number is not correct!", 1001},
        {"too many outputs", "M", "8", "4097", false, "COM2", "", "", "Output channel number is not correct!", 1001},
        {"lower-case port", "M", "8", "8", false, "com3", "", "", kPortMessage, 1002},
        {"no address", "M", "8", "8", true, "", "", "4001", "Please input IP address!", 1007},
        {"any address", "M", "8", "8", true, "", "0.0.0.0", "4001", "Please input IP address!", 1007},
        {"port 0", "M", "8", "8", true, "", "192.168.1.20", "0", "Please input Port!", 1008},
        {"no port", "M", "8", "8", true, "", "192.168.1.20", "", "Please input Port!", 1008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompt recorder outlives each dialog, so it is cleared to hold only this case's
        // message.
        seams.prompts->messages.clear();
        CKOLMDeviceBaseDlg dialog(nullptr, RT_MATRIX, nullptr);
        dialog.show();
        Type(dialog, 32793, c.name);
        Type(dialog, 1000, c.inputs);
        Type(dialog, 1001, c.outputs);
        // 1004 picks serial and 1005 picks network. Serial cases leave the address empty and
        // network cases leave the COM port empty, and neither is refused for that.
        Click(dialog, c.network ? 1005 : 1004);
        SetBox(dialog, 1002, c.port);
        Type(dialog, 1007, c.address);
        Type(dialog, 1008, c.netPort);

        Click(dialog, 1);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(seams.prompts->messages, std::vector<QString>{c.message});
        EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, c.focus));
    }
    // None of the refused cases stored a matrix.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM KOLM_MATRIX"), (RAW_ROWS{{"0"}}));
}

TEST_F(DeviceDialogTest, AMatrixWithoutModelsOrFormatIsRefused)
{
    // With the matrix scripts and UI rows deleted there is no model to pick, and the first click
    // is refused for the model. After the format index is set to -1, the format message comes
    // instead, with focus on combo 32794. So a missing format is reported ahead of a missing
    // model.
    RawExec(database.DatabasePath(), "DELETE FROM MATRIX_SCRIPT; DELETE FROM XML_UI;");
    CKOLMDeviceBaseDlg dialog(nullptr, RT_MATRIX, nullptr);
    dialog.show();
    Type(dialog, 32793, "M");
    Click(dialog, 1);
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Please select matrix model!"});

    FindControl<QComboBox>(dialog, 32794)->setCurrentIndex(-1);
    Click(dialog, 1);
    EXPECT_EQ(seams.prompts->messages.back(), "Please select matrix format!");
    EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, 32794));
}

TEST_F(DeviceDialogTest, PortsComposeIntoTheirAddressForms)
{
    const struct {
        bool network;
        QString port, settings, protocol, address, netPort;
        std::string url;
    } cases[] = {
        {true, "", "", "TCP", "192.168.1.20", "4001", "TCP://192.168.1.20:4001"},
        {true, "", "", "UDP", "10.0.0.7", "5000", "UDP://10.0.0.7:5000"},
        {false, "COM3", "15200,N,8,1", "", "", "", "Tavik://127.0.0.1/COM=3&SETTING=15200,N,8,1"},
        {false, "COM12", "19200,E,7,2", "", "", "", "Tavik://127.0.0.1/COM=12&SETTING=19200,E,7,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        CKOLMDeviceBaseDlg dialog(nullptr, RT_MATRIX, nullptr);
        dialog.show();
        Click(dialog, c.network ? 1005 : 1004);
        // Choosing serial or network enables that side's fields and disables the other side's.
        EXPECT_EQ(Enabled(dialog, 1002), !c.network);
        EXPECT_EQ(Enabled(dialog, 1007), c.network);
        if (c.network) {
            FindControl<QComboBox>(dialog, 1006)->setCurrentText(c.protocol);
            Type(dialog, 1007, c.address);
            Type(dialog, 1008, c.netPort);
        } else {
            SetBox(dialog, 1002, c.port);
            SetBox(dialog, 1003, c.settings);
        }
        EXPECT_EQ(dialog.ComposePortUrl(), std::optional<std::string>(c.url));
    }
}

TEST_F(DeviceDialogTest, AStoredMatrixShowsItsPortAddressAndChangesInPlace)
{
    // Shows how stored addresses are read back. An unlisted scheme such as RS232 is added to the
    // protocol list while TCP is shown. A lower-case udp shows as UDP, and a missing port shows 0.
    // A serial scheme matches in any case and its settings are upper-cased. COM9, which is not
    // mapped, is still shown. Network matrices show the serial defaults COM2 and 9600,N,8,1.
    const struct {
        std::string url;
        bool serial;
        QStringList protocols;
        QString protocol, address, netPort, port, settings;
    } cases[] = {
        {"RS232://1.2.3.4:9", false, {"TCP", "UDP", "RS232"}, "TCP", "1.2.3.4", "9", "COM2", "9600,N,8,1"},
        {"udp://10.0.0.7:5000", false, {"TCP", "UDP"}, "UDP", "10.0.0.7", "5000", "COM2", "9600,N,8,1"},
        {"TCP://10.0.0.8", false, {"TCP", "UDP"}, "TCP", "10.0.0.8", "0", "COM2", "9600,N,8,1"},
        {"TAVIK://127.0.0.1/COM=5&SETTING=57600,n,8,1", true, {"TCP", "UDP"}, "TCP", "", "", "COM5", "57600,N,8,1"},
        {"Tavik://127.0.0.1/COM=9&SETTING=38400,N,8,1", true, {"TCP", "UDP"}, "TCP", "", "", "COM9", "38400,N,8,1"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string oid = "KOLM_MATRIX.m" + std::to_string(++n);
        auto stored = Stored(oid, c.url);
        stored->name = "Router " + std::to_string(n);
        Add(stored, kMatrixRoot);
        // Opened from a bare resource that carries only the oid, so the dialog loads the rest from
        // the database.
        CKOLMDeviceBaseDlg dialog(std::make_shared<ZOLT_RESOURCE>(oid, RT_MATRIX, ""), RT_MATRIX, nullptr);
        dialog.show();

        EXPECT_FALSE(dialog.IsNew());
        EXPECT_EQ(FindControl<QRadioButton>(dialog, 1004)->isChecked(), c.serial);
        EXPECT_EQ(Enabled(dialog, 1006), !c.serial);
        const auto* protocols = FindControl<QComboBox>(dialog, 1006);
        QStringList shown;
        for (int i = 0; i < protocols->count(); ++i)
            shown << protocols->itemText(i);
        EXPECT_EQ(shown, c.protocols);
        EXPECT_EQ(Text(dialog, 1006), c.protocol);
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 1007)->text(), c.address);
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 1008)->text(), c.netPort);
        EXPECT_EQ(Text(dialog, 1002), c.port);
        EXPECT_EQ(Text(dialog, 1003), c.settings);
        EXPECT_EQ(Text(dialog, 32794), "HDMI");
        EXPECT_EQ(Text(dialog, 32795), "EXTRON");
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 1000)->text(), "2");
    }

    // Reopens the RS232 matrix, raises its inputs to 3 and sets port 4001. Saving writes the shown
    // TCP scheme and the upper-case model, and adds input 3 with source channel -1.
    CKOLMDeviceBaseDlg dialog(std::make_shared<ZOLT_RESOURCE>("KOLM_MATRIX.m1", RT_MATRIX, ""), RT_MATRIX, nullptr);
    dialog.show();
    Type(dialog, 1000, "3");
    Type(dialog, 1008, "4001");
    Click(dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Rows("SELECT CTRLSTRING, MODEL FROM KOLM_MATRIX WHERE OID = 'KOLM_MATRIX.m1'"),
        (RAW_ROWS{{"TCP://1.2.3.4:4001", "EXTRON"}}));
    EXPECT_EQ(Rows("SELECT CHANNEL, HEADWATER_CHANNEL FROM INCHANNELPORT WHERE OID = 'KOLM_MATRIX.m1' ORDER BY CHANNEL"),
        (RAW_ROWS{{"1", "-1"}, {"2", "-1"}, {"3", "-1"}}));
}

TEST_F(DeviceDialogTest, AMixedMatrixShowsItsFirstInputsSmallestRealType)
{
    // Inputs whose types are only 0, 255 or 300 are passed over, and the smallest type of the
    // first remaining input picks the format. So {8, 6} gives DRGB through 6, {5, 7} gives ARGB
    // through 5, and with no remaining input the format is empty.
    const struct {
        std::vector<std::set<int>> inputs;
        QString shown;
    } cases[] = {
        {{{0}, {255, 300}, {8, 6}}, "DRGB"},
        {{{5, 7}}, "ARGB"},
        {{{0}, {255}}, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        const std::string oid = "KOLM_MATRIX.mix" + std::to_string(++n);
        auto stored = Stored(oid, "TCP://1.2.3.4:9");
        stored->name = "Mix " + std::to_string(n);
        stored->output = 255;
        stored->inport.clear();
        int number = 0;
        for (const std::set<int>& types : c.inputs)
            stored->inport.push_back(InputChannel(++number, types));
        Add(stored, kMatrixRoot);
        CKOLMDeviceBaseDlg dialog(stored, RT_MATRIX, nullptr);
        EXPECT_EQ(Text(dialog, 32794), c.shown);
    }
}

TEST_F(DeviceDialogTest, ChannelConfigurationEditsTheDialogsCopyOnlyAfterTheFieldsAreRead)
{
    std::vector<std::string> devices;
    // Runs for each modal dialog opened and records the device names the channel dialog lists.
    CModalAnswer answer([&](QDialog& opened) {
        for (const ZOLT_RESOURCE_PTR& device : dynamic_cast<CKOLMChannelDlg&>(opened).View().Devices())
            devices.push_back(device->name);
    });
    CKOLMDeviceBaseDlg dialog(nullptr, RT_MATRIX, nullptr);
    dialog.show();
    Type(dialog, 1000, "4");

    // Button 1009 opens the channel configuration only after the fields pass, so an empty name
    // stops it with the usual message.
    Click(dialog, 1009);
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Name can't be empty!"});
    EXPECT_TRUE(answer.opened.empty());

    Type(dialog, 32793, "Router");
    Click(dialog, 1009);
    // The channel dialog, object name 226, lists the device under its typed name and works on the
    // dialog's copy. That copy now has the four typed inputs, while the database still holds no
    // matrix.
    EXPECT_EQ(answer.opened, std::vector<std::string>{"226"});
    EXPECT_EQ(devices, std::vector<std::string>{"Router"});
    const auto* matrix = dynamic_cast<const MATRIX_RESOURCE*>(dialog.Device().get());
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->inport.size(), 4u);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM KOLM_MATRIX"), (RAW_ROWS{{"0"}}));
}

TEST_F(DeviceDialogTest, TheMatrixListsHandlerOpensTheDialogForANewOrAStoredMatrix)
{
    Add(Stored("KOLM_MATRIX.m", "TCP://1.2.3.4:9"), kMatrixRoot);
    std::vector<std::string> shown;
    CModalAnswer answer([&](QDialog& opened) {
        shown.push_back(FindControl<QLineEdit>(opened, 32793)->text().toStdString());
    });
    // The factory's edit-device handler opens dialog 225 both for a new matrix in the root group
    // and for a stored one given only by oid. The name field is empty for the first and "Router"
    // for the second.
    const std::unique_ptr<IKOLMEditResource> handler = CreateAdminDialogs()->CreateEditDevice();
    ASSERT_TRUE(handler);
    ZOLT_RESOURCE_LIST results;
    handler->EditResource(RT_MATRIX, nullptr, Group(kMatrixRoot, ""), results);
    handler->EditResource(RT_MATRIX, std::make_shared<ZOLT_RESOURCE>("KOLM_MATRIX.m", RT_MATRIX, ""), nullptr, results);
    EXPECT_EQ(answer.opened, (std::vector<std::string>{"225", "225"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"", "Router"}));
}
