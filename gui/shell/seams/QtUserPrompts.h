#pragma once

#include "gui/shell/seams/UserPrompts.h"

#include <QMessageBox>

#include <memory>

// The prompts of the program: Qt's message boxes, status tips, file dialog, desktop services and keyboard state.
class CQtUserPrompts : public IUserPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text) override;
    void ShowStatus(QWidget* owner, const QString& text) override;
    bool AskOkCancel(QWidget* owner, const QString& text) override;
    void Beep() override;
    QString ChooseOpenFile(QWidget* owner, const QString& filters) override;
    void OpenUrl(const QString& address) override;
    Qt::KeyboardModifiers KeyboardModifiers() override;
    int RunDialog(QDialog& dialog) override;
};

// The box that the message and the question run: titled with the program's name, whatever the title now is.
std::unique_ptr<QMessageBox> MakeMessageBox(
    QWidget* owner, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons);
