/*
 * Tests the colour-revise dialog's palette of 224 buttons and its offset and gain keys. Each
 * palette button paints a display colour and shows it as hex in field 1023. It also sends a
 * separate command colour as the value of a "ColorreviseRGBTemp" operation. The fixture records
 * every call sent, and ClickPalette reads back the last one.
 */
#include "gui/dialogs/cube/KOLMColorReviseDlg.h"

#include "gui/dialogs/cube/MyButton.h"

#include "CubeDialogFixture.h"

#include <QImage>
#include <QPixmap>

#include <set>

namespace {

class ColorReviseTest : public CubeDialogTest {
protected:
    // Ids run row by row from 50001, with 32 per row, so the last button (row 6, column 31) is
    // 50001 + 192 + 31 = 50224.
    static int PaletteId(int row, int column) { return 50001 + 32 * row + column; }

    // The "RGB Value" shown and the colour sent after clicking the button.
    std::pair<QString, std::string> ClickPalette(int id)
    {
        // Only the last recorded call and its first operation are inspected, so each click must
        // send at least one call.
        Click(dialog, id);
        const std::vector<RECORDED_CUBE_CALL> sent = Sent();
        EXPECT_EQ(sent.back().wallId, kTestWallId);
        EXPECT_EQ(sent.back().operations.front().first, "ColorreviseRGBTemp");
        return {FindControl<QLineEdit>(dialog, 1023)->text(), sent.back().operations.front().second};
    }

    CKOLMColorReviseDlg dialog{"", TwoByThreeWall()};
};

} // namespace

TEST_F(ColorReviseTest, ThePaletteHas224ButtonsIn7RowsOf32)
{
    const QList<CMyButton*> buttons = dialog.findChildren<CMyButton*>();
    ASSERT_EQ(buttons.size(), 224);
    std::set<int> ids;
    for (const CMyButton* button : buttons)
        ids.insert(button->objectName().toInt());
    EXPECT_EQ(ids.size(), 224u);
    EXPECT_EQ(*ids.begin(), 50001);
    EXPECT_EQ(*ids.rbegin(), 50224);
    // Buttons sit on a 25-pixel pitch starting at x 10 and y 5. Column 31 gives 10 + 31 × 25 =
    // 785, row 1 gives y 30, and row 6 gives 5 + 6 × 25 = 155.
    EXPECT_EQ(FindControl<CMyButton>(dialog, PaletteId(0, 31))->geometry(), QRect(785, 5, 20, 20));
    EXPECT_EQ(FindControl<CMyButton>(dialog, PaletteId(1, 0))->geometry(), QRect(10, 30, 20, 20));
    EXPECT_EQ(FindControl<CMyButton>(dialog, 50224)->geometry(), QRect(785, 155, 20, 20));
}

TEST_F(ColorReviseTest, APaletteButtonShowsItsDisplayColourAndSendsItsCommandColour)
{
    EXPECT_EQ(ClickPalette(50224), (std::pair<QString, std::string>{"C1,C1,C1", "97-97-97"}));
    EXPECT_EQ(ClickPalette(PaletteId(0, 0)), (std::pair<QString, std::string>{"FF,FF,FF", "128-128-128"}));
    EXPECT_EQ(ClickPalette(PaletteId(0, 31)).second, "159-159-97");
    EXPECT_EQ(ClickPalette(PaletteId(2, 1)), (std::pair<QString, std::string>{"FF,FD,FD", "129-127-127"}));
    // The first column sends the same command colour in all seven rows.
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(ClickPalette(PaletteId(row, 0)).second, "128-128-128") << row;
    // The dialog was opened with no cube, yet its calls go to the cube at row 0, column 0, the
    // same fallback the combo uses for an unknown cube.
    EXPECT_EQ(Sent().front().cubeId, TestCubeId(0, 0));
}

TEST_F(ColorReviseTest, APaletteButtonPaintsItsDisplayColourWithoutCaption)
{
    const struct {
        int row, column;
        QColor colour;
    } cases[] = {{0, 31, QColor(255, 255, 193)}, {3, 5, QColor(245, 255, 255)}, {6, 31, QColor(193, 193, 193)}};
    for (const auto& sample : cases) {
        // Grabbing renders the button off-screen. Sampling one corner, the centre and the opposite
        // corner checks that those points show the display colour, with no caption drawn over
        // them.
        const QImage image = FindControl<CMyButton>(dialog, PaletteId(sample.row, sample.column))->grab().toImage();
        ASSERT_EQ(image.size(), QSize(20, 20));
        for (const QPoint point : {QPoint(0, 0), QPoint(10, 10), QPoint(19, 19)})
            EXPECT_EQ(image.pixelColor(point), sample.colour) << sample.row << "," << sample.column;
    }
}

TEST_F(ColorReviseTest, TheOffsetAndGainButtonsSendTheirKeys)
{
    // Each listed id, clicked in turn, must send its key to the cube at row 0, column 0.
    ExpectOsdKeys(dialog,
        {
            {32944, "COLORTEMP_ROFFSET_ADD"}, {32970, "COLORTEMP_ROFFSET_SUB"},
            {32945, "COLORTEMP_GOFFSET_ADD"}, {32971, "COLORTEMP_GOFFSET_SUB"},
            {32946, "COLORTEMP_BOFFSET_ADD"}, {32972, "COLORTEMP_BOFFSET_SUB"},
            {32973, "COLORTEMP_RGAIN_ADD"}, {32976, "COLORTEMP_RGAIN_SUB"},
            {32974, "COLORTEMP_GGAIN_ADD"}, {32977, "COLORTEMP_GGAIN_SUB"},
            {32975, "COLORTEMP_BGAIN_ADD"}, {32978, "COLORTEMP_BGAIN_SUB"},
        },
        TestCubeId(0, 0));
}
