#pragma once

#include <QDialog>

#include <vector>

class QFrame;
class QLineEdit;

// Dialog 247, "Administrator": logs the administrator in and out and changes the administrator password in
// Config.INI. It opens compact (the login part above line 1047); "Modify" toggles the password-change part.
// Ends with 32994 after a login, 32995 after a logout, 32996 for "Exit" and 2 for Cancel; Enter does nothing.
// Qt centres it over its parent when it is shown.
class CKOLMAdminLoginDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLoggedIn = 32994;
    static constexpr int kLoggedOut = 32995;
    static constexpr int kExit = 32996;
    static constexpr int kCancel = 2;

    explicit CKOLMAdminLoginDlg(QWidget* parent = nullptr);

    bool FullHeightShown() const { return fullHeightShown_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void OnLogin();
    void OnModify();
    void ShowFullHeight(bool full);
    void OnConfirm();
    // Shows the text in a message box and puts the focus on the field concerned.
    void Refuse(const QString& text, QLineEdit* field);

    QLineEdit* password_;
    QLineEdit* oldPassword_;
    QLineEdit* newPassword_;
    QLineEdit* newPasswordAgain_;
    QFrame* line_;
    // The labels, fields and button below the line.
    std::vector<QWidget*> passwordChange_;
    QSize fullSize_;
    QSize compactSize_;
    bool fullHeightShown_ = false;
};
