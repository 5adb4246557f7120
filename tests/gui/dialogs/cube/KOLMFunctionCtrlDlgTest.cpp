/*
 * Tests the function-control dialog, whose radio buttons and factory-reset button each send an
 * OSDMENU key to the chosen cube. The radio buttons form six groups that do not exclude one
 * another, and all of them start unchecked. Choosing another cube in combo 1013 clears every radio
 * button and sends later keys to that cube.
 */
#include "gui/dialogs/cube/KOLMFunctionCtrlDlg.h"

#include "CubeDialogFixture.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

class FunctionCtrlTest : public CubeDialogTest {
protected:
    // Gathers the checked radio buttons across the whole dialog, whatever group they belong to.
    std::vector<QRadioButton*> CheckedRadioButtons() const
    {
        std::vector<QRadioButton*> checked;
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            if (radio->isChecked())
                checked.push_back(radio);
        }
        return checked;
    }

    CKOLMFunctionCtrlDlg dialog{TestCubeId(0, 1), TwoByThreeWall()};
};

} // namespace

TEST_F(FunctionCtrlTest, EveryRadioButtonAndFactoryModeSendItsKeyAndTheGroupsStayIndependent)
{
    // No radio button starts checked.
    EXPECT_TRUE(CheckedRadioButtons().empty());
    ExpectOsdKeys(dialog,
        {
            {32880, "SYSSETTING_FANAUTOCTRL"}, {32881, "SYSSETTING_FANTURNON"}, {32882, "SYSSETTING_FANTURNOFF"},
            {32891, "SYSSETTING_POWERIMAGESWITCHON"}, {32892, "SYSSETTING_POWERIMAGESWITCHOFF"},
            {32887, "SYSSETTING_BLUESCREENWITHNOSIGNAL"}, {32888, "SYSSETTING_BLACKSCREENWITHNOSIGNAL"},
            {32885, "SYSSETTING_TI0MODE"}, {32886, "SYSSETTING_TI1MODE"},
            {32889, "SYSSETTING_EIGHTDIGITSCREEN"}, {32890, "SYSSETTING_TENDIGITSCREEN"},
            {32901, "SYSCTRL_SWVERSION"}, {32902, "SYSCTRL_SWUPDATE"},
            {33000, "SYSCTRL_FACTORYRESET"},
        },
        TestCubeId(0, 1));
    // The last button of each of the six groups is still selected.
    EXPECT_EQ(CheckedRadioButtons().size(), 6u);
    EXPECT_EQ(CurrentCubeWallId(), kTestWallId);
}

TEST_F(FunctionCtrlTest, FanOffClickedTwiceSendsTwice)
{
    // Clicking an already checked radio button still sends its key, so the same setting can be
    // sent again.
    Click(dialog, 32882);
    Click(dialog, 32882);

    const RECORDED_CUBE_CALL fanOff = Call(TestCubeId(0, 1), "OSDMENU", "SYSSETTING_FANTURNOFF");
    EXPECT_EQ(Sent(), (std::vector{fanOff, fanOff}));
}

TEST_F(FunctionCtrlTest, ChoosingAnotherCubeClearsEveryRadioButtonAndTargetsIt)
{
    Click(dialog, 32881);
    Click(dialog, 32886);
    // Changing the index is enough, because the dialog reacts to the change itself, unlike the
    // bare combo functions tested with OnCubeListSelChange.
    auto* cubes = FindControl<QComboBox>(dialog, 1013);
    cubes->setCurrentIndex(cubes->findText("02-03"));

    EXPECT_TRUE(CheckedRadioButtons().empty());
    EXPECT_EQ(CurrentCubeTarget(), TestCubeId(1, 2));
    // The next key goes to the newly chosen cube (1, 2), which is labelled "02-03".
    Click(dialog, 32889);
    EXPECT_EQ(Sent().back(), Call(TestCubeId(1, 2), "OSDMENU", "SYSSETTING_EIGHTDIGITSCREEN"));
}
