/*
 * Implements the picker dialog's base. The constructor makes the two buttons, Host sets the view
 * later, and the layout is redone on each resize. Every way of closing goes through done, which
 * first has the hosted list save its selection. OK and a WM_RESOURCE_PICKED event end the dialog
 * with Accepted; Cancel and reject end it with 2.
 */
#include "gui/shell/views/KOLMDlgContanier.h"

#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/ResourceViewHelpers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSizeGrip>

namespace {

constexpr int kMargin = 4;

} // namespace

CKOLMDlgContanierBase::CKOLMDlgContanierBase(int type, QWidget* parent)
    : QDialog(parent), ok_(WithControlId(new QPushButton("Save and Close", this), 1)),
      cancel_(WithControlId(new QPushButton("Cancel", this), 2))
{
    setObjectName("226");
    setWindowTitle(QString::fromStdString(GetResourceTypeText(type)));
    WithControlId(new QCheckBox(this), 1032)->hide();
    const CDialogUnits units(font());
    ok_->resize(units.X(60), units.Y(14));
    cancel_->resize(units.X(50), units.Y(14));
    resize(units.X(320), units.Y(200));
    connect(ok_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(cancel_, &QPushButton::clicked, this, &CKOLMDlgContanierBase::reject);
}

void CKOLMDlgContanierBase::Host(QWidget* view, CKOLMResourceListView* list)
{
    view_ = view;
    list_ = list;
    LayOut();
}

void CKOLMDlgContanierBase::done(int result)
{
    // list_ is null until Host runs, so a dialog closed earlier saves nothing.
    if (list_)
        list_->SaveSelectionOnClose();
    QDialog::done(result);
}

void CKOLMDlgContanierBase::reject()
{
    // Ends with 2 rather than Rejected (0), the value callers read as Cancel.
    done(2);
}

bool CKOLMDlgContanierBase::event(QEvent* event)
{
    // A picked resource closes the dialog as if OK were pressed, so the selection is saved through
    // done.
    if (event->type() == WindowMessageType(WM_RESOURCE_PICKED)) {
        done(QDialog::Accepted);
        return true;
    }
    return QDialog::event(event);
}

void CKOLMDlgContanierBase::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

// The buttons keep their distance to the lower-right corner, clear of a size grip there; the view fills the rest.
void CKOLMDlgContanierBase::LayOut()
{
    const CDialogUnits units(font());
    QSize margin(units.X(7), units.Y(7));
    // For example, a 10x10 margin beside a 16x16 grip becomes 16x16, keeping the buttons off the
    // grip.
    if (const auto* grip = findChild<QSizeGrip*>(QString(), Qt::FindDirectChildrenOnly); grip && isSizeGripEnabled())
        margin = margin.expandedTo(grip->sizeHint());
    const QPoint corner(width() - margin.width(), height() - margin.height());
    cancel_->move(corner.x() - cancel_->width(), corner.y() - cancel_->height());
    // OK sits left of Cancel with a gap of units.X(4), on the same top edge.
    ok_->move(cancel_->x() - units.X(4) - ok_->width(), cancel_->y());
    if (view_)
        view_->setGeometry(kMargin, kMargin, width() - 2 * kMargin, ok_->y() - kMargin - kMargin);
}
