/*
 * Checks the logo pane: the built-in logo drawings and their sizes, the fall-back to the built-in
 * logo when the LOGOIMG ImgFile setting names nothing readable, the stretching of a configured
 * image over the pane's inside, that the image is read only when the pane is made, and that a
 * double click opens the COMPANYWEB URLAddress only when it is a web address. Each test writes its
 * settings and files into the fixture's work path before it makes a pane, and the GUI seams'
 * prompts record every address handed over for opening. Pane() gives a shown pane with a known 300
 * x 200 inside, and Inside() grabs just that area, so pixel positions can be checked exactly.
 */
#include "gui/shell/frame/KOLMLogoView.h"
#include "gui/shell/frame/LogoImages.h"

#include "support/CapturedDebugOutput.h"
#include "support/gui/ScopedGuiSeams.h"
#include "support/gui/ScopedWorkPath.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Colours of the four corner blocks that WritePng draws, in the order top left, top right, bottom
// left, bottom right, which is the order the stretch test reads them back at (0,0), (299,0),
// (0,199) and (299,199).
const QColor kCorners[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

class LogoViewTest : public testing::Test {
protected:
    // A pane whose inside, within its edge, is 300 x 200 pixels, as the picture of it that grab() takes.
    static std::unique_ptr<CKOLMLogoView> Pane()
    {
        auto pane = std::make_unique<CKOLMLogoView>();
        const int edge = pane->frameWidth();
        // The frame edge is added on both sides so that contentsRect() comes out at exactly 300 x
        // 200 whatever edge width the style gives; an edge of 1, for example, makes the widget 302
        // x 202.
        pane->resize(300 + 2 * edge, 200 + 2 * edge);
        pane->show();
        return pane;
    }
    static QImage Inside(CKOLMLogoView& pane) { return pane.grab(pane.contentsRect()).toImage(); }

    // Declared before seams, so C++ constructs the work path first and destroys it last.
    CScopedWorkPath work;
    CScopedGuiSeams seams;
};

bool Near(QRgb shown, QRgb expected)
{
    // Allows up to 8 in each colour channel, because scaling the logo to the pane can shift
    // colours slightly at a sample point; alpha is not compared.
    return std::abs(qRed(shown) - qRed(expected)) <= 8 && std::abs(qGreen(shown) - qGreen(expected)) <= 8
        && std::abs(qBlue(shown) - qBlue(expected)) <= 8;
}

// Whether the picture is the built-in logo stretched over it, compared at points inside its shapes.
bool ShowsBuiltInLogo(const QImage& shown)
{
    const QImage logo = DrawLogoBitmap(kLogoBitmap);
    // Points are fractions of width and height, so the same spot is taken in the 800 x 450 logo
    // and in the 300 x 200 pane; for example (0.3, 0.25) is logo pixel (240, 112) and pane pixel
    // (90, 50).
    for (const QPointF at : {QPointF(0.02, 0.02), QPointF(0.98, 0.97), QPointF(0.3, 0.25), QPointF(0.7, 0.55)}) {
        const QRgb expected = logo.pixel(int(at.x() * logo.width()), int(at.y() * logo.height()));
        if (!Near(shown.pixel(int(at.x() * shown.width()), int(at.y() * shown.height())), expected))
            return false;
    }
    return true;
}

} // namespace

TEST(LogoImages, TheBuiltInLogosAreOurOwnDrawingsInTheirSizes)
{
    const QImage logo = DrawLogoBitmap(kLogoBitmap);
    // The main logo is 800 x 450 at 24 bits a pixel and the preview is 160 x 120; an id that is
    // neither of them gives a null image instead of a drawing.
    EXPECT_EQ(logo.size(), QSize(800, 450));
    EXPECT_EQ(logo.depth(), 24);
    EXPECT_EQ(DrawLogoBitmap(kPreviewLogoBitmap).size(), QSize(160, 120));
    EXPECT_TRUE(DrawLogoBitmap(318).isNull());
}

TEST_F(LogoViewTest, WithoutAReadableImageThePaneShowsTheBuiltInLogo)
{
    // A file that exists but holds text in place of PNG data, for the case where the named file
    // cannot be decoded.
    WriteFileBytes(work.File("notes.png"), "no picture in here");
    const struct {
        const char* name;
        const char* imgFile; // null: no key
    } cases[] = {{"no key", nullptr}, {"empty", ""}, {"missing file", "gone.png"}, {"no image", "notes.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is only ever set, never cleared, between cases, which is why the no key case
        // runs first; the empty case sets the key to an empty string.
        if (c.imgFile)
            work.Set("LOGOIMG", "ImgFile", c.imgFile);
        // A fresh pane for each case, because the image is read when the pane is made.
        const auto pane = Pane();
        EXPECT_TRUE(ShowsBuiltInLogo(Inside(*pane)));
    }
}

TEST_F(LogoViewTest, TheConfiguredImageIsStretchedOverTheWholePane)
{
    // A file name with a non-ASCII letter, so the setting's text has to reach the file system
    // intact for the image to show.
    WritePng(work.File("Lögo.png"), 160, 120, Qt::white, kCorners);
    work.Set("LOGOIMG", "ImgFile", "Lögo.png");
    const auto pane = Pane();

    const QImage shown = Inside(*pane);
    ASSERT_EQ(shown.size(), QSize(300, 200));
    EXPECT_EQ(QColor(shown.pixel(0, 0)), kCorners[0]);
    EXPECT_EQ(QColor(shown.pixel(299, 0)), kCorners[1]);
    EXPECT_EQ(QColor(shown.pixel(0, 199)), kCorners[2]);
    EXPECT_EQ(QColor(shown.pixel(299, 199)), kCorners[3]);
    // The blocks grow with the pane: a quarter of 300 x 200, not of 160 x 120.
    EXPECT_EQ(QColor(shown.pixel(70, 45)), kCorners[0]);
    // Just past the top-left block, which now ends near (75, 50), so this point shows the white
    // background.
    EXPECT_EQ(QColor(shown.pixel(80, 55)), QColor(Qt::white));
}

TEST_F(LogoViewTest, TheImageIsDecodedOnceWhenThePaneIsMade)
{
    WritePng(work.File("logo.png"), 160, 120, Qt::white, kCorners);
    work.Set("LOGOIMG", "ImgFile", "logo.png");
    const auto pane = Pane();
    // Removing the file after the pane is made and then repainting shows that the picture is kept
    // in memory, not read again from the file.
    std::filesystem::remove(work.File("logo.png"));
    pane->repaint();
    EXPECT_EQ(QColor(Inside(*pane).pixel(0, 0)), kCorners[0]);
}

TEST_F(LogoViewTest, ADoubleClickOpensOnlyAWebAddressReadAtThatMoment)
{
    const auto pane = Pane();
    const struct {
        const char* address;
        bool opened;
    } cases[] = {{"http://example.com/a", true}, {"https://example.com/", true}, {"", false},
        {"x & touch pwned", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Cleared for each case so that the check below sees only this case's opened addresses.
        seams.prompts->openedUrls.clear();
        // Set after the pane is made, so the address has to be read at the moment of the double
        // click.
        work.Set("COMPANYWEB", "URLAddress", c.address);
        // Captured anew for each case, so only this case's debug lines are counted.
        CapturedDebugOutput debug;

        QTest::mouseClick(pane.get(), Qt::LeftButton);
        EXPECT_TRUE(seams.prompts->openedUrls.empty()) << "a single click does nothing";
        QTest::mouseDClick(pane.get(), Qt::LeftButton);

        const std::vector<QString> expected = c.opened ? std::vector<QString>{c.address} : std::vector<QString>{};
        EXPECT_EQ(seams.prompts->openedUrls, expected);
        if (*c.address) {
            // A rejected non-empty address is written to the debug output exactly once and an
            // opened one never; the empty address is not checked here.
            EXPECT_EQ(debug.LinesWith(c.address), c.opened ? 0u : 1u) << debug.Text();
        }
    }
    // No file named by the ampersand case appears in the current directory or the work folder, so
    // that address was never run as a command.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(work.File("pwned")));
}
