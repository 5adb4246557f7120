#include "MainFrameFixture.h"
#include "support/gui/StartedServer.h"
#include "gui/shell/canvas/WallCanvasFixture.h"

#include "core/ServerConfigScope.h"
#include "core/options/ServerOptions.h"
#include "gui/shell/seams/EngineWallOperations.h"
#include "gui/shell/views/ResourceImageList.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "model/vocabulary/WindowTypes.h"

#include <QTest>

#include <map>

// The window over the wall engine as the program binds it, with SERVERCONFIG.xml switching offline debugging on
// so that no cube is driven: each dropped signal goes through the engine's open, and the rectangle appears only
// when the engine's window message comes back through the broadcaster.
TEST_F(MainFrameTest, WithTheWallEngineOfflineDroppedSignalsBecomeTheRectanglesOfTheScreenshotAndMove)
{
    ServerConfigScope config;
    WriteFileBytes(config.File(),
        R"(<serverconfig><config><item oid="@Develop-Offline-Debug" value="true" /></config></serverconfig>)");
    const std::shared_ptr<SIGNAL_RESOURCE> camera = Signal("KOLM_SIGNAL.cam1", "Cam 1", GetSignalTypeByName("HDMI"));
    Add(camera, GetResourceRootIdName(RT_SIGNAL));
    AddWall("KOLM_VWALL.hall", "Hall", 2, 2, camera.get());
    // The walls and the views as the program has them: the engine and the resource manager that the chain starts.
    GuiSeams().walls = std::make_shared<CEngineWallOperations>();
    GuiSeams().resources = nullptr;
    const StartedServer server;
    ASSERT_TRUE(OfflineDebugIsOn());
    SharedResourceImageList() = std::make_shared<CResourceImageList>();
    ShowAt(Frame(), 1600, 900);
    CKOLMView& canvas = Frame().Canvas();
    ASSERT_TRUE(canvas.Wall());
    ASSERT_EQ(canvas.Wall()->oid, "KOLM_VWALL.hall");

    // One window on each cube of the diagonal; the other two cubes stay free.
    const CCanvasGrid& grid = canvas.Grid();
    const auto cubeAt = [&grid](int cell) {
        return grid.Rect().topLeft() + QPoint(cell * grid.CellWidth(), cell * grid.CellHeight());
    };
    for (size_t cell = 0; cell < 2; ++cell) {
        PostResourceDrop(canvas, camera, cubeAt(static_cast<int>(cell)) + QPoint(40, 60));
        ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.Windows().size() == cell + 1; })) << cell;
    }
    QApplication::processEvents();
    EXPECT_TRUE(seams.prompts->messages.empty());
    EXPECT_TRUE(seams.cubes->Calls().empty());

    // The rectangles are the engine's windows: one cube each, with the engine's ids.
    std::map<int, WND_RECT> engineWindows;
    EXPECT_EQ(WallOperations().LockWindows("KOLM_VWALL.hall",
                  [&](const WINDOW_REF_LIST& windows) {
                      for (const INNER_ZOLT_WINDOW* window : windows)
                          engineWindows[window->id] = window->wndrect;
                  }),
        RESULT_STATUS(MODULE_SERVER, 0));
    ASSERT_EQ(engineWindows.size(), 2u);
    const QImage image = Frame().grab().toImage();
    ASSERT_TRUE(SavePicture(image, "main-window-engine.png", "Main window over the wall engine"));
    EXPECT_EQ(image.pixelColor(canvas.mapTo(&Frame(), cubeAt(0) + QPoint(grid.CellWidth() + 5, 5))),
        QColor(128, 128, 128));
    int cell = 0;
    for (const CKOLMWnd* window : canvas.Windows()) {
        const WND_RECT cube{1920 * cell, 1080 * cell, 1920, 1080};
        ++cell;
        ASSERT_TRUE(window->Record());
        EXPECT_EQ(window->Record()->type, WT_LSP);
        EXPECT_EQ(window->Record()->wndrect, cube);
        EXPECT_EQ(engineWindows[window->Record()->id], cube);
        EXPECT_EQ(window->geometry(), grid.WallToCanvas(cube));
        ASSERT_TRUE(window->Signal());
        EXPECT_EQ(window->Signal()->name, "Cam 1");
        EXPECT_EQ(image.pixelColor(window->mapTo(&Frame(), window->rect().center())), QColor(100, 149, 237));
        EXPECT_EQ(image.pixelColor(window->mapTo(&Frame(), QPoint(window->width() - 10, 10))),
            QColor(190, 228, 252));
    }

    // A move through the engine comes back as the rectangle's new place: the first window to the free cube at its
    // right.
    const CKOLMWnd* first = *canvas.Windows().begin();
    WND_MOVE_PARAM move;
    move.id = first->Record()->id;
    move.wndrect = {1920, 0, 1920, 1080};
    std::list<WND_MOVE_PARAM> moves{move};
    WND_STATUSTREE_LIST moved;
    EXPECT_EQ(WallOperations().MoveWallWindows(moved, "KOLM_VWALL.hall", moves), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->geometry() == grid.WallToCanvas(move.wndrect); }));
    EXPECT_EQ(first->Record()->wndrect, move.wndrect);
    SharedResourceImageList().reset();
}
