/*
 * Sets up the wall canvas fixture and helpers that drive it the way user input and wall messages
 * would. The constructor registers a 4-column, 2-row wall of 100-unit cubes with the faked walls
 * before loading and selecting it. It also replaces the canvas's popup runner so menus are
 * recorded and answered by chosenCommand. Each message or input helper flushes posted events
 * before returning, so its effects can be checked right after the call. Open also mirrors the
 * window into the faked walls, which later requests rely on.
 */
#include "WallCanvasFixture.h"

#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/ResourceDrag.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/windows/WindowMessages.h"

#include <QMenu>
#include <QTest>

namespace {

// Submenus are flattened recursively; a submenu's own title and separators are not recorded.
void CollectTexts(const QMenu& menu, std::vector<QString>& texts)
{
    for (QAction* action : menu.actions()) {
        if (action->menu())
            CollectTexts(*action->menu(), texts);
        else if (!action->isSeparator())
            texts.push_back(action->text());
    }
}

} // namespace

WallCanvasTest::WallCanvasTest()
{
    wall->oid = "W";
    wall->row = 2;
    wall->column = 4;
    wall->unitwidth = 100;
    wall->unitheight = 100;
    wall->wallwidth = 400;
    wall->wallheight = 200;
    wall->lsp = {{"CUBE.a", {1, 0}}, {"CUBE.b", {3, 1}}};
    seams.walls->walls["W"] = wall;
    Add(signal, "KOLM_SIGNAL.ROOT.ID");
    // Every popup replaces offered with its leaf item texts and returns chosenCommand as the pick.
    canvas.runPopup = [this](QMenu& menu, const QPoint&) {
        offered.clear();
        CollectTexts(menu, offered);
        return chosenCommand;
    };
    canvas.LoadWall(&signalView);
    canvas.SelectWall("W");
    canvas.resize(1000, 600);
    canvas.show();
    // Flushes what loading, selecting and showing queued before any test step runs.
    QCoreApplication::sendPostedEvents();
}

void WallCanvasTest::SelectSignal(bool selected)
{
    signalView.List().SetItems(selected ? ZOLT_RESOURCE_LIST{signal} : ZOLT_RESOURCE_LIST{});
    if (selected)
        signalView.List().item(0)->setSelected(true);
}

void WallCanvasTest::Deliver(int number, std::unique_ptr<VMSG> message)
{
    PostMessageRetry(&canvas, number, message);
    QCoreApplication::sendPostedEvents(&canvas);
}

// Returns the window the canvas appended for this message, or nullptr when the count did not grow,
// as for a wall the canvas is not showing.
CKOLMWnd* WallCanvasTest::Open(int id, int type, const WND_RECT& rect, const std::string& wallId)
{
    auto message = std::make_unique<MSG_OPEN_WND>();
    message->wallid = wallId;
    message->window = std::make_shared<ZOLT_WINDOW>();
    message->window->id = id;
    message->window->type = type;
    message->window->wndrect = rect;
    SPATH_ROAD road;
    road.src.oid = signal->oid;
    road.src.type = RT_SIGNAL;
    message->window->spathroad.push_back(road);
    // The wall holds every window it announces.
    if (seams.walls->walls.contains(wallId)) {
        // Only the ZOLT_WINDOW part of the held record is assigned from the message.
        auto& held = seams.walls->windows.emplace_back(std::make_unique<INNER_ZOLT_WINDOW>());
        static_cast<ZOLT_WINDOW&>(*held) = *message->window;
    }
    const size_t before = canvas.Windows().size();
    Deliver(WM_WND_OPENED, std::move(message));
    return canvas.Windows().size() > before ? canvas.Windows().back() : nullptr;
}

void PostResourceDrop(CKOLMView& canvas, const ZOLT_RESOURCE_PTR& resource, const QPoint& point)
{
    auto drop = std::make_unique<RESOURCE_DROP>();
    drop->data = MakeResourceMimeData({resource});
    drop->globalPoint = canvas.mapToGlobal(point);
    PostMessageRetry(&canvas, WM_RESOURCE_DROPPED, drop);
    QCoreApplication::sendPostedEvents(&canvas);
}

void WallCanvasTest::Drop(const QPoint& point)
{
    PostResourceDrop(canvas, signal, point);
}

void WallCanvasTest::OpenResourceAndMove()
{
    seams.walls->resultCodes = {0};
    seams.walls->resultWindowId = 7;
    // (510, 310) lies in column 2 and row 1 of the 250 x 300 cells, and (20, 40) lies on window 9,
    // which covers pixels 0 to 250 by 0 to 300.
    Drop({2 * 250 + 10, 300 + 10});
    ASSERT_TRUE(Open(9, 2, {0, 0, 100, 100}));
    seams.walls->resultWindowId = 9;
    Drop({20, 40});
    Click(Qt::LeftButton, {20, 40}, true);
}

void WallCanvasTest::Click(Qt::MouseButton button, const QPoint& point, bool twice)
{
    // The event goes to the child window under the point if there is one, in that window's
    // coordinates. A right click is sent as a release alone and a single left click as a press
    // alone.
    QWidget* target = canvas.childAt(point) ? canvas.childAt(point) : &canvas;
    const QPoint local = target->mapFrom(&canvas, point);
    if (twice)
        QTest::mouseDClick(target, button, {}, local);
    else if (button == Qt::RightButton)
        QTest::mouseRelease(target, button, {}, local);
    else
        QTest::mousePress(target, button, {}, local);
    QCoreApplication::sendPostedEvents();
}

void WallCanvasTest::DragBy(CKOLMWnd& window, const QPoint& grip, const QPoint& by)
{
    // The window follows the mouse while it is dragged: the end is mapped from the canvas where the window is then.
    const QPoint end = window.geometry().topLeft() + grip + by;
    // end is fixed before the press: a window at (0, 0) gripped at (100, 150) and moved by (260,
    // 290) ends at canvas point (360, 440).
    QTest::mousePress(&window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&window, grip + by / 2);
    QTest::mouseMove(&window, window.mapFrom(&canvas, end));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, window.mapFrom(&canvas, end));
    QCoreApplication::sendPostedEvents();
}

void WallCanvasTest::ExpectMoveOfWindow3(const std::optional<WND_RECT>& rect)
{
    if (!rect) {
        EXPECT_TRUE(seams.walls->moves.empty());
        return;
    }
    // A rectangle requires exactly one recorded move, and the assertion stops the check early
    // otherwise.
    ASSERT_EQ(seams.walls->moves.size(), 1u);
    EXPECT_EQ(seams.walls->moves.front().id, 3);
    EXPECT_EQ(seams.walls->moves.front().wndrect, *rect);
}

QColor WallCanvasTest::PixelAt(const QPoint& point)
{
    // Grabs the whole canvas each call, so child windows and the latest paint are included.
    return canvas.grab().toImage().pixelColor(point);
}
