/*
 * Sets up and closes the scheme dialog. Construction builds the grid, sets up the delay controls
 * inherited from CKOLMSetDelay, and rereads the scheme from the resource manager or makes a new
 * one. It then fills one row per shown scene or delay item, each row holding the address of its
 * item. In edit mode the OK button stores the scheme; in run mode it toggles a runner thread. Both
 * reject and destruction reset the runner before the dialog goes away.
 */
#include "gui/dialogs/schemes/KOLMPlanDlg.h"

#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/dialogs/parts/StoreResource.h"
#include "gui/dialogs/schemes/KOLMPlanRunner.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

CKOLMPlanDlg::CKOLMPlanDlg(
    const ZOLT_RESOURCE_PTR& scheme, const ZOLT_RESOURCE_PTR& group, bool runMode, QWidget* parent)
    : QDialog(parent), CKOLMSetDelay(kFirstDelay), group_(group ? group : std::make_shared<ZOLT_RESOURCE>()),
      runMode_(runMode)
{
    setObjectName("240");
    setWindowTitle("Edit Scheme");
    // BuildControls creates the delay controls that InitDelayControls then sets up, and LoadScheme
    // must set scheme_ before its name is read and the list filled.
    BuildControls();
    InitDelayControls();
    LoadScheme(scheme);
    groupName_->setText(QString::fromStdString(group_->name));
    name_->setText(QString::fromStdString(scheme_->name));
    FillList();
    // Run mode is entered after the list is filled, so that the first row exists to be selected.
    if (runMode_)
        EnterRunMode();
}

CKOLMPlanDlg::~CKOLMPlanDlg()
{
    // The runner posts to this dialog: it ends before the dialog does.
    runner_.reset();
}

void CKOLMPlanDlg::BuildControls()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Name", this), 0, 0);
    // The name and group fields use ids 32793 and 32790, the same ids AddGroupAndNameRows gives
    // the other resource dialogs' fields.
    grid->addWidget(name_ = WithControlId(new QLineEdit(this), 32793), 0, 1, 1, 5);
    grid->addWidget(new QLabel("Group", this), 1, 0);
    grid->addWidget(groupName_ = WithControlId(new QLineEdit(this), 32790), 1, 1, 1, 5);
    groupName_->setReadOnly(true);

    auto* box = new QGroupBox("Scene List", this);
    auto* boxLayout = new QVBoxLayout(box);
    list_ = WithControlId(new QTreeWidget(box), 32800);
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({"SN", "Operation", "Scene/Delay"});
    list_->setColumnWidth(0, 100);
    list_->setColumnWidth(1, 120);
    list_->header()->setStretchLastSection(true);
    boxLayout->addWidget(list_);
    grid->addWidget(box, 2, 0, 1, 6);

    // The delay edit and unit box must exist before DelayEdit and UnitCombo hand them to the grid.
    CreateDelayControls(this);
    grid->addWidget(WithControlId(new QLabel("Delay", this), 32884), 3, 0);
    grid->addWidget(DelayEdit(), 3, 1);
    grid->addWidget(UnitCombo(), 3, 2);
    // Ids 1000, 1002 and 2 are looked up again by FindControl, for connecting here and for hiding
    // or renaming in run mode, so they must stay unique within the dialog.
    grid->addWidget(NoDefaultButton(this, 1000, "Scene"), 3, 4);
    grid->addWidget(NoDefaultButton(this, 1002, "Delete"), 3, 5);
    grid->addWidget(saveOrExecute_ = NoDefaultButton(this, 1, "Save"), 4, 4);
    grid->addWidget(NoDefaultButton(this, 2, "Cancel"), 4, 5);
    grid->setColumnStretch(3, 1);
    resize(560, 420);

    connect(FindControl<QPushButton>(*this, 1000), &QPushButton::clicked, this, &CKOLMPlanDlg::OnAddScenes);
    connect(FindControl<QPushButton>(*this, 1002), &QPushButton::clicked, this, &CKOLMPlanDlg::OnDelete);
    // The first button goes through accept, which saves in edit mode and runs in run mode; Cancel
    // goes through the overridden reject.
    connect(saveOrExecute_, &QPushButton::clicked, this, &CKOLMPlanDlg::accept);
    connect(FindControl<QPushButton>(*this, 2), &QPushButton::clicked, this, &CKOLMPlanDlg::reject);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &CKOLMPlanDlg::OnRowDoubleClicked);
}

void CKOLMPlanDlg::LoadScheme(const ZOLT_RESOURCE_PTR& given)
{
    // Even a full given scheme is reread by its identifier, and the dialog edits what GetResource
    // returns. A null given scheme or a failed read makes the scheme new.
    if (given)
        scheme_ = std::dynamic_pointer_cast<PLAN_RESOURCE>(ResourceMgr().GetResource(RT_SCHEME, given->oid, true));
    new_ = scheme_ == nullptr;
    if (!new_)
        return;
    scheme_ = std::make_shared<PLAN_RESOURCE>();
    // A new scheme gets its identifier now, and that identifier is the one stored on save.
    scheme_->oid = NewResourceOid(RT_SCHEME);
    scheme_->type = RT_SCHEME;
}

void CKOLMPlanDlg::FillList()
{
    // Only delay and apply-mode items get rows. An apply-mode item whose scene cannot be read, or
    // an item with any other action, stays in the sequence without a row. Row numbers and
    // positions in the sequence can therefore differ.
    for (PLAN_STEP& step : scheme_->sequence) {
        if (step.action == PLAN_ACTION_DELAY) {
            // milliseconds is kept as int and read back as uint32_t, so a stored pattern above
            // 0x7FFFFFFF shows as its unsigned delay.
            AddRow(step, "Delay", FormatDelay(static_cast<uint32_t>(step.milliseconds)));
        } else if (step.action == PLAN_ACTION_APPLY_MODE) {
            if (const ZOLT_RESOURCE_PTR scene = ResourceMgr().GetResource(RT_SCENE, step.id, false))
                AddRow(step, "Scene", QString::fromStdString(scene->name));
        }
    }
}

QTreeWidgetItem* CKOLMPlanDlg::AddRow(PLAN_STEP& step, const QString& operation, const QString& text)
{
    // The SN column is the row count plus one at the moment of adding: the fourth row shows 4.
    auto* row = new QTreeWidgetItem(list_, {QString::number(list_->topLevelItemCount() + 1), operation, text});
    // The scheme's items sit in a std::list, so the address stays valid until the item is removed.
    row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&step)));
    return row;
}

PLAN_STEP* CKOLMPlanDlg::StepOf(const QTreeWidgetItem& row)
{
    // Reads back the address that AddRow stored; a row without that data gives a null step.
    return reinterpret_cast<PLAN_STEP*>(row.data(0, Qt::UserRole).value<quintptr>());
}

void CKOLMPlanDlg::EnterRunMode()
{
    setWindowTitle("Execute Scheme");
    name_->setEnabled(false);
    // Scene, Delete, the delay label, the delay edit and the unit box are hidden, and the name is
    // disabled; the group field is already read-only.
    for (const int id : {1000, 1002})
        FindControl<QPushButton>(*this, id)->hide();
    FindControl<QLabel>(*this, 32884)->hide();
    DelayEdit()->hide();
    UnitCombo()->hide();
    saveOrExecute_->setText("Execute");
    FindControl<QPushButton>(*this, 2)->setText("Exit");
    list_->setFocus();
    // An empty scheme leaves no row selected.
    if (QTreeWidgetItem* first = list_->topLevelItem(0))
        first->setSelected(true);
}

void CKOLMPlanDlg::accept()
{
    // In run mode the OK button never closes the dialog; it only toggles execution.
    if (runMode_) {
        OnExecute();
        return;
    }
    const QString name = name_->text();
    // An empty name keeps the dialog open, and the focus stays where it is.
    if (name.isEmpty()) {
        UserPrompts().ShowMessage(this, "Name can't be empty!");
        return;
    }
    scheme_->name = name.toStdString();
    scheme_->type = RT_SCHEME;
    const RESULT_STATUS status = StoreEditedResource(scheme_, new_, group_->oid);
    if (status.Failed()) {
        UserPrompts().ShowMessage(this, "Save scheme failed!");
        return;
    }
    // The dialog closes only after a successful store, so a failed save leaves it open for another
    // try.
    done(Accepted);
}

void CKOLMPlanDlg::reject()
{
    // Resetting the runner stops and joins its thread before the dialog closes, and IsNew answers
    // true after a cancel, whatever was loaded.
    runner_.reset();
    new_ = true;
    done(Rejected);
}
