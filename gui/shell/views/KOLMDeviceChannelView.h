#pragma once

#include "gui/shell/views/KOLMChannelListView.h"
#include "gui/shell/views/KOLMDeviceListView.h"

#include <QWidget>

#include <string>

class QSplitter;
class QTabWidget;

// A device list beside the selected device's "Input Ports" and, for a matrix, "Output Ports". The tables edit the
// shared device records in place; their owner saves them. A cube without input ports gets them from the cube SDK,
// asked with the wall identifier.
class CKOLMDeviceChannelView : public QWidget {
    Q_OBJECT

public:
    explicit CKOLMDeviceChannelView(const ZOLT_RESOURCE_PTR& device, QWidget* parent = nullptr);
    CKOLMDeviceChannelView(const ZOLT_RESOURCE_LIST& devices, const std::string& wallId, QWidget* parent = nullptr);
    ~CKOLMDeviceChannelView() override;

    void OnDeviceSelected(const ZOLT_RESOURCE_PTR& device);
    // Ends a cell edit in progress in either table, writing its value.
    void EndEdits();

    const ZOLT_RESOURCE_LIST& Devices() const { return devices_; }
    CKOLMDeviceListView& DeviceList() { return *deviceList_; }
    CKOLMInputChannelListView& InputList() { return *inputList_; }
    CKOLMOutputChannelListView& OutputList() { return *outputList_; }
    QTabWidget& Tabs() { return *tabs_; }
    QSplitter& Splitter() { return *splitter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSplitter* splitter_;
    CKOLMDeviceListView* deviceList_;
    QTabWidget* tabs_;
    CKOLMInputChannelListView* inputList_;
    CKOLMOutputChannelListView* outputList_;
    ZOLT_RESOURCE_LIST devices_;
    std::string wallId_;
    bool placed_ = false;
};
