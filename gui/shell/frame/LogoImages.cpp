/*
 * Supplies the logo images: a drawn built-in logo for two known ids, and the logo file that
 * Config.INI names in the work path. ConfiguredLogo decodes that file once and falls back to the
 * drawn logo. LoadBitmapFromFile replaces the caller's image only after a successful decode.
 */
#include "gui/shell/frame/LogoImages.h"

#include "core/options/AppEnvironment.h"
#include "gui/shell/seams/ShellState.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A wall of six cubes showing one picture, over the program's name.
QImage DrawLogo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(28, 52, 92));
    ground.setColorAt(1, QColor(10, 20, 40));
    // The gradient fills every pixel first, since a new QImage holds undefined data.
    painter.fillRect(image.rect(), ground);

    // All geometry scales with the image. At 800 x 450 the wall is 480 x 225 at (160, 54), the pen
    // is 4 pixels wide and the font is 56 pixels. At 160 x 120 the pen falls to 1 and the font to
    // 15.
    const QRectF wall(width * 0.2, height * 0.12, width * 0.6, height * 0.5);
    QLinearGradient picture(wall.topLeft(), wall.bottomRight());
    picture.setColorAt(0, QColor(64, 160, 220));
    picture.setColorAt(1, QColor(40, 190, 130));
    painter.fillRect(wall, picture);
    painter.setPen(QPen(QColor(10, 20, 40), qMax(1.0, width / 200.0)));
    // Two vertical lines, at a third and two thirds of the width, and one horizontal line at
    // mid-height split the wall into three columns and two rows.
    for (int column = 1; column < 3; ++column)
        painter.drawLine(QPointF(wall.left() + wall.width() * column / 3, wall.top()),
            QPointF(wall.left() + wall.width() * column / 3, wall.bottom()));
    painter.drawLine(QPointF(wall.left(), wall.center().y()), QPointF(wall.right(), wall.center().y()));

    QFont font = painter.font();
    font.setPixelSize(qMax(8, height / 8));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(235, 240, 248));
    painter.drawText(QRectF(0, height * 0.66, width, height * 0.3), Qt::AlignCenter, "Korvanel");
    return image;
}

} // namespace

QImage DrawLogoBitmap(int bitmapId)
{
    switch (bitmapId) {
    case kLogoBitmap:
        return DrawLogo(800, 450);
    case kPreviewLogoBitmap:
        return DrawLogo(160, 120);
    default:
        return {};
    }
}

bool LoadBitmapFromFile(const std::string& path, QImage& image)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QImage decoded;
    // loadFromData picks the format from the file's content, not from its extension.
    if (!decoded.loadFromData(file.readAll()))
        return false;
    image = std::move(decoded);
    return true;
}

QImage ConfiguredLogo(int fallbackBitmapId)
{
    const std::string name = GetPrivateProfileString(
        kLogoSection, kLogoFileKey, "", kLogoFileReadBuffer, AppEnvironment().configIniPath);
    QImage logo;
    // An empty name would name the work folder itself, which is no image.
    if (name.empty() || !LoadBitmapFromFile(WorkPathText() + name, logo))
        logo = DrawLogoBitmap(fallbackBitmapId);
    return logo;
}
