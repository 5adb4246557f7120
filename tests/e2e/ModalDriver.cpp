/*
 * Answers the modal windows the program opens during an end-to-end test. The driver's filter on
 * the whole application sees each top-level popup menu or modal dialog as it is shown, then
 * schedules Answer on a zero timer. Answer takes the oldest waiting expectation from a
 * first-in-first-out queue and runs it; each expectation is a description plus a callback that
 * reports whether the window was the one it wanted. A window with nothing waiting for it, a
 * mismatch, or a dialog left open afterwards is recorded and closed. TakeUnexpected hands the
 * records over. Expectations must be queued before the action that opens the window.
 */
#include "ModalDriver.h"

#include "gui/shell/seams/ControlIds.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// A popup menu counts whether or not it is modal; a dialog counts only when it is modal.
bool IsModal(const QWidget& widget)
{
    return qobject_cast<const QMenu*>(&widget) || (qobject_cast<const QDialog*>(&widget) && widget.isModal());
}

} // namespace

// Searches only this menu's own actions, in menu order, and returns the first one whose command id
// matches.
QAction* FindCommand(const QMenu& menu, int command)
{
    for (QAction* action : menu.actions()) {
        if (CommandId(*action) == command)
            return action;
    }
    return nullptr;
}

QString ModalDescription(const QWidget& modal)
{
    // QMessageBox is tested first because a message box is also a QDialog and would otherwise be
    // described by its object name.
    if (const auto* box = qobject_cast<const QMessageBox*>(&modal))
        return "message box \"" + box->text() + "\"";
    if (qobject_cast<const QMenu*>(&modal))
        return "menu";
    return "dialog " + modal.objectName();
}

CModalDriver::CModalDriver()
{
    // A filter on the application sees the events of every object, so the Show event of any window
    // passes through eventFilter.
    qApp->installEventFilter(this);
}

CModalDriver::~CModalDriver()
{
    qApp->removeEventFilter(this);
}

void CModalDriver::ExpectDialog(const QString& id, std::function<void(QDialog&)> answer)
{
    expected_.push_back({"dialog " + id, [id, answer = std::move(answer)](QWidget& modal) {
                             auto* dialog = qobject_cast<QDialog*>(&modal);
                             // Message boxes are refused here, so an ExpectDialog can never
                             // consume one.
                             if (!dialog || qobject_cast<QMessageBox*>(dialog) || dialog->objectName() != id)
                                 return false;
                             answer(*dialog);
                             return true;
                         }});
}

void CModalDriver::ExpectMenuCommand(int command)
{
    expected_.push_back({"menu command " + QString::number(command), [command](QWidget& modal) {
                             auto* menu = qobject_cast<QMenu*>(&modal);
                             QAction* action = menu ? FindCommand(*menu, command) : nullptr;
                             if (!action)
                                 return false;
                             // Pressing Return on the active action triggers it the way the
                             // keyboard would.
                             menu->setActiveAction(action);
                             QTest::keyClick(menu, Qt::Key_Return);
                             return true;
                         }});
}

void CModalDriver::ExpectMessage(const QString& text)
{
    expected_.push_back({"message box \"" + text + "\"", [text](QWidget& modal) {
                             auto* box = qobject_cast<QMessageBox*>(&modal);
                             if (!box || box->text() != text)
                                 return false;
                             box->button(QMessageBox::Ok)->click();
                             return true;
                         }});
}

void CModalDriver::ExpectModal(const QString& what, std::function<bool(QWidget&)> answer)
{
    expected_.push_back({what, std::move(answer)});
}

std::vector<std::string> CModalDriver::TakeUnexpected()
{
    // Returns the records and leaves the list empty, so each call reports only what happened since
    // the previous call.
    return std::exchange(unexpected_, {});
}

bool CModalDriver::eventFilter(QObject* watched, QEvent* event)
{
    // Only top-level windows count; child widgets shown inside a dialog also send Show events and
    // are ignored.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && IsModal(*widget)) {
            // Answered once the modal's own loop runs.
            QTimer::singleShot(0, widget, [this, widget] { Answer(*widget); });
        }
    }
    // Returning false lets the Show event reach the widget.
    return false;
}

void CModalDriver::Answer(QWidget& modal)
{
    // The window may already be gone by the time the timer fires; in that case no expectation is
    // used up.
    if (!modal.isVisible())
        return;
    const QString description = ModalDescription(modal);
    if (expected_.empty()) {
        unexpected_.push_back(description.toStdString());
        Close(modal);
        return;
    }
    // The expectation is consumed even when it does not match, so the next window is checked
    // against the next expectation.
    EXPECTED_MODAL next = std::move(expected_.front());
    expected_.pop_front();
    // The answer may destroy the widget; the guard becomes null in that case, and Close is then
    // skipped.
    QPointer<QWidget> guard(&modal);
    if (!next.answer(modal)) {
        unexpected_.push_back((description + " where " + next.what + " was expected").toStdString());
        if (guard)
            Close(*guard);
        return;
    }
    // Menus are exempt from the stayed-open check; only a dialog left visible by its answer is
    // recorded.
    if (guard && guard->isVisible() && !qobject_cast<QMenu*>(guard.data())) {
        unexpected_.push_back((description + " stayed open after its answer").toStdString());
        Close(*guard);
    }
}

void CModalDriver::Close(QWidget& modal)
{
    // reject ends a dialog's exec loop with the Rejected result; a widget that is not a dialog is
    // only closed.
    if (auto* dialog = qobject_cast<QDialog*>(&modal))
        dialog->reject();
    else
        modal.close();
}
