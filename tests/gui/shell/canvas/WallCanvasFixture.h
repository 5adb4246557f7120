#pragma once

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "support/gui/ResourceViewFixture.h"
#include "support/gui/ScopedWorkPath.h"

#include <QImage>

#include <memory>
#include <optional>
#include <ostream>
#include <set>

inline void PrintTo(const WND_RECT& rect, std::ostream* os)
{
    *os << "{" << rect.left << ", " << rect.top << ", " << rect.width << ", " << rect.height << "}";
}

// Posts a drop of the resource at the canvas point, as the canvas's own drop handler posts it, and lets the canvas
// take it.
void PostResourceDrop(CKOLMView& canvas, const ZOLT_RESOURCE_PTR& resource, const QPoint& point);

// A canvas of 1000 x 600 showing wall "W" of 2 rows and 4 columns of 100 x 100 units (cells of 250 x 300 pixels),
// with a signal view whose list holds signal "S" (type 3), and the walls, the cubes and the prompts faked.
class WallCanvasTest : public ResourceViewTest {
protected:
    WallCanvasTest();

    // Makes the signal the list's only, selected item; none: an empty list.
    void SelectSignal(bool selected);
    // Posts the message and lets the canvas take it.
    void Deliver(int number, std::unique_ptr<VMSG> message);
    // An open message for window id of the type on the wall rectangle, for the wall given, which the faked walls
    // hold when they hold that wall.
    CKOLMWnd* Open(int id, int type, const WND_RECT& rect, const std::string& wallId = "W");
    // Posts a drop of the signal at the canvas point.
    void Drop(const QPoint& point);
    void Click(Qt::MouseButton button, const QPoint& point, bool twice = false);
    // An open, a re-source and a move, each answered with code 0: a drop on cube 02-03 opens window 7; window 9,
    // opened on the first cube, is given the signal by a drop and double-clicked onto the cube it touches.
    void OpenResourceAndMove();
    // Presses the left button on the window at the grip (its pixels), moves half the way and then all of it (canvas
    // pixels) and lets go.
    void DragBy(CKOLMWnd& window, const QPoint& grip, const QPoint& by);
    // The one move request of window 3 to the rectangle that the walls took; none: no request.
    void ExpectMoveOfWindow3(const std::optional<WND_RECT>& rect);
    QColor PixelAt(const QPoint& point);

    CScopedWorkPath work;
    std::shared_ptr<WALL_RESOURCE> wall = std::make_shared<WALL_RESOURCE>();
    std::shared_ptr<SIGNAL_RESOURCE> signal = Signal("KOLM_SIGNAL.s", "Studio", 1);
    CKOLMSignalView signalView;
    CKOLMView canvas;
    // What the canvas's popups offered, by their items' texts, and the command the test answers.
    std::vector<QString> offered;
    int chosenCommand = 0;
};
