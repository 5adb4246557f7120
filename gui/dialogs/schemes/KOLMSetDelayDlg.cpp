/*
 * Lays out the delay dialog in dialog units around the shared delay controls. On OK the dialog
 * closes only when GetDelay accepts the entered value, which is stored in delay_ so that Delay()
 * reports it afterwards.
 */
#include "gui/dialogs/schemes/KOLMSetDelayDlg.h"

#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CKOLMSetDelayDlg::CKOLMSetDelayDlg(uint32_t delay, QWidget* parent) : QDialog(parent), CKOLMSetDelay(delay)
{
    setObjectName("241");
    setWindowTitle("Delay Time");
    const CDialogUnits units(font());
    auto* label = new QLabel("Delay time:", this);
    label->setGeometry(units.Rect(7, 9, 44, 8));
    CreateDelayControls(this);
    DelayEdit()->setGeometry(units.Rect(52, 7, 50, 12));
    PlaceDropList(*UnitCombo(), units, 106, 7, 48, 60);
    auto* ok = WithControlId(new QPushButton("OK", this), 1);
    auto* cancel = WithControlId(new QPushButton("Cancel", this), 2);
    ok->setGeometry(units.Rect(50, 28, 50, 14));
    cancel->setGeometry(units.Rect(104, 28, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CKOLMSetDelayDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CKOLMSetDelayDlg::reject);
    setFixedSize(units.X(161), units.Y(49));
    // Runs after the controls exist, so it can fill the unit combo and record what is shown.
    // GetDelay uses that record to tell an untouched delay from an edited one.
    InitDelayControls();
}

void CKOLMSetDelayDlg::accept()
{
    const std::optional<uint32_t> delay = GetDelay();
    // GetDelay has already beeped and moved the focus to the value, and the dialog stays open.
    if (!delay)
        return;
    delay_ = *delay;
    done(Accepted);
}
