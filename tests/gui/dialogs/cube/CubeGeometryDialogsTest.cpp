/*
 * Drives the edge-fusion and irregular-splicing cube dialogs through their controls and checks the
 * recorded cube calls, prompts, beeps and focus. IrregularSplicingTest installs a recording cube
 * seam that also notes how many fake-clock pauses came before each call, so the tests can check
 * the order of sends and waits.
 */
#include "gui/dialogs/cube/KOLMEdgeBlendingDlg.h"
#include "gui/dialogs/cube/KOLMSpecialJointDlg.h"

#include "support/FakeClock.h"

#include "CubeDialogFixture.h"

#include <QCheckBox>
#include <QComboBox>

#include <chrono>

using namespace std::chrono_literals;

namespace {

class EdgeFusionTest : public CubeDialogTest {
protected:
    // Types the two frame widths and clicks Confirm.
    void Confirm(const QString& hFrame, const QString& vFrame)
    {
        Type(dialog, 32801, hFrame);
        Type(dialog, 32802, vFrame);
        Click(dialog, 32803);
    }

    CKOLMEdgeBlendingDlg dialog{TestCubeId(1, 0), TwoByThreeWall()};
};

// Records, with every cube call, how many pauses the clock had seen before it.
class CPausedCubeOperations : public CRecordingCubeOperations {
public:
    explicit CPausedCubeOperations(const FakeClock& clock) : clock_(clock) {}
    RESULT_STATUS RunCubeOperation(const std::string& wallId, const std::string& cubeId,
        const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results) override
    {
        // Counts the pauses before passing the call on, so each entry tells how many waits
        // preceded that send.
        pausesBefore.push_back(clock_.Sleeps().size());
        return CRecordingCubeOperations::RunCubeOperation(wallId, cubeId, operations, results);
    }
    std::vector<size_t> pausesBefore;

private:
    const FakeClock& clock_;
};

class IrregularSplicingTest : public CubeDialogTest {
protected:
    void SetUp() override
    {
        // The recorder replaces the cubes both in the fixture's seams, which Sent reads, and in
        // the global seams, before the dialog is shown.
        seams.cubes = cubes;
        GuiSeams().cubes = cubes;
        dialog.show();
    }

    // Declared before cubes, which keeps a reference to it, because members are built in
    // declaration order.
    FakeClock clock;
    std::shared_ptr<CPausedCubeOperations> cubes = std::make_shared<CPausedCubeOperations>(clock);
    CKOLMSpecialJointDlg dialog{TestCubeId(0, 2), TwoByThreeWall()};
};

} // namespace

TEST_F(EdgeFusionTest, ConfirmSendsBothFramesOrRefusesTheFirstBadOne)
{
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edge Fusion");
    Confirm("5", "7");
    EXPECT_EQ(Sent(), (std::vector{Call(TestCubeId(1, 0), "FrameAdjust", "5-7")}));
    EXPECT_TRUE(seams.prompts->messages.empty());

    // The first bad field refuses: -3 and -2 report only the H frame, while 0 passes H and -2
    // reports V; neither sends.
    Confirm("-3", "-2");
    Confirm("0", "-2");
    EXPECT_EQ(seams.prompts->messages, (std::vector<QString>{"H Frame value can't be minus!", "V Frame value can't be minus!"}));

    // A field that does not read as a number beeps and takes focus instead of prompting.
    Confirm("4", "x");
    EXPECT_EQ(seams.prompts->beeps, 1);
    EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, 32802));
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(IrregularSplicingTest, EveryApplySendsTheHighByteThenAfter100MsTheLowByte)
{
    const struct {
        int edit, apply;
        std::string highKey, lowKey;
    } cases[] = {
        {32957, 32961, "AbnormaljointHStartposH8", "AbnormaljointHStartposL8"},
        {32958, 32962, "AbnormaljointHSizeH8", "AbnormaljointHSizeL8"},
        {32959, 32963, "AbnormaljointVStartposH8", "AbnormaljointVStartposL8"},
        {32960, 32964, "AbnormaljointVSizeH8", "AbnormaljointVSizeL8"},
    };
    std::vector<RECORDED_CUBE_CALL> expected;
    for (const auto& field : cases) {
        Type(dialog, field.edit, "1920");
        Click(dialog, field.apply);
        // 1920 is 7*256 + 128, so the high byte is 7 and the low byte is 128.
        expected.push_back(Call(TestCubeId(0, 2), field.highKey, "7"));
        expected.push_back(Call(TestCubeId(0, 2), field.lowKey, "128"));
    }
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(clock.Sleeps(), std::vector<std::chrono::milliseconds>(4, 100ms));
    // One 100 ms pause falls between each field's high and low byte and none between fields: a
    // high send sees k pauses and its low send sees k+1.
    EXPECT_EQ(cubes->pausesBefore, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 3, 4}));
}

TEST_F(IrregularSplicingTest, OnlyTheLow16BitsTravelAndBadValuesSendNothing)
{
    const struct {
        QString value;
        std::vector<std::string> sent;
    } cases[] = {{"65536", {"0", "0"}}, {"0", {"0", "0"}}, {"65535", {"255", "255"}}, {"70000", {"17", "112"}}};
    for (const auto& sample : cases) {
        // Counting from before each apply finds that apply's two sends.
        const size_t before = Sent().size();
        Type(dialog, 32957, sample.value);
        Click(dialog, 32961);
        const std::vector<RECORDED_CUBE_CALL> sent = Sent();
        ASSERT_EQ(sent.size(), before + 2) << sample.value.toStdString();
        EXPECT_EQ(sent[before].operations.front().second, sample.sent[0]) << sample.value.toStdString();
        EXPECT_EQ(sent[before + 1].operations.front().second, sample.sent[1]) << sample.value.toStdString();
    }
    const size_t sentBefore = Sent().size();

    Type(dialog, 32957, "-1");
    Click(dialog, 32961);
    EXPECT_EQ(seams.prompts->messages, (std::vector<QString>{"H Zero position can't be minus!"}));
    // A field before the applied one that does not read refuses the action: its value would be stale.
    Type(dialog, 32957, "abc");
    Type(dialog, 32960, "10");
    Click(dialog, 32964);
    EXPECT_EQ(seams.prompts->beeps, 1);
    EXPECT_EQ(dialog.focusWidget(), FindControl<QWidget>(dialog, 32957));
    EXPECT_EQ(Sent().size(), sentBefore);
}

TEST_F(IrregularSplicingTest, TheSwitchSendsItsKeyAndAllUnitsTargetsEveryCube)
{
    // Switch-on goes to the dialog's cube; after 1029 the switch-off goes with an empty cube id,
    // and the combo box 1030 is disabled.
    Click(dialog, 32956);
    Click(dialog, 1029);
    Click(dialog, 32956);
    EXPECT_FALSE(FindControl<QComboBox>(dialog, 1030)->isEnabled());
    Click(dialog, 1029);

    EXPECT_EQ(Sent(), (std::vector{Call(TestCubeId(0, 2), "OSDMENU", "SPECIALJOINT_SWITCHON"),
                          Call("", "OSDMENU", "SPECIALJOINT_SWITCHOFF")}));
    // Clicking 1029 again restores the dialog's cube as the target and re-enables 1030.
    EXPECT_EQ(CurrentCubeTarget(), TestCubeId(0, 2));
    EXPECT_TRUE(FindControl<QComboBox>(dialog, 1030)->isEnabled());
}
