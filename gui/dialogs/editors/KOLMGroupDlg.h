#pragma once

#include "model/records/ResourceRecords.h"

#include <QDialog>

#include <memory>

class QLineEdit;

// Dialog 222: creates a resource group under a parent group, or renames one. It saves through the resource
// manager, whose messages then update the views; a failed save keeps the dialog and the typed name. Ends with 1
// after a save, 2 otherwise.
class CKOLMGroupDlg : public QDialog {
    Q_OBJECT

public:
    // A new group for members of the type; a missing parent stands for "no group".
    CKOLMGroupDlg(const ZOLT_RESOURCE_PTR& parent, int memberType, QWidget* owner = nullptr);
    // The group to rename; without one, a new group.
    CKOLMGroupDlg(const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_PTR& parent, int memberType,
        QWidget* owner = nullptr);

    const std::shared_ptr<GROUP_RESOURCE>& EditedGroup() const { return group_; }

private:
    void BuildControls();
    void OnSave();

    std::shared_ptr<GROUP_RESOURCE> parent_;
    std::shared_ptr<GROUP_RESOURCE> group_;
    int memberType_;
    bool isNew_;
    QLineEdit* name_ = nullptr;
};
