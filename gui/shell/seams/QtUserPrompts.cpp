#include "gui/shell/seams/QtUserPrompts.h"

#include "gui/shell/seams/ShellState.h"

#include <QApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMainWindow>
#include <QStatusTipEvent>
#include <QUrl>

#include <algorithm>

namespace {

QMessageBox::StandardButton RunBox(
    QWidget* owner, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    return static_cast<QMessageBox::StandardButton>(MakeMessageBox(owner, icon, text, buttons)->exec());
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(
    QWidget* owner, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    return std::make_unique<QMessageBox>(icon, QString::fromStdString(ProgramName()), text, buttons, owner);
}

void CQtUserPrompts::ShowMessage(QWidget* owner, const QString& text)
{
    RunBox(owner, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void CQtUserPrompts::ShowStatus(QWidget* owner, const QString& text)
{
    QWidget* target = owner;
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (!target) {
        const auto main = std::ranges::find_if(windows, [](QWidget* window) { return qobject_cast<QMainWindow*>(window); });
        target = main == windows.end() ? nullptr : *main;
    }
    // A status tip goes up from the owner to its main window, which shows it in its status bar.
    QStatusTipEvent tip(text);
    if (target)
        QApplication::sendEvent(target, &tip);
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
