/*
 * Validates the matrix dialog's fields and copies them into the dialog's device record, then
 * optionally stores the record under its group. The checks run in order: name, format, model,
 * channel counts, port address. The first refusal stops the sequence. Channel configuration reuses
 * the same checks without storing, then edits the channels of that same record.
 */
#include "gui/dialogs/devices/KOLMDeviceBaseDlg.h"

#include "gui/dialogs/devices/KOLMChannelDlg.h"
#include "gui/dialogs/parts/CountField.h"
#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/dialogs/parts/StoreResource.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/Vocabulary.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

void CKOLMDeviceBaseDlg::OnSave()
{
    // The dialog closes only on a successful store; a refusal leaves it open.
    if (SaveDevice(true))
        accept();
}

bool CKOLMDeviceBaseDlg::SaveDevice(bool save)
{
    const std::optional<std::string> name = NameToSave(this, name_);
    if (!name)
        return false;
    if (signalFormat_->currentIndex() < 0) {
        Refuse(this, "Please select matrix format!", signalFormat_);
        return false;
    }
    // Fields are written as each check passes, so a later refusal still leaves the name, and
    // possibly more, changed in the dialog's copy.
    device_->name = *name;
    device_->type = type_;
    if (model_->currentText().isEmpty()) {
        Refuse(this, "Please select matrix model!", model_);
        return false;
    }
    device_->model = model_->currentText().toStdString();
    device_->output = signalFormat_->currentData().toInt();
    // Input count and input channels apply only to managed devices, and output ones only to
    // matrices.
    if (auto* managed = dynamic_cast<MDEVICE_RESOURCE*>(device_.get())) {
        const std::optional<int> count
            = CountFieldValue(this, inputs_->text(), inputs_, kMaxChannels, "Input channel number is not correct!");
        if (!count)
            return false;
        managed->inportcount = *count;
        // Channels are resized with the newly chosen signal type, so new channels and channels
        // left without a type take it.
        ResizeInputChannels(managed->inport, *count, device_->output);
    }
    if (auto* matrix = dynamic_cast<MATRIX_RESOURCE*>(device_.get())) {
        const std::optional<int> count
            = CountFieldValue(this, outputs_->text(), outputs_, kMaxChannels, "Output channel number is not correct!");
        if (!count)
            return false;
        matrix->outportcount = *count;
        ResizeOutputChannels(matrix->outport, *count, device_->output);
    }
    const std::optional<std::string> url = ComposePortUrl();
    if (!url)
        return false;
    device_->ctrlstring = *url;
    // With save false the fields are validated and copied only, which is how OnChannelConfig uses
    // it.
    if (!save)
        return true;
    // The group's oid is used when it has one; otherwise the root id for the resource type.
    const std::string groupId = group_ && !group_->oid.empty() ? group_->oid : GetResourceRootIdName(static_cast<uint32_t>(type_));
    if (StoreEditedResource(device_, isNew_, groupId).Failed()) {
        UserPrompts().ShowMessage(this, "Save matrix failed!");
        return false;
    }
    // Later saves in the same dialog update the stored record instead of adding it again.
    isNew_ = false;
    return true;
}

void CKOLMDeviceBaseDlg::OnChannelConfig()
{
    // Counts and format must pass first, so the channel dialog sees channel lists already resized
    // to the fields.
    if (!SaveDevice(false))
        return;
    CKOLMChannelDlg channels(device_, QApplication::activeWindow());
    RunModalDialog(channels);
}
