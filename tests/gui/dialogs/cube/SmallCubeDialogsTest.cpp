/*
 * Tests three small cube dialogs: the remote-key pad, the signal-origin dialog and the
 * address-setting dialog. The remote-key pad sends every key to all cubes through an empty target.
 * The signal-origin dialog reads and writes its value under LOOP/Origin in the configuration INI,
 * which its tests point at a temporary file. The address dialog sends a machine code and address
 * pair to the cube it was opened on. It refuses out-of-range values with a beep and puts focus on
 * the bad field.
 */
#include "core/options/AppEnvironment.h"
#include "gui/dialogs/cube/KOLMAddrSettingDlg.h"
#include "gui/dialogs/cube/KOLMClockCtrlDlg.h"
#include "gui/dialogs/cube/KOLMVirtualKeyDlg.h"
#include "platform/IniFile.h"

#include "support/TempDir.h"

#include "CubeDialogFixture.h"

#include <QPushButton>

namespace {

using RemoteKeysTest = CubeDialogTest;

class SignalOriginTest : public CubeDialogTest {
protected:
    // Points the application at the temporary INI, so reading and storing the origin use only that
    // file.
    void SetUp() override { AppEnvironment().configIniPath = ini; }
    // Returns "none" when the key is missing, so a missing origin can be told apart from a stored
    // value.
    std::string StoredOrigin() const { return GetPrivateProfileString("LOOP", "Origin", "none", 16, ini); }

    TempDir folder;
    // folder is declared above this member, so it is constructed first and its File can be called
    // here.
    const std::string ini = folder.File("Config.INI");
};

using AddressSettingTest = CubeDialogTest;

} // namespace

TEST_F(RemoteKeysTest, EveryKeyGoesToAllCubesAndMuteAndVolumeStayDisabled)
{
    CKOLMVirtualKeyDlg dialog(TwoByThreeWall());
    dialog.show();
    // Ids 1076 to 1078 are the mute and volume keys, which must stay disabled.
    EXPECT_EQ(dialog.windowTitle(), "Telecontroller");
    for (const int id : {1076, 1077, 1078})
        EXPECT_FALSE(FindControl<QPushButton>(dialog, id)->isEnabled()) << id;

    ExpectOsdKeys(dialog,
        {
            {32947, "VIRTUALKEY_MENU"}, {32948, "VIRTUALKEY_SOURCE"}, {32949, "VIRTUALKEY_UP"},
            {32950, "VIRTUALKEY_DOWN"}, {32951, "VIRTUALKEY_LEFT"}, {32952, "VIRTUALKEY_RIGHT"},
            {32953, "VIRTUALKEY_SELECT"}, {32955, "VIRTUALKEY_EXIT"}, {1079, "VIRTUALKEY_PREVIOUSPAGE"},
            {1080, "VIRTUALKEY_NEXTPAGE"}, {1081, "VIRTUALKEY_LAST"}, {1082, "VIRTUALKEY_NEXT"},
            {1083, "VIRTUALKEY_PAUSE"}, {1084, "VIRTUALKEY_PLAY"}, {1085, "VIRTUALKEY_STOP"},
        },
        "");
    // The disabled keys send nothing when clicked.
    for (const int id : {1076, 1077, 1078})
        Click(dialog, id);
    // Fifteen calls, one per listed key; the three disabled buttons added none.
    EXPECT_EQ(Sent().size(), 15u);
}

TEST_F(SignalOriginTest, ShowsTheStoredOriginOrOne)
{
    // With no stored origin the dialog shows 1. Leading digits are kept, so "7abc" shows 7, and
    // text with no leading digit shows 0.
    const struct {
        std::optional<std::string> stored;
        QString shown;
    } cases[] = {{std::nullopt, "1"}, {"12", "12"}, {"7abc", "7"}, {"abc", "0"}};
    for (const auto& sample : cases) {
        WritePrivateProfileString("LOOP", "Origin", sample.stored, ini);
        CKOLMClockCtrlDlg dialog(TwoByThreeWall());
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 1075)->text(), sample.shown) << sample.stored.value_or("none");
        EXPECT_EQ(CurrentCubeWallId(), kTestWallId);
        // The origin dialog targets every cube through the empty target.
        EXPECT_EQ(CurrentCubeTarget(), "");
    }
}

TEST_F(SignalOriginTest, ConfirmSendsAndStoresAnOriginFrom1To255Only)
{
    CKOLMClockCtrlDlg dialog(TwoByThreeWall());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Original Select");
    Type(dialog, 1075, "12");
    Click(dialog, 32929);
    EXPECT_EQ(Sent(), (std::vector{Call("", "SignalOrigin", "12")}));
    EXPECT_EQ(StoredOrigin(), "12");

    // Each value here is refused with its own beep. 300, 0 and -1 fall outside 1 to 255, and "x"
    // is not a number. That gives four beeps, while one call stays sent and the stored origin
    // stays 12.
    for (const char* refused : {"300", "0", "-1", "x"}) {
        Type(dialog, 1075, refused);
        Click(dialog, 32929);
    }
    EXPECT_EQ(seams.prompts->beeps, 4);
    EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, 1075));
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(StoredOrigin(), "12");
}

TEST_F(AddressSettingTest, SetsTheAddressOfTheCanvasCubeOnlyWithBothCodesInRange)
{
    CKOLMAddrSettingDlg dialog(TestCubeId(1, 1), TwoByThreeWall());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Address Setting");
    // Clicking Set before typing sends "1-1", so both fields start at 1.
    Click(dialog, 32907);
    Type(dialog, 32904, "65535");
    Type(dialog, 32905, "15");
    Click(dialog, 32907);
    EXPECT_EQ(Sent(), (std::vector{Call(TestCubeId(1, 1), "AddressCode", "1-1"),
                          Call(TestCubeId(1, 1), "AddressCode", "65535-15")}));

    // 70000 and 0 fail the machine code and put focus on field 32904. 16 and an empty address fail
    // field 32905. 65535 and 15 were accepted above.
    const struct {
        QString machine, address;
        int focused;
    } refused[] = {{"70000", "2", 32904}, {"0", "2", 32904}, {"5", "16", 32905}, {"5", "", 32905}};
    for (const auto& sample : refused) {
        Type(dialog, 32904, sample.machine);
        Type(dialog, 32905, sample.address);
        Click(dialog, 32907);
        EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, sample.focused)) << sample.machine.toStdString();
    }
    EXPECT_EQ(seams.prompts->beeps, 4);
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(AddressSettingTest, TheGetButtonsAskTheCanvasCubeOrEveryCube)
{
    {
        CKOLMAddrSettingDlg dialog(TestCubeId(0, 2), TwoByThreeWall());
        ExpectOsdKeys(dialog, {{32908, "SYSSETTING_GETMACHINECODE"}, {32903, "SYSSETTING_GETROWANDCOLADDR"}},
            TestCubeId(0, 2));
    }
    // With no canvas cube, the GET buttons target every cube through the empty id.
    CKOLMAddrSettingDlg dialog("", TwoByThreeWall());
    Click(dialog, 32908);
    EXPECT_EQ(Sent().back(), Call("", "OSDMENU", "SYSSETTING_GETMACHINECODE"));
}
