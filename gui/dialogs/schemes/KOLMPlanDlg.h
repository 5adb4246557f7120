#pragma once

#include "gui/dialogs/schemes/KOLMSetDelay.h"
#include "gui/dialogs/schemes/LatestStatusLine.h"
#include "model/records/PlanRecords.h"
#include "store/tables/ZOLTResourceTable.h"

#include <QDialog>

#include <memory>

class CKOLMPlanRunner;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Dialog 240. "Edit Scheme" edits a scheme's scene and delay items and stores it; "Execute Scheme" runs its items
// in a loop on a runner thread, selecting the row of the item that runs.
class CKOLMPlanDlg : public QDialog, public CKOLMSetDelay {
    Q_OBJECT

public:
    // A scheme that cannot be read is made anew; without a group a new scheme goes to the group with no
    // identifier.
    CKOLMPlanDlg(const ZOLT_RESOURCE_PTR& scheme, const ZOLT_RESOURCE_PTR& group, bool runMode,
        QWidget* parent = nullptr);
    ~CKOLMPlanDlg() override;

    const std::shared_ptr<PLAN_RESOURCE>& Scheme() const { return scheme_; }
    bool IsNew() const { return new_; }
    QTreeWidget& List() const { return *list_; }
    // The item that a row shows.
    static PLAN_STEP* StepOf(const QTreeWidgetItem& row);

    void accept() override;
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void BuildControls();
    void LoadScheme(const ZOLT_RESOURCE_PTR& given);
    void FillList();
    QTreeWidgetItem* AddRow(PLAN_STEP& step, const QString& operation, const QString& text);
    void EnterRunMode();
    void OnAddScenes();
    void OnDelete();
    void OnRowDoubleClicked(QTreeWidgetItem* row);
    void OnExecute();
    void SelectRunningItem(int position);

    std::shared_ptr<PLAN_RESOURCE> scheme_;
    ZOLT_RESOURCE_PTR group_;
    bool new_ = true;
    const bool runMode_;
    QLineEdit* name_;
    QLineEdit* groupName_;
    QTreeWidget* list_;
    QPushButton* saveOrExecute_;
    CLatestStatusLine sceneLoads_{*this};
    std::unique_ptr<CKOLMPlanRunner> runner_;
};
