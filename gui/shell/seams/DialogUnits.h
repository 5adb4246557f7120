#pragma once

#include <QFont>
#include <QRect>

class QComboBox;

// Dialogs are laid out in dialog units, as their templates were: across, a quarter of the font's average
// character width; down, an eighth of its height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int X(int units) const { return units * baseX_ / 4; }
    int Y(int units) const { return units * baseY_ / 8; }
    // Each edge is converted on its own, as the templates' rectangles were, so that controls whose edges meet in
    // dialog units meet on screen too.
    QRect Rect(int x, int y, int width, int height) const
    {
        return QRect(QPoint(X(x), Y(y)), QPoint(X(x + width) - 1, Y(y + height) - 1));
    }

private:
    int baseX_;
    int baseY_;
};

// Places a drop-down list whose template gives the height of its open list, in dialog units: the closed box keeps
// its normal height, and the open list shows as many items as that height holds.
void PlaceDropList(QComboBox& box, const CDialogUnits& units, int x, int y, int width, int listHeight);
