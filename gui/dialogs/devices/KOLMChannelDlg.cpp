/*
 * Implements the "Edit Device Channel" dialog as a container around one device channel view, built
 * either for a single device or for a device list tied to a wall. The "use default channel
 * configuration" check box is enabled only in device-list mode. Its state is recorded on click and
 * read back by the opener. Accepting the dialog moves the focus to OK before asking the view to
 * end its edits.
 */
#include "gui/dialogs/devices/KOLMChannelDlg.h"

#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QCheckBox>
#include <QPushButton>

void CKOLMDeviceSelected::EditResource(int, const ZOLT_RESOURCE_PTR& device, const ZOLT_RESOURCE_PTR&, ZOLT_RESOURCE_LIST&)
{
    // view_ is a QPointer, so a selection arriving after the view is gone does nothing.
    if (view_)
        view_->OnDeviceSelected(device);
}

CKOLMChannelDlg::CKOLMChannelDlg(const ZOLT_RESOURCE_PTR& device, QWidget* parent)
    : CKOLMChannelDlg(new CKOLMDeviceChannelView(device), false, parent)
{
}

CKOLMChannelDlg::CKOLMChannelDlg(const ZOLT_RESOURCE_LIST& devices, const std::string& wallId, QWidget* parent)
    : CKOLMChannelDlg(new CKOLMDeviceChannelView(devices, wallId), true, parent)
{
}

CKOLMChannelDlg::CKOLMChannelDlg(CKOLMDeviceChannelView* view, bool deviceList, QWidget* parent)
    : CKOLMDlgContanierBase(RT_NOTSUPPORTED, parent), view_(view), deviceList_(deviceList),
      defaultChannels_(FindControl<QCheckBox>(*this, 1032))
{
    setWindowTitle("Edit Device Channel");
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    const CDialogUnits units(font());
    resize(units.X(527), units.Y(304));
    defaultChannels_->setText("Use the default channel configuration");
    defaultChannels_->adjustSize();
    // checkState_ is still 0 here, so the box starts unchecked. Any value outside Qt's three check
    // states would also map to Unchecked.
    defaultChannels_->setCheckState(checkState_ >= 0 && checkState_ <= 2 ? static_cast<Qt::CheckState>(checkState_)
                                                                          : Qt::Unchecked);
    defaultChannels_->setEnabled(deviceList_);
    defaultChannels_->show();
    connect(defaultChannels_, &QCheckBox::clicked, this, [this] { OnDefaultChannelsClicked(); });
    FindControl<QPushButton>(*this, 1)->setDefault(true);

    // Reparenting makes the dialog own the view, so Qt deletes the view with the dialog.
    view_->setParent(this);
    Host(view_, nullptr);
    view_->InputList().InitColumns(deviceList_);
    view_->OutputList().InitColumns();
    // The selection handler holds the view, so picking a device in the list hands it back to this
    // same view.
    view_->DeviceList().SetDevices(view_->Devices(), std::make_unique<CKOLMDeviceSelected>(*view_));
}

void CKOLMChannelDlg::OnDefaultChannelsClicked()
{
    checkState_ = defaultChannels_->checkState();
    // Any nonzero state counts as asking for the default, including a partially checked box (state
    // 1).
    useDefault_ = checkState_ != 0;
}

void CKOLMChannelDlg::done(int result)
{
    if (result == QDialog::Accepted) {
        FindControl<QPushButton>(*this, 1)->setFocus();
        view_->EndEdits();
    }
    CKOLMDlgContanierBase::done(result);
}

// The check box keeps its place beside the buttons at the lower-right corner.
void CKOLMChannelDlg::resizeEvent(QResizeEvent* event)
{
    CKOLMDlgContanierBase::resizeEvent(event);
    const QPushButton* ok = FindControl<QPushButton>(*this, 1);
    const CDialogUnits units(font());
    // Places the box 7 dialog units to the left of OK and centres it vertically on OK's height.
    defaultChannels_->move(ok->x() - units.X(7) - defaultChannels_->width(),
        ok->y() + (ok->height() - defaultChannels_->height()) / 2);
}
