/*
 * Paints the toolbar icons in code instead of loading images. kIcons maps each icon id to a glyph
 * and whether it is the enabled form; ToolbarIcon finds the id, paints the glyph onto a
 * transparent antialiased image, and greys the disabled form. Every glyph uses fixed coordinates
 * inside a 48-pixel square, so they assume kToolbarIconSize stays 48 and do not scale with it.
 * DrawGlyph sets the common dark pen before each glyph, and glyphs that need another pen or brush
 * set it themselves.
 */
#include "gui/shell/frame/ToolbarIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

enum class ToolbarGlyph {
    Admin,
    WallSetting,
    AddrSetting,
    EdgeFusion,
    ParamSetting,
    FunctionSetting,
    ColourCorrection,
    Telecontroller,
    OriginSelect,
    PowerOn,
    PowerOff,
};

// One icon id: the glyph it draws and whether it is the normal or the greyed form.
struct ICON_ROW {
    int id;
    ToolbarGlyph glyph;
    bool enabled;
};

// Each of the eleven glyphs appears twice, once enabled and once disabled; ids are searched in
// order, so only the first row with an id counts.
constexpr std::array<ICON_ROW, 22> kIcons{{
    {279, ToolbarGlyph::AddrSetting, true},
    {280, ToolbarGlyph::Admin, true},
    {281, ToolbarGlyph::EdgeFusion, true},
    {282, ToolbarGlyph::ColourCorrection, true},
    {283, ToolbarGlyph::FunctionSetting, true},
    {284, ToolbarGlyph::ParamSetting, true},
    {285, ToolbarGlyph::OriginSelect, true},
    {286, ToolbarGlyph::PowerOff, true},
    {287, ToolbarGlyph::PowerOn, true},
    {288, ToolbarGlyph::Telecontroller, true},
    {291, ToolbarGlyph::WallSetting, true},
    {292, ToolbarGlyph::Admin, false},
    {293, ToolbarGlyph::AddrSetting, false},
    {294, ToolbarGlyph::EdgeFusion, false},
    {295, ToolbarGlyph::ParamSetting, false},
    {296, ToolbarGlyph::FunctionSetting, false},
    {298, ToolbarGlyph::ColourCorrection, false},
    {299, ToolbarGlyph::Telecontroller, false},
    {300, ToolbarGlyph::OriginSelect, false},
    {302, ToolbarGlyph::PowerOn, false},
    {303, ToolbarGlyph::PowerOff, false},
    {304, ToolbarGlyph::WallSetting, false},
}};

// Outline colour of every glyph except the power symbol.
const QColor kInk(0x2c, 0x3e, 0x50);

void DrawAdmin(QPainter& p)
{
    p.setBrush(QColor(0x34, 0x98, 0xdb));
    p.drawEllipse(16, 6, 16, 16);
    p.drawRoundedRect(8, 24, 32, 18, 8, 8);
}

// A 3 by 3 grid of cells 12 by 11, covering 6 to 42 across and 8 to 41 down.
void DrawWallSetting(QPainter& p)
{
    p.setBrush(QColor(0x5d, 0xad, 0xe2));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            p.drawRect(6 + column * 12, 8 + row * 11, 12, 11);
    }
}

void DrawAddrSetting(QPainter& p)
{
    p.setBrush(QColor(0xf4, 0xd0, 0x3f));
    p.drawRoundedRect(6, 10, 36, 28, 4, 4);
    // The font change stays on the painter, which ToolbarIcon discards after this one glyph.
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(6, 10, 36, 28), Qt::AlignCenter, "#");
}

// Alpha 200 lets the overlap from 18 to 30 show both colours mixed.
void DrawEdgeFusion(QPainter& p)
{
    p.setBrush(QColor(0x48, 0xc9, 0xb0, 200));
    p.drawRect(4, 12, 26, 24);
    p.setBrush(QColor(0xaf, 0x7a, 0xc5, 200));
    p.drawRect(18, 12, 26, 24);
}

void DrawParamSetting(QPainter& p)
{
    // Three sliders at x 12, 24 and 36 with their knobs at y 12, 21 and 30.
    for (int i = 0; i < 3; ++i) {
        const int x = 12 + i * 12;
        p.drawLine(x, 8, x, 40);
        p.setBrush(QColor(0xe6, 0x7e, 0x22));
        p.drawRect(x - 4, 12 + i * 9, 8, 6);
    }
}

void DrawFunctionSetting(QPainter& p)
{
    p.setBrush(QColor(0x95, 0xa5, 0xa6));
    for (int i = 0; i < 8; ++i) {
        // save and restore put back the plain transform, so each tooth rotates from the centre by
        // i times 45 degrees instead of adding to the previous turn.
        p.save();
        p.translate(24, 24);
        p.rotate(i * 45);
        p.drawRect(-3, -18, 6, 8);
        p.restore();
    }
    p.drawEllipse(QPoint(24, 24), 12, 12);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(24, 24), 5, 5);
}

void DrawColourCorrection(QPainter& p)
{
    // Three translucent discs overlap so their colours mix in the middle.
    p.setBrush(QColor(255, 0, 0, 160));
    p.drawEllipse(QPoint(18, 18), 11, 11);
    p.setBrush(QColor(0, 200, 0, 160));
    p.drawEllipse(QPoint(30, 18), 11, 11);
    p.setBrush(QColor(0, 0, 255, 160));
    p.drawEllipse(QPoint(24, 29), 11, 11);
}

void DrawTelecontroller(QPainter& p)
{
    p.setBrush(QColor(0x56, 0x65, 0x73));
    p.drawRoundedRect(15, 4, 18, 40, 6, 6);
    p.setBrush(QColor(0xe7, 0x4c, 0x3c));
    p.drawEllipse(QPoint(24, 12), 3, 3);
    p.setBrush(Qt::white);
    // Two columns of three small buttons under the red one.
    for (int row = 0; row < 3; ++row) {
        p.drawEllipse(QPoint(20, 22 + row * 7), 2, 2);
        p.drawEllipse(QPoint(28, 22 + row * 7), 2, 2);
    }
}

void DrawOriginSelect(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(24, 24), 16, 16);
    p.drawLine(24, 4, 24, 44);
    p.drawLine(4, 24, 44, 24);
    p.setBrush(QColor(0xe7, 0x4c, 0x3c));
    p.drawEllipse(QPoint(24, 24), 4, 4);
}

void DrawPower(QPainter& p, const QColor& colour)
{
    // Replaces the thin pen set in DrawGlyph with a thick rounded one in the given colour.
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree from three o'clock, anticlockwise: starting at
    // 120 and running 300 degrees ends at 60, leaving a gap centred on the top where the line
    // stands.
    p.drawArc(QRect(9, 10, 30, 30), 120 * 16, 300 * 16);
    p.drawLine(24, 6, 24, 24);
}

void DrawGlyph(QPainter& p, ToolbarGlyph glyph)
{
    p.setPen(QPen(kInk, 2));
    // Covers every enumerator, so each glyph draws something.
    switch (glyph) {
    case ToolbarGlyph::Admin:
        return DrawAdmin(p);
    case ToolbarGlyph::WallSetting:
        return DrawWallSetting(p);
    case ToolbarGlyph::AddrSetting:
        return DrawAddrSetting(p);
    case ToolbarGlyph::EdgeFusion:
        return DrawEdgeFusion(p);
    case ToolbarGlyph::ParamSetting:
        return DrawParamSetting(p);
    case ToolbarGlyph::FunctionSetting:
        return DrawFunctionSetting(p);
    case ToolbarGlyph::ColourCorrection:
        return DrawColourCorrection(p);
    case ToolbarGlyph::Telecontroller:
        return DrawTelecontroller(p);
    case ToolbarGlyph::OriginSelect:
        return DrawOriginSelect(p);
    case ToolbarGlyph::PowerOn:
        return DrawPower(p, QColor(0x27, 0xae, 0x60));
    case ToolbarGlyph::PowerOff:
        return DrawPower(p, QColor(0xc0, 0x39, 0x2b));
    }
}

// The disabled form: the same drawing in light grey.
QImage Greyed(const QImage& image)
{
    // Converted to straight alpha, so the grey written into each pixel is not scaled by its alpha.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Maps grey 0 to 128 and 255 to 255, so every pixel is at least mid-grey and the icon
            // looks faded; alpha is kept.
            const int level = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

QPixmap ToolbarIcon(int iconId)
{
    for (const ICON_ROW& row : kIcons) {
        if (row.id != iconId)
            continue;
        QImage image(kToolbarIconSize, kToolbarIconSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            DrawGlyph(painter, row.glyph);
        }
        return QPixmap::fromImage(row.enabled ? image : Greyed(image));
    }
    // Ids without a row answer a null pixmap.
    return QPixmap();
}
