#pragma once

#include "gui/shell/UserPrompts.h"

// The prompts of the program: Qt's message boxes, file dialog, desktop services and keyboard state.
class CQtUserPrompts : public IUserPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text) override;
    bool AskOkCancel(QWidget* owner, const QString& text) override;
    void Beep() override;
    QString ChooseOpenFile(QWidget* owner, const QString& filters) override;
    void OpenUrl(const QString& address) override;
    Qt::KeyboardModifiers KeyboardModifiers() override;
    int RunDialog(QDialog& dialog) override;
};
