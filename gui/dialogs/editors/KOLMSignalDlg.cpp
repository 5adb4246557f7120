/*
 * Builds the signal dialog and decides at construction whether it edits a stored signal or adds a
 * new one. The constructor reads the passed signal again from the resource manager. When a record
 * comes back, isNew_ turns false and the batch box is disabled; otherwise a fresh record with a
 * new signal identifier is made. BuildControls has to run before the name and type fields are
 * filled, because it creates them. The outcome is read afterwards through ReportEditResults, which
 * depends on isNew_ and on the dialog's result code.
 */
#include "gui/dialogs/editors/KOLMSignalDlg.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fetches the full stored record by the passed signal's oid instead of using the passed object. It
// answers null when no signal is passed, when the store lacks it, or when the store holds
// something that is not a SIGNAL_RESOURCE; the constructor then treats the signal as new.
std::shared_ptr<SIGNAL_RESOURCE> StoredSignal(const ZOLT_RESOURCE_PTR& signal)
{
    if (!signal)
        return nullptr;
    return std::dynamic_pointer_cast<SIGNAL_RESOURCE>(ResourceMgr().GetResource(RT_SIGNAL, signal->oid, true));
}

} // namespace

CKOLMSignalDlg::CKOLMSignalDlg(const ZOLT_RESOURCE_PTR& signal, const ZOLT_RESOURCE_PTR& group, QWidget* owner)
    : QDialog(owner), signal_(StoredSignal(signal)), group_(group)
{
    if (signal_) {
        isNew_ = false;
    } else {
        signal_ = std::make_shared<SIGNAL_RESOURCE>();
        signal_->oid = NewResourceOid(RT_SIGNAL);
    }
    // A missing group is replaced by an empty record, so GroupFieldText and the group_->oid that
    // OnSave reads can always dereference it.
    if (!group_)
        group_ = std::make_shared<ZOLT_RESOURCE>();
    setObjectName("223");
    setWindowTitle("Signal");
    BuildControls();
    name_->setText(QString::fromStdString(signal_->name));
    FillSignalTypes();
    batch_->setEnabled(isNew_);
}

void CKOLMSignalDlg::BuildControls()
{
    name_ = AddGroupAndNameRows(this, "Group", GroupFieldText(*group_, RT_SIGNAL));
    PlaceControl(WithControlId(new QLabel("Signal type", this), 34022), 7, 46, 50, 8);
    PlaceControl(signalType_ = WithControlId(new QComboBox(this), 32794), 60, 44, 140, 14);
    PlaceControl(batch_ = WithControlId(new QCheckBox("Batch add", this), 32796), 7, 64, 50, 10);
    PlaceControl(WithControlId(new QLabel("From", this), 34023), 60, 65, 20, 8);
    PlaceControl(first_ = WithControlId(new QLineEdit(this), 32797), 82, 63, 46, 12);
    PlaceControl(WithControlId(new QLabel("To", this), 34024), 134, 65, 16, 8);
    PlaceControl(last_ = WithControlId(new QLineEdit(this), 32798), 154, 63, 46, 12);
    // The From and To fields start disabled. OnBatchClicked toggles them, and SignalsToAdd uses
    // the enabled state of first_ to choose between a batch and a single signal.
    first_->setEnabled(false);
    last_->setEnabled(false);
    // The buttons sit below the batch row, clear of its number fields.
    AddDialogButtons(this, 96, 200);
    const CDialogUnits units(font());
    resize(units.X(207), units.Y(103));
    connect(batch_, &QCheckBox::clicked, this, &CKOLMSignalDlg::OnBatchClicked);
    connect(FindControl<QPushButton>(*this, 1), &QPushButton::clicked, this, &CKOLMSignalDlg::OnSave);
}

void CKOLMSignalDlg::FillSignalTypes()
{
    AddOfferedSignalTypes(*signalType_);
    // A new signal, type 0 and a type the list does not offer all start at the first entry.
    signalType_->setCurrentIndex(std::max(0, signalType_->findData(signal_->output)));
}

// The box follows the number fields, not its own check state.
void CKOLMSignalDlg::OnBatchClicked()
{
    const bool enable = !first_->isEnabled();
    first_->setEnabled(enable);
    last_->setEnabled(enable);
}

void CKOLMSignalDlg::reject()
{
    // Cancel reports what an earlier save added, as after a new signal.
    isNew_ = true;
    QDialog::reject();
}

void CKOLMSignalDlg::ReportEditResults(ZOLT_RESOURCE_LIST& results) const
{
    if (isNew_)
        results = added_;
    else if (result() == Accepted)
        results.push_back(signal_);
}
