/*
 * Draws the resource bitmaps at run time from a table instead of loading images. An id from 204
 * upward picks a row of kBitmaps, and the row's glyph kind picks one of the Draw functions. That
 * function is given the row's colour and, for signals, the row's label. DrawResourceBitmap
 * prepares a transparent 16-pixel pixmap with antialiasing, and each Draw function paints at fixed
 * pixel coordinates inside it. The table's order is therefore all that ties an id to its picture.
 */
#include "gui/shell/views/ResourceBitmaps.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// Width and height of every pixmap; the Draw functions' fixed coordinates reach at most 15, so
// they assume this size.
constexpr int kBitmapSize = 16;

enum class ResourceGlyph { Unknown, Group, Matrix, Scene, Signal, Scheme };

// One table row: the shape to draw, the text only the signal shape prints (empty for the others,
// which ignore it), and the fill colour as ARGB.
struct BITMAP_ROW {
    ResourceGlyph glyph;
    const char* label;
    QRgb colour;
};

// In bitmap order, from 204.
constexpr std::array<BITMAP_ROW, 19> kBitmaps{{
    {ResourceGlyph::Unknown, "?", 0xff808080},
    {ResourceGlyph::Group, "", 0xffe8b830},
    {ResourceGlyph::Matrix, "", 0xff3c6fb4},
    {ResourceGlyph::Scene, "", 0xff4a9a5c},
    {ResourceGlyph::Signal, "AP", 0xff8e44ad},
    {ResourceGlyph::Signal, "AR", 0xffc0392b},
    {ResourceGlyph::Signal, "DP", 0xff16a085},
    {ResourceGlyph::Signal, "DR", 0xffd35400},
    {ResourceGlyph::Signal, "DL", 0xff7f8c8d},
    {ResourceGlyph::Signal, "4K", 0xff1f3a93},
    {ResourceGlyph::Signal, "H", 0xff2e86c1},
    {ResourceGlyph::Signal, "I4", 0xff117864},
    {ResourceGlyph::Signal, "IP", 0xff27ae60},
    {ResourceGlyph::Signal, "SD", 0xff6c3483},
    {ResourceGlyph::Signal, "S", 0xffb7950b},
    {ResourceGlyph::Signal, "V", 0xffcb4335},
    {ResourceGlyph::Signal, "VL", 0xff5d6d7e},
    {ResourceGlyph::Signal, "Y", 0xff935116},
    {ResourceGlyph::Scheme, "", 0xff2874a6},
}};

// Prints the label centred in the area in bold white. The label must hold at least one character,
// because label[1] is read to tell a two-letter label (7-pixel text, so it fits 15 pixels) from a
// one-letter one (9-pixel text).
void DrawLabel(QPainter& painter, const QRect& area, const char* label)
{
    QFont font = painter.font();
    font.setPixelSize(label[1] ? 7 : 9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, QString::fromLatin1(label));
}

// A folder outline whose tab rises on the left from x 1 to 7 at y 4 over a body from y 5 to 13,
// filled with the colour and edged in a darker shade of it.
void DrawGroup(QPainter& painter, const QColor& colour)
{
    QPainterPath folder;
    folder.moveTo(1, 4);
    folder.lineTo(6, 4);
    folder.lineTo(7, 5);
    folder.lineTo(14, 5);
    folder.lineTo(14, 13);
    folder.lineTo(1, 13);
    folder.closeSubpath();
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    painter.drawPath(folder);
}

// A pale square edged in a darker shade, crossed by two diagonals and a middle bar drawn in the
// colour at 1.5 pixels.
void DrawMatrix(QPainter& painter, const QColor& colour)
{
    painter.setPen(colour.darker(150));
    painter.setBrush(colour.lighter(170));
    painter.drawRect(1, 1, 13, 13);
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(3, 4, 12, 11);
    painter.drawLine(3, 11, 12, 4);
    painter.drawLine(3, 8, 12, 8);
}

// A light grey frame edged in a darker shade of the colour, holding two filled blocks of the
// colour.
void DrawScene(QPainter& painter, const QColor& colour)
{
    painter.setPen(colour.darker(160));
    painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
    painter.drawRect(1, 2, 13, 11);
    painter.setBrush(colour);
    painter.drawRect(3, 4, 5, 4);
    painter.drawRect(9, 7, 4, 4);
}

void DrawScheme(QPainter& painter, const QColor& colour)
{
    painter.setPen(colour.darker(150));
    painter.setBrush(Qt::white);
    painter.drawEllipse(1, 1, 13, 13);
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(8, 8, 8, 4);
    painter.drawLine(8, 8, 11, 9);
}

void DrawSignal(QPainter& painter, const QColor& colour, const char* label)
{
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    // The half-pixel offsets put the 1-pixel antialiased outline on pixel centres, so the body's
    // edges stay sharp instead of blurring across two pixels.
    painter.drawRoundedRect(QRectF(0.5, 2.5, 14, 10), 2, 2);
    painter.fillRect(5, 13, 5, 2, colour.darker(160));
    // The label is centred over the body only (y 2 to 12), not over the whole pixmap, so the foot
    // below stays clear.
    DrawLabel(painter, QRect(0, 2, 15, 11), label);
}

void DrawUnknown(QPainter& painter, const QColor& colour)
{
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawRect(1, 1, 13, 13);
    DrawLabel(painter, QRect(1, 1, 14, 14), "?");
}

} // namespace

QPixmap DrawResourceBitmap(int bitmapId)
{
    // Ids 204 to 222 map to rows 0 to 18; for example, 208 gives row 4, the "AP" signal, and 203
    // or 223 gives a null pixmap.
    const int index = bitmapId - 204;
    if (index < 0 || index >= static_cast<int>(kBitmaps.size()))
        return QPixmap();
    const BITMAP_ROW& row = kBitmaps[index];
    QPixmap bitmap(kBitmapSize, kBitmapSize);
    // A new QPixmap's contents are uninitialized, so without this fill the corners outside the
    // shapes would show leftover data instead of transparency.
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromRgba(row.colour);
    switch (row.glyph) {
    case ResourceGlyph::Unknown:
        DrawUnknown(painter, colour);
        break;
    case ResourceGlyph::Group:
        DrawGroup(painter, colour);
        break;
    case ResourceGlyph::Matrix:
        DrawMatrix(painter, colour);
        break;
    case ResourceGlyph::Scene:
        DrawScene(painter, colour);
        break;
    case ResourceGlyph::Signal:
        DrawSignal(painter, colour, row.label);
        break;
    case ResourceGlyph::Scheme:
        DrawScheme(painter, colour);
        break;
    }
    return bitmap;
}
