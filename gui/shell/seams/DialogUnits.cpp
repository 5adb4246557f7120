/*
 * Converts dialog units to pixels for one font and places drop-down lists with them. Across, the
 * unit comes from the width of all 52 letters; down, it comes from the font's line height.
 */
#include "gui/shell/seams/DialogUnits.h"

#include <QComboBox>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The average character width, taken over the letters as the original system measured it.
int AverageCharWidth(const QFontMetrics& metrics)
{
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The advance of 52 letters, divided by 26, is twice the average width; adding 1 and halving
    // rounds to the nearest pixel. For example, an advance of 364 px gives 364/26 = 14, then
    // (14+1)/2 = 7.
    return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    baseX_ = AverageCharWidth(metrics);
    baseY_ = metrics.height();
}

void PlaceDropList(QComboBox& box, const CDialogUnits& units, int x, int y, int width, int listHeight)
{
    const int closedHeight = box.sizeHint().height();
    box.setGeometry(units.X(x), units.Y(y), units.X(width), closedHeight);
    const int itemHeight = std::max(1, box.fontMetrics().height());
    // The open list holds the template's list height minus the closed box, in whole item heights.
    // For example, 200 px minus 24 px at 16 px per item shows 11 items, never fewer than 1.
    box.setMaxVisibleItems(std::max(1, (units.Y(listHeight) - closedHeight) / itemHeight));
}
