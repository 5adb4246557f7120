#pragma once

#include <QString>
#include <Qt>

class QDialog;
class QWidget;

// What the window asks of the operator outside its own widgets: message boxes, status texts, sounds, file choices,
// the web browser and the keyboard's modifier state. The program installs the Qt implementation; tests a recording fake,
// so no test blocks on a modal box.
class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;

    // A modal box titled with the program's name, holding the text and an OK button only, owned by owner.
    virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
    // Says what an operator's action did without stopping the operator: in the status bar of the main window that
    // holds owner, or of the program's main window when owner is null. The line stays until the next one; a menu's
    // or a button's hint covers it only while the pointer is on it.
    virtual void ShowStatus(QWidget* owner, const QString& text) = 0;
    // A modal question with OK and Cancel; true for OK.
    virtual bool AskOkCancel(QWidget* owner, const QString& text) = 0;
    // The warning sound of a field that refuses its input.
    virtual void Beep() = 0;
    // A file chosen to open, with filters such as "PNG Files (*.png)" joined by ";;"; empty when cancelled.
    virtual QString ChooseOpenFile(QWidget* owner, const QString& filters) = 0;
    // Hands the address to the desktop's web browser.
    virtual void OpenUrl(const QString& address) = 0;
    // The Shift and Ctrl keys as they are held now.
    virtual Qt::KeyboardModifiers KeyboardModifiers() = 0;
    // Runs the window's own dialog modally and answers the id that ended it (1 OK, 2 Cancel).
    virtual int RunDialog(QDialog& dialog) = 0;
};
