#pragma once

#include <QFont>
#include <QRect>

// Dialogs are laid out in dialog units, as their templates were: across, a quarter of the font's average
// character width; down, an eighth of its height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int X(int units) const { return units * baseX_ / 4; }
    int Y(int units) const { return units * baseY_ / 8; }
    QRect Rect(int x, int y, int width, int height) const { return QRect(X(x), Y(y), X(width), Y(height)); }

private:
    int baseX_;
    int baseY_;
};
