#include "gui/shell/DialogUnits.h"

#include <QFontMetrics>

namespace {

// The average character width, taken over the letters as the original system measured it.
int AverageCharWidth(const QFontMetrics& metrics)
{
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    baseX_ = AverageCharWidth(metrics);
    baseY_ = metrics.height();
}
