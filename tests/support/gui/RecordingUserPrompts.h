#pragma once

#include "gui/shell/seams/UserPrompts.h"

#include <QWidget>

#include <functional>
#include <vector>

// Prompts that keep what they were asked and answer what the test set, without opening anything.
class CRecordingUserPrompts : public IUserPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text) override;
    void ShowStatus(QWidget* owner, const QString& text) override;
    bool AskOkCancel(QWidget* owner, const QString& text) override;
    void Beep() override;
    QString ChooseOpenFile(QWidget* owner, const QString& filters) override;
    void OpenUrl(const QString& address) override;
    Qt::KeyboardModifiers KeyboardModifiers() override;
    int RunDialog(QDialog& dialog) override;

    // Message boxes shown, with their owners.
    std::vector<QString> messages;
    std::vector<QWidget*> messageOwners;
    // Status texts shown, in order.
    std::vector<QString> statuses;
    std::vector<QString> questions;
    bool answerOk = true;
    int beeps = 0;
    std::vector<QString> fileFilters;
    QString chosenFile;
    std::vector<QString> openedUrls;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // The object names of the dialogs run; each is shown to inspect, when set, and answers dialogResult.
    std::vector<QString> dialogs;
    std::function<void(QDialog&)> inspectDialog;
    int dialogResult = 2;
};
