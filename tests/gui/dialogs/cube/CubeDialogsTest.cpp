/*
 * Checks that each cube command builds its dialog for the given wall and records the wall and
 * target the dialog will address.
 */
#include "gui/dialogs/cube/CubeDialogs.h"

#include "CubeDialogFixture.h"

using CubeDialogsTest = CubeDialogTest;

TEST_F(CubeDialogsTest, EachCubeCommandOpensItsDialogForTheWall)
{
    const struct {
        int command;
        int dialog;
        std::string target;
    } cases[] = {
        {32981, 232, TestCubeId(1, 0)}, {32982, 233, TestCubeId(1, 0)}, {32983, 236, TestCubeId(1, 0)},
        {32984, 227, TestCubeId(1, 0)}, {32985, 237, ""}, {32986, 239, TestCubeId(1, 0)}, {32988, 234, ""},
        {32990, 246, TestCubeId(1, 0)},
    };
    for (const auto& sample : cases) {
        // Resetting the leftover address each round makes every case prove its own wall and
        // target, not a previous round's.
        LeaveEarlierAddress();
        const std::unique_ptr<QDialog> dialog = CreateCubeDialog(sample.command, nullptr, TwoByThreeWall(), TestCubeId(1, 0));
        ASSERT_NE(dialog, nullptr) << sample.command;
        EXPECT_EQ(dialog->objectName(), QString::number(sample.dialog)) << sample.command;
        EXPECT_EQ(CurrentCubeWallId(), kTestWallId) << sample.command;
        EXPECT_EQ(CurrentCubeTarget(), sample.target) << sample.command;
    }
    // A command with no dialog yields null.
    EXPECT_EQ(CreateCubeDialog(32987, nullptr, TwoByThreeWall(), ""), nullptr);
}
