/*
 * Implements the operator prompts with Qt. Message and question boxes are built by MakeMessageBox
 * and run modally through RunBox. Status lines go to a top-level window as a CStatusLineEvent. The
 * other methods forward straight to Qt's file dialog, desktop services, keyboard query and
 * QDialog::exec.
 */
#include "gui/shell/seams/QtUserPrompts.h"

#include "gui/shell/seams/ShellState.h"
#include "gui/shell/seams/StatusLineEvent.h"

#include <QApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMainWindow>
#include <QUrl>

#include <algorithm>

namespace {

QMessageBox::StandardButton RunBox(
    QWidget* owner, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    // exec's int is cast back to the button pressed. The box is destroyed when the temporary
    // unique_ptr dies at the end of this statement.
    return static_cast<QMessageBox::StandardButton>(MakeMessageBox(owner, icon, text, buttons)->exec());
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(
    QWidget* owner, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    // The title is the fixed program name, not the changeable AppTitle.
    return std::make_unique<QMessageBox>(icon, QString::fromStdString(ProgramName()), text, buttons, owner);
}

void CQtUserPrompts::ShowMessage(QWidget* owner, const QString& text)
{
    RunBox(owner, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void CQtUserPrompts::ShowStatus(QWidget* owner, const QString& text)
{
    // window() climbs from the owner to its top-level window.
    QWidget* target = owner ? owner->window() : nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (!target) {
        // Without an owner, the first QMainWindow among the top-level widgets, in the order Qt
        // lists them, gets the line.
        const auto main = std::ranges::find_if(windows, [](QWidget* window) { return qobject_cast<QMainWindow*>(window); });
        target = main == windows.end() ? nullptr : *main;
    }
    // Not a status tip: the window keeps this line when a menu's or a button's tip passes.
    CStatusLineEvent line(text);
    if (target)
        QApplication::sendEvent(target, &line);
}

bool CQtUserPrompts::AskOkCancel(QWidget* owner, const QString& text)
{
    return RunBox(owner, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void CQtUserPrompts::Beep()
{
    QApplication::beep();
}

QString CQtUserPrompts::ChooseOpenFile(QWidget* owner, const QString& filters)
{
    return QFileDialog::getOpenFileName(owner, QString(), QString(), filters);
}

void CQtUserPrompts::OpenUrl(const QString& address)
{
    // fromUserInput accepts text without a scheme and guesses one.
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

Qt::KeyboardModifiers CQtUserPrompts::KeyboardModifiers()
{
    return QGuiApplication::queryKeyboardModifiers();
}

int CQtUserPrompts::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}
