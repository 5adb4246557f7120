/*
 * Checks the shell's drawn images. The resource image list must hold 19 bitmaps of 16 x 16, equal
 * to DrawResourceBitmap for 204 to 222 in order and all different. For each listed pair, the
 * toolbar icons must be 48 pixels, with the normal icon in colour and the disabled one grey. The
 * drag MIME type must carry the process id. HasPaint looks for any pixel that is not fully
 * transparent; IsGrey needs equal red, green and blue in every pixel.
 */
#include "gui/shell/frame/ToolbarIcons.h"
#include "gui/shell/views/ResourceBitmaps.h"
#include "gui/shell/views/ResourceDragFormat.h"
#include "gui/shell/views/ResourceImageList.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

bool HasPaint(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

bool IsGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(ShellImages, TheResourceListHoldsBitmaps204To222InOrderEachDrawnAndDistinct)
{
    const CResourceImageList list;
    ASSERT_EQ(list.Count(), 19);
    std::set<qint64> looks;
    for (int i = 0; i < list.Count(); ++i) {
        SCOPED_TRACE(i);
        const QImage image = list.Bitmap(i).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16));
        EXPECT_TRUE(HasPaint(image));
        EXPECT_EQ(image, DrawResourceBitmap(204 + i).toImage());
        // Each image's bytes are hashed into a set, so 19 distinct hashes show 19 distinct
        // pictures.
        looks.insert(static_cast<qint64>(qHashBits(image.constBits(), image.sizeInBytes())));
    }
    EXPECT_EQ(looks.size(), 19u);
    // Index 19, one past the last bitmap, and -1 both give null icons.
    EXPECT_TRUE(list.Icon(19).isNull());
    EXPECT_TRUE(list.Icon(-1).isNull());
}

TEST(ShellImages, ToolbarIconsAre48PixelsAndTheDisabledOnesGrey)
{
    const struct {
        int normal;
        int disabled;
    } buttons[] = {{280, 292}, {291, 304}, {279, 293}, {281, 294}, {284, 295}, {283, 296}, {282, 298}, {288, 299},
        {285, 300}, {287, 302}, {286, 303}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.normal);
        const QImage normal = ToolbarIcon(button.normal).toImage();
        const QImage disabled = ToolbarIcon(button.disabled).toImage();
        EXPECT_EQ(normal.size(), QSize(48, 48));
        EXPECT_EQ(disabled.size(), QSize(48, 48));
        EXPECT_TRUE(HasPaint(normal));
        EXPECT_FALSE(IsGrey(normal));
        EXPECT_TRUE(IsGrey(disabled));
    }
    // Numbers outside the listed pairs give null icons.
    EXPECT_TRUE(ToolbarIcon(289).isNull());
    EXPECT_TRUE(ToolbarIcon(305).isNull());
}

TEST(ShellImages, TheDragTypeIsPrivateToTheProcess)
{
    // With the process id appended, two running instances of the program use different drag types.
    EXPECT_EQ(ResourceDragMimeType(),
        QString("application/x-korvanel-vresource-%1").arg(QCoreApplication::applicationPid()));
}
