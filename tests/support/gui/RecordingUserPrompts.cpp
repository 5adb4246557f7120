/*
 * Answers user prompts without showing anything: each call appends what it was given to a public
 * list and returns the answer the test set.
 */
#include "support/gui/RecordingUserPrompts.h"

#include <QDialog>

void CRecordingUserPrompts::ShowMessage(QWidget* owner, const QString& text)
{
    messages.push_back(text);
    // Kept in step with messages, so an owner has the same index as its text.
    messageOwners.push_back(owner);
}

void CRecordingUserPrompts::ShowStatus(QWidget*, const QString& text)
{
    statuses.push_back(text);
}

bool CRecordingUserPrompts::AskOkCancel(QWidget*, const QString& text)
{
    questions.push_back(text);
    return answerOk;
}

void CRecordingUserPrompts::Beep()
{
    ++beeps;
}

QString CRecordingUserPrompts::ChooseOpenFile(QWidget*, const QString& filters)
{
    fileFilters.push_back(filters);
    return chosenFile;
}

void CRecordingUserPrompts::OpenUrl(const QString& address)
{
    openedUrls.push_back(address);
}

Qt::KeyboardModifiers CRecordingUserPrompts::KeyboardModifiers()
{
    return modifiers;
}

int CRecordingUserPrompts::RunDialog(QDialog& dialog)
{
    // The dialog is never run; inspectDialog gets it instead, before dialogResult is returned.
    dialogs.push_back(dialog.objectName());
    if (inspectDialog)
        inspectDialog(dialog);
    return dialogResult;
}
