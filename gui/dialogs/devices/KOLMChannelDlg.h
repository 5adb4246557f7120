#pragma once

#include "gui/shell/views/KOLMDlgContanier.h"
#include "gui/shell/views/KOLMDeviceChannelView.h"
#include "gui/shell/seams/KOLMEditResource.h"

#include <QPointer>

#include <string>

class QCheckBox;

// Hands the device selected in a device channel view's list back to that view.
class CKOLMDeviceSelected : public IKOLMEditResource {
public:
    explicit CKOLMDeviceSelected(CKOLMDeviceChannelView& view) : view_(&view) {}

    void EditResource(int type, const ZOLT_RESOURCE_PTR& device, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override;

private:
    QPointer<CKOLMDeviceChannelView> view_;
};

// "Edit Device Channel": the input and output ports of one device (the device dialog's matrix, whose channel
// numbers and formats can be edited) or of a wall's cubes (whose channels are fixed, and whose owner may take
// the default channel configuration instead). The edits go into the device records at once; Cancel keeps them,
// and the opener saves.
class CKOLMChannelDlg : public CKOLMDlgContanierBase {
    Q_OBJECT

public:
    explicit CKOLMChannelDlg(const ZOLT_RESOURCE_PTR& device, QWidget* parent = nullptr);
    CKOLMChannelDlg(const ZOLT_RESOURCE_LIST& devices, const std::string& wallId, QWidget* parent = nullptr);

    // Whether the operator asked for the default channel configuration.
    bool UseDefaultChannels() const { return useDefault_; }
    CKOLMDeviceChannelView& View() { return *view_; }

    // OK takes the focus first, so a cell edit in progress ends and keeps its value.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CKOLMChannelDlg(CKOLMDeviceChannelView* view, bool deviceList, QWidget* parent);
    void OnDefaultChannelsClicked();

    CKOLMDeviceChannelView* view_;
    bool useDefault_ = false;
    int checkState_ = 0;
    bool deviceList_;
    QCheckBox* defaultChannels_;
};
