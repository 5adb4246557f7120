/*
 * Builds the administrator dialog in dialog units, then shrinks it to its compact form. The size
 * after building is the full size, and the compact size ends at the separator line. Login checks
 * the typed password against the stored one and ends the dialog with a result code. Confirm
 * validates a new password, writes its hash to Config.INI and then updates the copy held in
 * memory.
 */
#include "gui/dialogs/settings/KOLMAdminLoginDlg.h"

#include "core/options/AdminPassword.h"
#include "core/options/AppEnvironment.h"
#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/ShellState.h"
#include "platform/IniFile.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Counted in Unicode code points through toUcs4, so a character outside the Basic Multilingual
// Plane counts once, not as two UTF-16 units.
constexpr int kMaxPasswordCharacters = 6;

QLineEdit* PasswordEdit(QWidget* parent, int id)
{
    auto* edit = WithControlId(new QLineEdit(parent), id);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// The new password is written as its salted hash; false when Config.INI cannot be written.
bool StoreAdminPassword(const QString& plain)
{
    CStoredPassword hashed = CStoredPassword::HashOf(CPasswordText(plain.toStdString()));
    APP_ENVIRONMENT& env = AppEnvironment();
    if (!WritePrivateProfileString("ADMIN", "LoginPwd", hashed.Text(), env.configIniPath))
        return false;
    // Updated only after the write succeeded, so the running program and Config.INI keep agreeing
    // on the password.
    env.adminPassword = std::move(hashed);
    return true;
}

} // namespace

CKOLMAdminLoginDlg::CKOLMAdminLoginDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("247");
    setWindowTitle("Administrator");
    BuildControls();
    // Login is enabled only while logged out, and Logout only while logged in.
    FindControl<QPushButton>(*this, 32994)->setEnabled(!AdminLoggedIn());
    FindControl<QPushButton>(*this, 32995)->setEnabled(AdminLoggedIn());
    // Taken after BuildControls resized the dialog, so this is the full laid-out size. right() and
    // bottom() are the line's last pixels: a line ending at x=349, y=99 gives a compact size of
    // 350 by 100.
    fullSize_ = size();
    compactSize_ = QSize(line_->geometry().right() + 1, line_->geometry().bottom() + 1);
    // Needs both sizes set first. It hides the change part and fixes the compact size.
    ShowFullHeight(false);
}

void CKOLMAdminLoginDlg::BuildControls()
{
    const CDialogUnits units(font());
    const auto place = [&units](QWidget* control, int x, int y, int width, int height) {
        control->setGeometry(units.Rect(x, y, width, height));
    };
    place(WithControlId(new QLabel("Password", this), 34001), 7, 10, 40, 8);
    place(password_ = PasswordEdit(this, 32993), 50, 8, 124, 12);
    const QString captions[] = {"Login", "Logout", "Exit", "Modify"};
    const int ids[] = {32994, 32995, 32996, 1039};
    // Four buttons 38 units wide at 42-unit steps, so they sit at x = 7, 49, 91 and 133 units.
    for (int i = 0; i < 4; ++i)
        place(NoDefaultButton(this, ids[i], captions[i]), 7 + i * 42, 28, 38, 14);
    line_ = WithControlId(new QFrame(this), 1047);
    line_->setFrameShape(QFrame::HLine);
    line_->setFrameShadow(QFrame::Sunken);
    place(line_, 7, 49, 167, 1);
    place(WithControlId(new QLabel("Old password:", this), 34002), 7, 56, 100, 8);
    place(WithControlId(new QLabel("New password:", this), 34003), 7, 70, 100, 8);
    place(WithControlId(new QLabel("Input new password again:", this), 34004), 7, 84, 100, 8);
    place(oldPassword_ = PasswordEdit(this, 1040), 108, 54, 66, 12);
    place(newPassword_ = PasswordEdit(this, 1048), 108, 68, 66, 12);
    place(newPasswordAgain_ = PasswordEdit(this, 1008), 108, 82, 66, 12);
    place(NoDefaultButton(this, 1049, "Confirm"), 124, 95, 50, 12);
    // These labels, fields and the Confirm button are what ShowFullHeight shows and hides
    // together.
    for (const int id : {34002, 34003, 34004, 1040, 1048, 1008, 1049})
        passwordChange_.push_back(FindControl<QWidget>(*this, id));
    resize(units.X(181), units.Y(108));

    connect(FindControl<QPushButton>(*this, 32994), &QPushButton::clicked, this, &CKOLMAdminLoginDlg::OnLogin);
    // Logout needs no password: it clears the login state and ends with kLoggedOut.
    connect(FindControl<QPushButton>(*this, 32995), &QPushButton::clicked, this, [this] {
        SetAdminLoggedIn(false);
        done(kLoggedOut);
    });
    connect(FindControl<QPushButton>(*this, 32996), &QPushButton::clicked, this, [this] { done(kExit); });
    connect(FindControl<QPushButton>(*this, 1039), &QPushButton::clicked, this, &CKOLMAdminLoginDlg::OnModify);
    connect(FindControl<QPushButton>(*this, 1049), &QPushButton::clicked, this, &CKOLMAdminLoginDlg::OnConfirm);
}

void CKOLMAdminLoginDlg::keyPressEvent(QKeyEvent* event)
{
    // Swallowed so that Enter neither presses a button nor accepts the dialog. Other keys, Escape
    // among them, go to QDialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void CKOLMAdminLoginDlg::reject()
{
    // Escape and closing the window also arrive here, so the dialog ends with kCancel rather than
    // QDialog's Rejected value of 0.
    done(kCancel);
}

void CKOLMAdminLoginDlg::OnLogin()
{
    if (!CheckAdminPassword(password_->text().toStdString())) {
        Refuse("Password is wrong, input again!", password_);
        return;
    }
    SetAdminLoggedIn(true);
    done(kLoggedIn);
}

void CKOLMAdminLoginDlg::OnModify()
{
    ShowFullHeight(!fullHeightShown_);
}

// The password-change part below the line is hidden while the dialog is compact, so the keyboard cannot reach it.
void CKOLMAdminLoginDlg::ShowFullHeight(bool full)
{
    fullHeightShown_ = full;
    for (QWidget* control : passwordChange_)
        control->setVisible(full);
    // setFixedSize both resizes and locks the frame, so it cannot be resized by hand in either
    // state.
    setFixedSize(full ? fullSize_ : compactSize_);
}

void CKOLMAdminLoginDlg::OnConfirm()
{
    const QString newPassword = newPassword_->text();
    // Length and emptiness are checked before the old password, so each of these messages names
    // the exact problem.
    if (newPassword.toUcs4().size() > kMaxPasswordCharacters) {
        Refuse("Password length can't be more than 6!", newPassword_);
        return;
    }
    // An empty password would leave the administration open to anyone.
    if (newPassword.isEmpty()) {
        Refuse("Password can't be empty!", newPassword_);
        return;
    }
    // Short-circuit order: the old password is checked, then the repeated entry, and only then is
    // anything written. Any of the three failing gives the same message, with the focus on the old
    // password.
    if (!CheckAdminPassword(oldPassword_->text().toStdString()) || newPassword != newPasswordAgain_->text()
        || !StoreAdminPassword(newPassword)) {
        Refuse("Modify failed!", oldPassword_);
        return;
    }
    // The dialog stays open after a change, and the fields keep their text.
    UserPrompts().ShowMessage(this, "Modified sucsessfully!");
}

void CKOLMAdminLoginDlg::Refuse(const QString& text, QLineEdit* field)
{
    UserPrompts().ShowMessage(this, text);
    field->setFocus();
}
