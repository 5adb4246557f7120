/*
 * Drives the admin login dialog without a modal loop: each test opens a fresh dialog, types into
 * its line edits and clicks its buttons by control id, then checks the result code, whether the
 * dialog is still visible, the shared logged-in flag and the prompts the GUI seams captured. SetUp
 * writes a hashed password into a temporary Config.INI and loads it into the app environment, so
 * each dialog checks typed text against that stored value. The logged-in flag is shell state that
 * outlives any dialog, so every test and loop turn clears it, and TearDown clears it even after a
 * failed assertion.
 */
#include "core/options/AdminPassword.h"
#include "core/options/AppEnvironment.h"
#include "gui/dialogs/settings/KOLMAdminLoginDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/ShellState.h"
#include "platform/IniFile.h"

#include "support/TempDir.h"
#include "support/gui/ScopedGuiSeams.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Config.INI holds the hash of "730582"; the dialogs are shown without a modal loop, so the test drives them.
class AdminLoginTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT stops the test when the temporary file cannot be written, since every later check
        // would then fail for an unrelated reason.
        ASSERT_TRUE(WritePrivateProfileString("ADMIN", "LoginPwd", HashPassword("730582"), ini));
        // The path is where a password change writes, as the case with a missing folder shows; the
        // loaded password is what a login is checked against.
        AppEnvironment().configIniPath = ini;
        AppEnvironment().adminPassword = ReadAdminPassword(ini);
        // Clears a login that an earlier test or loop turn may have left behind.
        SetAdminLoggedIn(false);
    }
    void TearDown() override { SetAdminLoggedIn(false); }

    // show() instead of exec() leaves no event loop blocking, so the caller can type, click and
    // then read result() and isVisible() at once; the unique_ptr deletes the dialog when the test
    // drops it.
    static std::unique_ptr<CKOLMAdminLoginDlg> Open()
    {
        auto dialog = std::make_unique<CKOLMAdminLoginDlg>();
        dialog->show();
        return dialog;
    }
    static void Type(const CKOLMAdminLoginDlg& dialog, int id, const QString& text)
    {
        FindControl<QLineEdit>(dialog, id)->setText(text);
    }
    static void Click(const CKOLMAdminLoginDlg& dialog, int id)
    {
        // A real press and release goes through Qt's event handling, so a disabled button ignores
        // the click.
        QTest::mouseClick(FindControl<QPushButton>(dialog, id), Qt::LeftButton);
    }
    // Whether a new dialog logs in with the password.
    bool LogsIn(const QString& password)
    {
        const auto dialog = Open();
        Type(*dialog, 32993, password);
        Click(*dialog, 32994);
        // Both must hold: a refused password leaves the dialog open.
        const bool loggedIn = dialog->result() == CKOLMAdminLoginDlg::kLoggedIn && !dialog->isVisible();
        // Resets the flag so the next LogsIn call, and the checks after it, start logged out.
        SetAdminLoggedIn(false);
        return loggedIn;
    }

    TempDir folder;
    // Members are initialised in declaration order, so folder exists before ini asks it for a file
    // path.
    const std::string ini = folder.File("Config.INI");
    // Captures message boxes and their owners in place of real prompts.
    CScopedGuiSeams seams;
};

} // namespace

TEST_F(AdminLoginTest, OnlyTheExactPasswordLogsIn)
{
    const struct {
        QString typed;
        bool loggedIn;
    } cases[] = {{"730582", true}, {"730583", false}, {"730582 ", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Cleared each turn so the check sees only this case's prompt.
        seams.prompts->messages.clear();
        const auto dialog = Open();
        Type(*dialog, 32993, c.typed);
        Click(*dialog, 32994);

        EXPECT_EQ(AdminLoggedIn(), c.loggedIn);
        // A login closes the dialog; a refusal keeps it open for another try.
        EXPECT_EQ(dialog->isVisible(), !c.loggedIn);
        if (c.loggedIn) {
            EXPECT_EQ(dialog->result(), CKOLMAdminLoginDlg::kLoggedIn);
            EXPECT_TRUE(seams.prompts->messages.empty());
        } else {
            EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Password is wrong, input again!"});
            // The error box is owned by the dialog that refused the password.
            EXPECT_EQ(seams.prompts->messageOwners.back(), dialog.get());
        }
        SetAdminLoggedIn(false);
    }
}

TEST_F(AdminLoginTest, OpenedWhileLoggedInOffersOnlyLogoutWhichLogsOut)
{
    SetAdminLoggedIn(true);
    const auto dialog = Open();
    // While logged in, only the button with id 32995 can be used.
    EXPECT_FALSE(FindControl<QPushButton>(*dialog, 32994)->isEnabled());
    EXPECT_TRUE(FindControl<QPushButton>(*dialog, 32995)->isEnabled());

    Click(*dialog, 32995);
    EXPECT_EQ(dialog->result(), CKOLMAdminLoginDlg::kLoggedOut);
    EXPECT_FALSE(AdminLoggedIn());

    // A fresh dialog after logout shows the reverse state, so the buttons follow the flag as it is
    // when the dialog opens.
    const auto loggedOut = Open();
    EXPECT_TRUE(FindControl<QPushButton>(*loggedOut, 32994)->isEnabled());
    EXPECT_FALSE(FindControl<QPushButton>(*loggedOut, 32995)->isEnabled());
}

TEST_F(AdminLoginTest, ExitAndEscapeCloseWithTheirCodesAndEnterDoesNothing)
{
    const auto exited = Open();
    Click(*exited, 32996);
    EXPECT_EQ(exited->result(), CKOLMAdminLoginDlg::kExit);

    const auto escaped = Open();
    QTest::keyClick(escaped.get(), Qt::Key_Escape);
    // Escape ends with kCancel, a code distinct from the kExit of button 32996.
    EXPECT_EQ(escaped->result(), CKOLMAdminLoginDlg::kCancel);
    EXPECT_FALSE(escaped->isVisible());

    const auto entered = Open();
    Type(*entered, 32993, "730582");
    // Return in the password field and Enter on button 1039 must neither log in nor close the
    // dialog.
    QTest::keyClick(FindControl<QLineEdit>(*entered, 32993), Qt::Key_Return);
    QTest::keyClick(FindControl<QPushButton>(*entered, 1039), Qt::Key_Enter);
    EXPECT_TRUE(entered->isVisible());
    EXPECT_FALSE(AdminLoggedIn());
}

TEST_F(AdminLoginTest, OpensCompactAndModifyShowsAndHidesThePasswordChange)
{
    const auto dialog = Open();
    const QSize compact = dialog->size();
    EXPECT_FALSE(dialog->FullHeightShown());
    // The compact dialog ends at or above the bottom of control 1047, while field 1040 starts
    // below it and so is out of view.
    EXPECT_LE(compact.height(), FindControl<QWidget>(*dialog, 1047)->geometry().bottom() + 1);
    EXPECT_GT(FindControl<QWidget>(*dialog, 1040)->geometry().top(), compact.height());

    Click(*dialog, 1039);
    EXPECT_TRUE(dialog->FullHeightShown());
    // Full height reaches past the bottom of button 1049.
    EXPECT_GT(dialog->size().height(), FindControl<QWidget>(*dialog, 1049)->geometry().bottom());
    const QPixmap full = dialog->grab();
    EXPECT_EQ(full.size(), dialog->size());
    // Screenshots are saved only when the variable names a folder; the two extra clicks return the
    // dialog to full height before the final toggle.
    if (const QByteArray folder = qgetenv("KORVANEL_SCREENSHOTS"); !folder.isEmpty()) {
        full.save(QString::fromUtf8(folder) + "/admin-login-full.png");
        Click(*dialog, 1039);
        dialog->grab().save(QString::fromUtf8(folder) + "/admin-login-compact.png");
        Click(*dialog, 1039);
    }

    Click(*dialog, 1039);
    EXPECT_FALSE(dialog->FullHeightShown());
    // Closing the change part restores exactly the size the dialog opened with.
    EXPECT_EQ(dialog->size(), compact);
}

TEST_F(AdminLoginTest, ConfirmChangesThePasswordOnlyWhenEverythingHolds)
{
    // A folder that does not exist, so writing Config.INI there fails.
    const std::string missingFolder = folder.File("missing/Config.INI");
    const struct {
        const char* name;
        QString oldPassword;
        QString newPassword;
        QString again;
        std::string configIni;
        QString message;
        QString loginAfter;
    } cases[] = {
        {"too long, checked first", "730583", "1234567", "1234567", ini, "Password length can't be more than 6!",
            "730582"},
        {"six characters", "730582", "123456", "123456", ini, "Modified sucsessfully!", "123456"},
        {"six typed characters of two bytes", "730582", "äöüßéè", "äöüßéè", ini, "Modified sucsessfully!",
            "äöüßéè"},
        {"repetition differs", "730582", "123456", "123457", ini, "Modify failed!", "730582"},
        {"wrong old password", "730583", "123456", "123456", ini, "Modify failed!", "730582"},
        {"empty", "730582", "", "", ini, "Password can't be empty!", "730582"},
        {"Config.INI cannot be written", "730582", "123456", "123456", missingFolder, "Modify failed!", "730582"},
    };
    // The first case has a wrong old password yet reports the length, so length is checked before
    // the old password; the two-byte case is 12 bytes in UTF-8 but 6 characters, and it passes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewrites the original hash, since an earlier case may have changed it.
        SetUp();
        // Overrides the path after SetUp, which would otherwise reset it.
        AppEnvironment().configIniPath = c.configIni;
        seams.prompts->messages.clear();
        const auto dialog = Open();
        // Opens the change part before typing into its fields.
        Click(*dialog, 1039);
        Type(*dialog, 1040, c.oldPassword);
        Type(*dialog, 1048, c.newPassword);
        Type(*dialog, 1008, c.again);
        Click(*dialog, 1049);

        EXPECT_EQ(seams.prompts->messages, std::vector<QString>{c.message});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(AdminLoggedIn());
        // A new dialog logs in with whichever password should now be stored.
        EXPECT_TRUE(LogsIn(c.loginAfter));
        if (c.loginAfter != "730582") {
            EXPECT_FALSE(LogsIn("730582"));
            // rfind with position 0 is a prefix test: the stored value must begin with the
            // argon2id marker.
            EXPECT_EQ(GetPrivateProfileString("ADMIN", "LoginPwd", "", 4096, ini).rfind("$argon2id$", 0), 0u);
        }
    }
}
