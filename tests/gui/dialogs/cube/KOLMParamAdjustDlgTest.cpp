/*
 * Tests the parameter-adjustment dialog, which sends OSDMENU keys and a typed backlight level to
 * the cube chosen in combo 32874. Its tab widget 32873 holds the VIDEO, VGA and DVI/HDMI/DP pages.
 * A colour-temperature page with id 230 is built but never added as a tab. Buttons on every page,
 * the hidden one included, send their keys, while switching tabs sends nothing, and the chosen
 * cube stays targeted after the dialog closes.
 */
#include "gui/dialogs/cube/KOLMParamAdjustDlg.h"

#include "CubeDialogFixture.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

class ParamAdjustTest : public CubeDialogTest {
protected:
    // Opened on cube (1, 2), so the combo starts on "02-03". Each label adds one to the zero-based
    // row and column.
    CKOLMParamAdjustDlg dialog{TestCubeId(1, 2), TwoByThreeWall()};
};

} // namespace

TEST_F(ParamAdjustTest, EveryButtonOfTheDialogAndItsPagesSendsItsKeyToTheChosenCube)
{
    // Buttons are clicked directly, so the keys of page 230 can be reached here even though that
    // page is never shown.
    ExpectOsdKeys(dialog,
        {
            {32876, "SYSCTRL_SYSRESET"}, {32878, "BACKLIGHT_ADD"}, {32879, "BACKLIGHT_SUB"},
            // VIDEO
            {32805, "VIDEOCTRL_CONTRAST_ADD"}, {32806, "VIDEOCTRL_CONTRAST_SUB"},
            {32807, "VIDEOCTRL_LUMINANCE_ADD"}, {32808, "VIDEOCTRL_LUMINANCE_SUB"},
            {32809, "VIDEOCTRL_CHROMA_ADD"}, {32810, "VIDEOCTRL_CHROMA_SUB"},
            {32811, "VIDEOCTRL_TTONALITY_ADD"}, {32812, "VIDEOCTRL_TTONALITY_SUB"},
            {32813, "VIDEOCTRL_SHARPNESS_ADD"}, {32814, "VIDEOCTRL_SHARPNESS_SUB"},
            {32815, "VIDEOCTRL_HPOSITION_ADD"}, {32816, "VIDEOCTRL_HPOSITION_SUB"},
            {32821, "VIDEOCTRL_HSIZEPOS_ADD"}, {32822, "VIDEOCTRL_HSIZEPOS_SUB"},
            {32817, "VIDEOCTRL_VPOSITION_ADD"}, {32818, "VIDEOCTRL_VPOSITION_SUB"},
            {32825, "VIDEOCTRL_VSIZEPOS_ADD"}, {32826, "VIDEOCTRL_VSIZEPOS_SUB"},
            // VGA, whose "Color saturation" steps the contrast and whose automatic adjustments are crossed
            {32827, "RGBCTRL_LUMINANCE_ADD"}, {32828, "RGBCTRL_LUMINANCE_SUB"},
            {32829, "RGBCTRL_CONTRAST_ADD"}, {32830, "RGBCTRL_CONTRAST_SUB"},
            {32831, "RGBCTRL_HPOSITION_ADD"}, {32832, "RGBCTRL_HPOSITION_SUB"},
            {32833, "RGBCTRL_VPOSITION_ADD"}, {32834, "RGBCTRL_VPOSITION_SUB"},
            {32835, "RGBCTRL_CLOCK_ADD"}, {32836, "RGBCTRL_CLOCK_SUB"},
            {32837, "RGBCTRL_PHASE_ADD"}, {32838, "RGBCTRL_PHASE_SUB"},
            {32851, "RGBCTRL_POSAUTOADJ"}, {32852, "RGBCTRL_CLRAUTOADJ"},
            // DVI/HDMI/DP
            {32865, "RGBCTRL_LUMINANCE_ADD"}, {32866, "RGBCTRL_LUMINANCE_SUB"},
            {32867, "RGBCTRL_CONTRAST_ADD"}, {32868, "RGBCTRL_CONTRAST_SUB"},
            {32869, "RGBCTRL_HPOSITION_ADD"}, {32870, "RGBCTRL_HPOSITION_SUB"},
            {32871, "RGBCTRL_VPOSITION_ADD"}, {32872, "RGBCTRL_VPOSITION_SUB"},
            // the hidden colour-temperature page
            {32853, "COLORTEMP_ROFFSET_ADD"}, {32854, "COLORTEMP_ROFFSET_SUB"},
            {32855, "COLORTEMP_GOFFSET_ADD"}, {32856, "COLORTEMP_GOFFSET_SUB"},
            {32857, "COLORTEMP_BOFFSET_ADD"}, {32858, "COLORTEMP_BOFFSET_SUB"},
            {32859, "COLORTEMP_RGAIN_ADD"}, {32860, "COLORTEMP_RGAIN_SUB"},
            {32861, "COLORTEMP_GGAIN_ADD"}, {32862, "COLORTEMP_GGAIN_SUB"},
            {32863, "COLORTEMP_BGAIN_ADD"}, {32864, "COLORTEMP_BGAIN_SUB"},
        },
        TestCubeId(1, 2));
}

TEST_F(ParamAdjustTest, OpensOnVideoWithTheCanvasCubeAndSwitchingTabsSendsNothing)
{
    // The dialog must be shown before isVisible can report which page is visible.
    dialog.show();
    auto* pages = FindControl<QTabWidget>(dialog, 32873);

    EXPECT_EQ(dialog.windowTitle(), "Parameter Adjustment");
    EXPECT_EQ(CurrentCubeWallId(), kTestWallId);
    EXPECT_EQ(FindControl<QComboBox>(dialog, 32874)->currentText(), "02-03");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "VIDEO");
    EXPECT_EQ(pages->tabText(1), "VGA");
    EXPECT_EQ(pages->tabText(2), "DVI/HDMI/DP");
    // Page 228 is VIDEO. Page 230 is not a tab at all, so indexOf returns -1.
    EXPECT_EQ(pages->currentWidget(), FindControl<QWidget>(dialog, 228));
    EXPECT_TRUE(FindControl<QWidget>(dialog, 228)->isVisible());
    EXPECT_FALSE(FindControl<QWidget>(dialog, 230)->isVisible());
    EXPECT_EQ(pages->indexOf(FindControl<QWidget>(dialog, 230)), -1);
    // The backlight field starts at "0".
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1075)->text(), "0");

    pages->setCurrentIndex(1);
    EXPECT_TRUE(FindControl<QWidget>(dialog, 229)->isVisible());
    EXPECT_FALSE(FindControl<QWidget>(dialog, 228)->isVisible());
    // Even with the last tab current, page 230 stays hidden, because the third tab is a different
    // page.
    pages->setCurrentIndex(2);
    EXPECT_FALSE(FindControl<QWidget>(dialog, 230)->isVisible());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ParamAdjustTest, ConfirmSendsTheBacklightAsTypedAndRefusesText)
{
    dialog.show();
    // Values such as 300 and -5 are sent exactly as typed, and the only refusal here is for the
    // non-numeric text.
    for (const char* level : {"300", "-5"}) {
        Type(dialog, 1075, level);
        Click(dialog, 1076);
    }
    Type(dialog, 1075, "abc");
    Click(dialog, 1076);

    EXPECT_EQ(Sent(), (std::vector{Call(TestCubeId(1, 2), "BacklightSetting", "300"),
                          Call(TestCubeId(1, 2), "BacklightSetting", "-5")}));
    // The refused text beeps once, sends nothing and returns focus to the field.
    EXPECT_EQ(seams.prompts->beeps, 1);
    EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, 1075));
}

TEST_F(ParamAdjustTest, ExitClosesAndTheChosenCubeStaysTargeted)
{
    dialog.show();
    auto* cubes = FindControl<QComboBox>(dialog, 32874);
    cubes->setCurrentIndex(cubes->findText("01-02"));
    // Control id 1 is Exit. Closing keeps the combo's choice, so cube (0, 1), picked as "01-02",
    // stays targeted.
    Click(dialog, 1);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(CurrentCubeTarget(), TestCubeId(0, 1));
}
