/*
 * Builds and loads the matrix dialog. The controls are built, the device is read from the store or
 * created, and then each list is filled before the stored port address is parsed into it.
 * ParsePortUrl can only select protocols and serial entries that the lists already hold, so that
 * order matters. The serial/network radio pair decides which port controls are enabled: a serial
 * port with its settings, or a protocol with address and port.
 */
#include "gui/dialogs/devices/KOLMDeviceBaseDlg.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/dialogs/parts/SerialPortChoices.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "platform/Text.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// A new device starts with 32 input and 32 output channels. These are written into the record
// before the count fields show them.
constexpr int kNewDeviceChannels = 32;
// Signal-type value for a device whose inputs carry more than one type; ShownSignalType then looks
// into the inputs instead.
constexpr int kMixedSignals = 255;

// Accepts digits only, at most maxDigits of them; an empty field passes the validator.
QLineEdit* DigitsField(QDialog* dialog, int id, int maxDigits)
{
    auto* field = WithControlId(new QLineEdit(dialog), id);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
    field->setMaxLength(maxDigits);
    return field;
}

// The signal type that a mixed device shows: the smallest type of its first input that has a real one.
int ShownSignalType(const ZOLT_DEVICE_RESOURCE& device)
{
    // Example: output 255 with first inputs whose types begin at 0, then at 7, shows 7. If no
    // input qualifies, or the device is not a managed one, the device's own output value is
    // returned.
    const auto* managed = dynamic_cast<const MDEVICE_RESOURCE*>(&device);
    if (device.output != kMixedSignals || !managed)
        return device.output;
    for (const SPATH_INPUT_DYNAMIC& input : managed->inport) {
        if (!input.support.empty() && *input.support.begin() != 0 && *input.support.begin() != kMixedSignals)
            return *input.support.begin();
    }
    return device.output;
}

} // namespace

CKOLMDeviceBaseDlg::CKOLMDeviceBaseDlg(const ZOLT_RESOURCE_PTR& device, int type, const ZOLT_RESOURCE_PTR& group,
    QWidget* owner)
    : QDialog(owner), type_(type), group_(group)
{
    // Object name "225" is the dialog id.
    setObjectName("225");
    setWindowTitle("Matrix");
    BuildControls();
    LoadDevice(device);
    name_->setText(QString::fromStdString(device_->name));
    FillSignalFormats();
    FillModels();
    protocol_->addItems({"TCP", "UDP"});
    protocol_->setCurrentIndex(0);
    FillPortList(*serialPort_);
    FillSettingsList(*settings_);
    // An existing device keeps its stored counts and gets its port address parsed. A new one has
    // no address, so the controls keep their defaults.
    if (isNew_) {
        device_->inportcount = kNewDeviceChannels;
        device_->outportcount = kNewDeviceChannels;
    } else {
        ParsePortUrl(device_->ctrlstring);
    }
    inputs_->setText(QString::number(device_->inportcount));
    outputs_->setText(QString::number(device_->outportcount));
    // Runs after ParsePortUrl, which may have switched to network, so the enabled controls match
    // the checked kind.
    EnablePortControls(IsSerial());
}

void CKOLMDeviceBaseDlg::BuildControls()
{
    AddLabelledControl(this, 34040, "Name", name_ = WithControlId(new QLineEdit(this), 32793), 7, 8, 200);
    AddLabelledControl(this, 34041, "Signal format", signalFormat_ = ComboControl(this, 32794, false), 7, 26, 200);
    AddLabelledControl(this, 34042, "Model", model_ = ComboControl(this, 32795, false), 7, 44, 200);
    AddLabelledControl(this, 34043, "Inputs", inputs_ = DigitsField(this, 1000, 9), 7, 62, 60);
    AddLabelledControl(this, 34044, "Outputs", outputs_ = DigitsField(this, 1001, 9), 135, 62, 72);
    auto* serial = WithControlId(new QRadioButton("Serial control", this), 1004);
    auto* network = WithControlId(new QRadioButton("Network control", this), 1005);
    PlaceControl(serial, 7, 84, 100, 10);
    PlaceControl(network, 135, 84, 100, 10);
    // Button ids 0 (serial) and 1 (network) are what IsSerial and ParsePortUrl use.
    portKind_ = new QButtonGroup(this);
    portKind_->addButton(serial, 0);
    portKind_->addButton(network, 1);
    // Serial is the default kind until a stored address says otherwise.
    serial->setChecked(true);
    AddLabelledControl(this, 34045, "Serial port", serialPort_ = ComboControl(this, 1002, true), 7, 100, 60);
    AddLabelledControl(this, 34046, "Settings", settings_ = ComboControl(this, 1003, true), 135, 100, 72);
    AddLabelledControl(this, 34047, "Protocol", protocol_ = ComboControl(this, 1006, false), 7, 118, 60);
    address_ = WithControlId(new QLineEdit(this), 1007);
    address_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), address_));
    AddLabelledControl(this, 34048, "IP address", address_, 135, 118, 72);
    AddLabelledControl(this, 34049, "Port", netPort_ = DigitsField(this, 1008, 5), 7, 136, 60);
    auto* channels = DialogButton(this, 1009, "Channel configuration");
    PlaceControl(channels, 7, 176, 90, 14);
    PlaceControl(DialogButton(this, 1, "Save"), 170, 176, 46, 14);
    auto* cancel = DialogButton(this, 2, "Cancel");
    PlaceControl(cancel, 222, 176, 46, 14);
    const CDialogUnits units(font());
    resize(units.X(276), units.Y(197));
    // Clicking either radio button re-enables the controls of the chosen kind.
    connect(portKind_, &QButtonGroup::idClicked, this, [this] { EnablePortControls(IsSerial()); });
    connect(channels, &QPushButton::clicked, this, &CKOLMDeviceBaseDlg::OnChannelConfig);
    // Save goes through OnSave, which closes the dialog only after a successful store; Cancel
    // rejects and ends with 2.
    connect(FindControl<QPushButton>(*this, 1), &QPushButton::clicked, this, &CKOLMDeviceBaseDlg::OnSave);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CKOLMDeviceBaseDlg::LoadDevice(const ZOLT_RESOURCE_PTR& device)
{
    if (device)
        device_ = std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(ResourceMgr().GetResource(type_, device->oid, true));
    if (device_)
        return;
    // With no device given, or none found, a new matrix record gets a fresh oid for the type and
    // is marked new.
    device_ = std::make_shared<MATRIX_RESOURCE>();
    device_->oid = NewResourceOid(type_);
    device_->type = type_;
    isNew_ = true;
}

void CKOLMDeviceBaseDlg::FillSignalFormats()
{
    AddOfferedSignalTypes(*signalFormat_);
    // A new device shows the first format. Otherwise the shown type is looked up by item data; a
    // type not offered gives -1 (no selection), which SaveDevice refuses.
    signalFormat_->setCurrentIndex(isNew_ ? 0 : signalFormat_->findData(ShownSignalType(*device_)));
}

void CKOLMDeviceBaseDlg::FillModels()
{
    std::list<std::string> names;
    ResourceMgr().ListSupportedModels(type_, names);
    // A new device selects the first model. An existing one selects its stored model, matched
    // without case, e.g. stored "b" in {"A", "B"} picks index 1. No match leaves -1 and an empty
    // model, which SaveDevice refuses.
    int selected = isNew_ && !names.empty() ? 0 : -1;
    for (const std::string& name : names) {
        if (selected < 0 && EqualsNoCase(name, device_->model))
            selected = model_->count();
        model_->addItem(QString::fromStdString(name));
    }
    model_->setCurrentIndex(selected);
}

bool CKOLMDeviceBaseDlg::IsSerial() const
{
    // Anything but network counts as serial, including no checked button.
    return portKind_->checkedId() != 1;
}

void CKOLMDeviceBaseDlg::EnablePortControls(bool serial)
{
    for (QWidget* control : {static_cast<QWidget*>(serialPort_), static_cast<QWidget*>(settings_)})
        control->setEnabled(serial);
    for (QWidget* control : {static_cast<QWidget*>(protocol_), static_cast<QWidget*>(address_), static_cast<QWidget*>(netPort_)})
        control->setEnabled(!serial);
}
