#pragma once

#include "gui/shell/seams/KOLMEditResource.h"

#include <QTableWidget>

#include <memory>
#include <vector>

// The devices whose channels a device channel view edits, one row each; selecting a row hands its device to the
// selection handler.
class CKOLMDeviceListView : public QTableWidget {
    Q_OBJECT

public:
    explicit CKOLMDeviceListView(QWidget* parent = nullptr);

    // Shows the devices and selects the first, which the handler (owned from now on) hears of.
    void SetDevices(const ZOLT_RESOURCE_LIST& devices, std::unique_ptr<IKOLMEditResource> handler);

private:
    void OnSelectionChanged(const QItemSelection& selected);

    std::vector<ZOLT_RESOURCE_PTR> devices_;
    std::unique_ptr<IKOLMEditResource> handler_;
};
