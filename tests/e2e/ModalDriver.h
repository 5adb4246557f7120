#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QWidget;

// The menu's item of the command, or null.
QAction* FindCommand(const QMenu& menu, int command);

// Answers what the program opens modally while the driver lives: its dialogs (each known by its id, the
// objectName), its message boxes and its popup menus, each from inside the loop that the program runs for it, in
// the order expected. Whatever comes up without an answer waiting is recorded (a message box by its text, a dialog
// by its id) and closed, so that a scenario never hangs on it; so is a dialog that its answer left open.
class CModalDriver : public QObject {
public:
    CModalDriver();
    ~CModalDriver() override;
    CModalDriver(const CModalDriver&) = delete;
    CModalDriver& operator=(const CModalDriver&) = delete;

    // The next modal dialog must be the one with the id; the answer fills it in and ends it.
    void ExpectDialog(const QString& id, std::function<void(QDialog&)> answer);
    // The next popup menu: the command is chosen in it as with the keyboard.
    void ExpectMenuCommand(int command);
    // The next message box, answered with its OK button.
    void ExpectMessage(const QString& text);
    // The next modal widget of any kind, described as what: the answer answers it and tells whether it was the one
    // expected.
    void ExpectModal(const QString& what, std::function<bool(QWidget&)> answer);

    bool AllAnswered() const { return expected_.empty(); }
    // What came up unexpected or went wrong since the last call.
    std::vector<std::string> TakeUnexpected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct EXPECTED_MODAL {
        QString what;
        std::function<bool(QWidget&)> answer;
    };

    void Answer(QWidget& modal);
    void Close(QWidget& modal);

    std::deque<EXPECTED_MODAL> expected_;
    std::vector<std::string> unexpected_;
};

// What a modal widget shows: a message box's text, a dialog's id, "menu" for a popup menu.
QString ModalDescription(const QWidget& modal);
