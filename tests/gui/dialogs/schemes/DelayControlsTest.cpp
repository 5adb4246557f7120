/*
 * Tests FormatDelay and the delay dialog. FormatDelay writes each nonzero day, hour, minute and
 * second part of a millisecond count. The dialog shows a delay as a value and one of four units.
 * On OK it gives the delay back unchanged when nothing was edited, and rebuilds it as value times
 * unit when the value or unit changed. A delay past 49 days is refused with a beep.
 */
#include "gui/dialogs/schemes/KOLMSetDelayDlg.h"
#include "gui/shell/seams/ControlIds.h"

#include "support/gui/ScopedGuiSeams.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One millisecond count and the exact text FormatDelay must give for it, trailing space included.
struct FORMAT_CASE {
    uint32_t milliseconds;
    const char* text;
};

class DelayDialog : public testing::Test {
protected:
    // The line edit whose text is the number part of the delay; Unit gives the combo box beside
    // it, which holds the four unit names.
    static QLineEdit* Value(QDialog& dialog) { return FindControl<QLineEdit>(dialog, 32782); }
    static QComboBox* Unit(QDialog& dialog) { return FindControl<QComboBox>(dialog, 32794); }

    // Installs the GUI seams for each test; its prompt fake counts the beeps checked at the end.
    CScopedGuiSeams seams;
};

} // namespace

TEST(FormatDelay, NamesEachWholeUnitOnceAndLeavesOutTheEmptyOnesButShowsNoWholeSecondAsZero)
{
    // Worked case: 0xFFFFFFFF is 4294967295 ms, which is 4294967 whole seconds, or 49 days, 17
    // hours, 2 minutes and 47 seconds, and the 295 ms left over are not shown. Anything under one
    // whole second, such as 500, still gives 0Sec.
    const FORMAT_CASE cases[] = {
        {5400000, "1Hour 30Min. "},
        {500, "0Sec. "},
        {0, "0Sec. "},
        {86400000, "1Day "},
        {90061000, "1Day 1Hour 1Min. 1Sec. "},
        {86405000, "1Day 5Sec. "},
        {59999, "59Sec. "},
        {0xFFFFFFFFu, "49Day 17Hour 2Min. 47Sec. "},
    };
    for (const FORMAT_CASE& item : cases)
        EXPECT_EQ(FormatDelay(item.milliseconds).toStdString(), item.text) << item.milliseconds;
}

// Opened and confirmed with OK as it shows, a delay stays as it was, also one with a part of a second that no unit
// shows.
TEST_F(DelayDialog, ShowsTheDelayInTheLargestUnitThatHoldsItExactlyAndOkAsShownKeepsIt)
{
    struct SHOWN_CASE {
        uint32_t delay;
        const char* value;
        const char* unit;
    };
    // 4294967000 ms is 4294967 s, not a whole number of minutes, so it stays in seconds. 90000000
    // ms is 25 hours but not whole days. 60500 shows as 1 Min., yet OK must still give back the
    // hidden 500 ms.
    const SHOWN_CASE cases[] = {
        {5400000, "90", "Min."},
        {7200000, "2", "Hour"},
        {4294967000u, "4294967", "Sec."},
        {47000, "47", "Sec."},
        {0, "0", "Sec."},
        {172800000, "2", "Day"},
        {90000000, "25", "Hour"},
        {0xFFFFFFFFu, "4294967", "Sec."},
        {60500, "1", "Min."},
        {999, "0", "Sec."},
    };
    for (const SHOWN_CASE& item : cases) {
        CKOLMSetDelayDlg dialog(item.delay);
        dialog.show();
        EXPECT_EQ(dialog.objectName(), "241");
        EXPECT_EQ(Value(dialog)->text(), item.value) << item.delay;
        EXPECT_EQ(Unit(dialog)->currentText(), item.unit) << item.delay;
        EXPECT_EQ(Unit(dialog)->count(), 4);
        QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << item.delay;
        EXPECT_EQ(dialog.Delay(), item.delay);
    }
}

TEST_F(DelayDialog, AChangedValueOrUnitReplacesThePartOfASecondThatWasNotShown)
{
    struct CHANGE_CASE {
        const char* value;
        const char* unit;
        uint32_t delay;
    };
    // Each case starts from 1500 ms, shown as 1 Sec. Even "01" in seconds, the same number written
    // differently, counts as a change and drops the 500 ms.
    const CHANGE_CASE cases[] = {{"2", "Sec.", 2000}, {"1", "Min.", 60000}, {"01", "Sec.", 1000}};
    for (const CHANGE_CASE& item : cases) {
        CKOLMSetDelayDlg dialog(1500);
        dialog.show();
        Value(dialog)->setText(item.value);
        Unit(dialog)->setCurrentText(item.unit);
        QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
        EXPECT_EQ(dialog.Delay(), item.delay) << item.value << " " << item.unit;
    }
}

TEST_F(DelayDialog, OkStoresTheValueTimesTheUnitAndCancelKeepsTheDelay)
{
    CKOLMSetDelayDlg dialog(CKOLMSetDelay::kFirstDelay);
    dialog.show();
    Value(dialog)->setText("90");
    Unit(dialog)->setCurrentText("Min.");
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Delay(), 5400000u);

    // Built but not yet shown, its fields are already filled from the delay it was given.
    CKOLMSetDelayDlg reopened(dialog.Delay());
    EXPECT_EQ(Value(reopened)->text(), "90");
    EXPECT_EQ(Unit(reopened)->currentText(), "Min.");

    reopened.show();
    Value(reopened)->setText("7");
    // Cancel after an edit leaves Delay at the 90 minutes accepted before.
    QTest::mouseClick(FindControl<QPushButton>(reopened, 2), Qt::LeftButton);
    EXPECT_EQ(reopened.result(), QDialog::Rejected);
    EXPECT_EQ(reopened.Delay(), 5400000u);
}

TEST_F(DelayDialog, TheValueTakesDigitsOnly)
{
    CKOLMSetDelayDlg dialog(0);
    dialog.show();
    Value(dialog)->clear();
    // Typed key by key so the field's input rule sees each character: the minus sign and the
    // letter are dropped.
    QTest::keyClicks(Value(dialog), "-1a2");
    EXPECT_EQ(Value(dialog)->text(), "12");
}

TEST_F(DelayDialog, ADelayPastFortyNineDaysBeepsAndChangesNothing)
{
    // 50 days is 4320000000 ms, past the largest count a uint32_t holds; the second value fits no
    // integer type at all.
    for (const char* value : {"50", "99999999999999999999999"}) {
        CKOLMSetDelayDlg dialog(60000);
        dialog.show();
        Value(dialog)->setText(value);
        Unit(dialog)->setCurrentText("Day");
        FindControl<QPushButton>(dialog, 1)->setFocus();
        QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);

        // Refused: the dialog stays open, the delay keeps its start value, and the focus moves
        // from OK back to the value field.
        EXPECT_TRUE(dialog.isVisible()) << value;
        EXPECT_EQ(dialog.Delay(), 60000u);
        EXPECT_EQ(dialog.focusWidget(), Value(dialog));
    }
    EXPECT_EQ(seams.prompts->beeps, 2);
}
