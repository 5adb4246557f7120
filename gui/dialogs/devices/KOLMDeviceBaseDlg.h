#pragma once

#include "model/records/DeviceRecords.h"
#include "store/tables/ZOLTResourceTable.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLineEdit;

// Dialog 225: adds a matrix or edits a stored one: its name, signal format, model, numbers of input and output
// channels and the port its controller reaches it through, a serial port of this computer or a TCP or UDP
// connection. Save resizes the channel records and stores the device; "Channel configuration" edits the channels
// of the dialog's own copy, which only Save stores. Ends with 1 after a save, 2 on Cancel.
class CKOLMDeviceBaseDlg : public QDialog {
    Q_OBJECT

public:
    // The most channels a device gets on each side.
    static constexpr uint64_t kMaxChannels = 4096;

    // The device to edit (read again in full from the store; one the store lacks is added as a new one) or none;
    // the resource type to edit; the group that receives a new device.
    CKOLMDeviceBaseDlg(const ZOLT_RESOURCE_PTR& device, int type, const ZOLT_RESOURCE_PTR& group, QWidget* owner = nullptr);

    // Cancel and Escape end the dialog with 2.
    void reject() override { done(2); }

    const std::shared_ptr<ZOLT_DEVICE_RESOURCE>& Device() const { return device_; }
    bool IsNew() const { return isNew_; }

    // Serial enables the serial port and settings and disables protocol, address and port; network the reverse.
    void EnablePortControls(bool serial);
    // Shows the port address in the controls of its kind.
    void ParsePortUrl(const std::string& url);
    // The address of the chosen port kind; refused with a message and the focus on the field otherwise.
    std::optional<std::string> ComposePortUrl();
    // Writes the fields into the device record and, with save, stores it; refused with a message otherwise.
    bool SaveDevice(bool save);
    void OnChannelConfig();

    // Sets the number of channels: new ones are numbered after the highest, carry the signal type and, for
    // inputs, one empty signal source; channels past n go. Every channel loses the unknown signal type and gets
    // the given one when that leaves it none; with n not above the current number an input without a source
    // gets the empty one.
    static void ResizeInputChannels(std::vector<SPATH_INPUT_DYNAMIC>& channels, int n, int signalType);
    static void ResizeOutputChannels(std::vector<SPATH_OUTPUT_STATIC>& channels, int n, int signalType);

private:
    void BuildControls();
    void LoadDevice(const ZOLT_RESOURCE_PTR& device);
    void FillSignalFormats();
    void FillModels();
    bool IsSerial() const;
    void OnSave();

    int type_;
    std::shared_ptr<ZOLT_DEVICE_RESOURCE> device_;
    ZOLT_RESOURCE_PTR group_;
    bool isNew_ = false;

    QLineEdit* name_ = nullptr;
    QComboBox* signalFormat_ = nullptr;
    QComboBox* model_ = nullptr;
    QLineEdit* inputs_ = nullptr;
    QLineEdit* outputs_ = nullptr;
    QButtonGroup* portKind_ = nullptr;
    QComboBox* serialPort_ = nullptr;
    QComboBox* settings_ = nullptr;
    QComboBox* protocol_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* netPort_ = nullptr;
};
