/*
 * Tests the free functions that fill a cube combo box from a wall and keep the current cube target
 * in step with it. FillCubeList lists the wall's cubes as row-column labels, selects the initial
 * cube and sets the target. OnCubeListSelChange and OnAllUnitsClicked are called by hand after the
 * combo or check box changes, since no signals are connected here.
 */
#include "gui/dialogs/cube/CubeListCombo.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include "CubeDialogFixture.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Collects the labels in combo order so a whole list can be compared in one check.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

class CubeListComboTest : public testing::Test {
protected:
    // Seeds a target that no test expects, so each check shows that the call under test overwrote
    // it.
    void SetUp() override { SetCurrentCubeTarget("left over"); }

    QComboBox combo;
};

} // namespace

TEST_F(CubeListComboTest, ItemsComeInTextOrderAndTheInitialCubeIsSelectedAndTargeted)
{
    FillCubeList(combo, TwoByThreeWall(), TestCubeId(1, 2));

    EXPECT_EQ(Items(combo), (QStringList{"01-01", "01-02", "01-03", "02-01", "02-02", "02-03"}));
    EXPECT_EQ(combo.currentText(), "02-03");
    EXPECT_EQ(CurrentCubeTarget(), TestCubeId(1, 2));
}

TEST_F(CubeListComboTest, AnUnknownInitialCubeSelectsRowOneColumnOne)
{
    FillCubeList(combo, TwoByThreeWall(), "KOLM_UNIT.elsewhere");

    EXPECT_EQ(combo.currentText(), "01-01");
    EXPECT_EQ(CurrentCubeTarget(), TestCubeId(0, 0));
}

TEST_F(CubeListComboTest, AWallWithoutCubesTargetsEveryCube)
{
    FillCubeList(combo, WALL_RESOURCE{}, "");

    EXPECT_EQ(combo.count(), 0);
    // The test name reads this empty target as every cube.
    EXPECT_EQ(CurrentCubeTarget(), "");
}

TEST_F(CubeListComboTest, ChoosingAnotherCubeTargetsIt)
{
    FillCubeList(combo, TwoByThreeWall(), "");
    combo.setCurrentIndex(combo.findText("02-02"));
    OnCubeListSelChange(combo);

    EXPECT_EQ(CurrentCubeTarget(), TestCubeId(1, 1));
}

TEST_F(CubeListComboTest, TheAllUnitsBoxClearsTheTargetAndUncheckingRestoresTheCube)
{
    FillCubeList(combo, TwoByThreeWall(), TestCubeId(0, 2));
    QCheckBox allUnits;

    // Checking the box clears the target and disables the combo. Unchecking re-enables it and
    // brings back the cube chosen before, TestCubeId(0, 2), which is labelled "01-03".
    allUnits.setChecked(true);
    OnAllUnitsClicked(allUnits, combo);
    EXPECT_EQ(CurrentCubeTarget(), "");
    EXPECT_FALSE(combo.isEnabled());

    allUnits.setChecked(false);
    OnAllUnitsClicked(allUnits, combo);
    EXPECT_EQ(CurrentCubeTarget(), TestCubeId(0, 2));
    EXPECT_TRUE(combo.isEnabled());
}
