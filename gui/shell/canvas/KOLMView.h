#pragma once

#include "gui/shell/canvas/CanvasGrid.h"
#include "model/records/ResourceRecords.h"
#include "model/records/WallRecords.h"
#include "model/records/WndOpResult.h"

#include <QMimeData>
#include <QWidget>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class CKOLMSignalView;
class CKOLMWnd;
class QMenu;
class QMouseEvent;

// Commands of the canvas's context menu (menu 245).
inline constexpr int ID_CLOSE_CURRENT_WINDOW = 32965;
inline constexpr int ID_CLOSE_OTHER_WINDOWS = 32966;
inline constexpr int ID_CLOSE_ALL_WINDOWS = 32967;
inline constexpr int ID_POWER_ON_CUBE = 32968;
inline constexpr int ID_POWER_OFF_CUBE = 32969;
inline constexpr int ID_POWER_ON_ALL_CUBES = 32997;
inline constexpr int ID_POWER_OFF_ALL_CUBES = 32999;
inline constexpr int ID_SINGLE_DISPLAY = 33013;
inline constexpr int ID_SPLICING_DISPLAY = 33014;

// What a drop on the canvas hands over: the dragged data and the drop point in screen coordinates.
struct RESOURCE_DROP {
    std::unique_ptr<QMimeData> data;
    QPoint globalPoint;
};

// A mouse event's point as the window system packs it: signed 16-bit coordinates.
QPoint ClientPoint(const QMouseEvent& event);

// The pane at the top right of the main frame that shows one wall: its cubes scaled to fit and centred, and its
// windows as child rectangles that follow the wall's window messages. The mouse selects cubes and windows, opens
// windows with a rubber band or a dropped signal, drags a window onto other cubes, and toggles a window between its
// own size and the cubes it touches; the context menu closes windows, powers cubes and fills the wall with one signal.
class CKOLMView : public QWidget {
    Q_OBJECT

public:
    explicit CKOLMView(QWidget* parent = nullptr);
    ~CKOLMView() override;

    // Binds the first wall by name that the resource manager lists; the signal view's list holds the signal
    // that the canvas opens windows of. A wall bound gets the signal origin.
    void LoadWall(CKOLMSignalView* signalView);
    // Binds the wall when the walls hold it, and sends it the signal origin; any other wall stays bound.
    void SelectWall(const std::string& wallId);

    // Empty while no wall is bound.
    const std::shared_ptr<WALL_RESOURCE>& Wall() const { return wall_; }
    CKOLMSignalView* SignalSource() const { return signalSource_; }
    // 0-based, -1 while no cube is selected.
    int SelectedColumn() const { return selectedColumn_; }
    int SelectedRow() const { return selectedRow_; }
    void SelectCube(int column, int row);
    const CCanvasGrid& Grid() const { return grid_; }

    CKOLMWnd* CurrentWindow() const { return currentWindow_; }
    // Makes the window current, repainting the one before and it.
    void SetCurrentWindow(CKOLMWnd* window);
    const std::list<CKOLMWnd*>& Windows() const { return windows_; }
    // Moves the window to where it was dropped after a drag (canvas pixels), its corner on the nearest cube corner
    // at which it fits inside the wall and its size kept, as the nearest whole cubes up to the wall's; a drop that
    // lands where it is moves nothing.
    void MoveWindowTo(CKOLMWnd& window, const QRect& dropped);
    // Resizes the window to where its handle was let go (canvas pixels): the edges that the handle moves land on
    // the nearest cube borders inside the wall, at least one cube from the edges that stay, which keep their own
    // nearest borders inside the wall.
    void ResizeWindowTo(CKOLMWnd& window, const QRect& dragged, int handle);

    // What the left button down, a left double click and the right button up do at a point of the canvas, also
    // when a wall window passes its clicks on.
    void LeftButtonDown(const QPoint& point);
    void LeftButtonDoubleClick(const QPoint& point);
    void RightButtonUp(const QPoint& point);

    void OnCommand(int command);
    // The first popup of menu 245.
    static std::unique_ptr<QMenu> LoadCanvasMenu();
    // Shows the context menu and answers the command chosen (0: none); tests answer without a popup.
    std::function<int(QMenu& menu, const QPoint& globalPoint)> runPopup;
    // The tracker of a rubber band while one runs.
    class CRectTracker* RubberBand() const { return rubberBand_.get(); }

    // Paints the background, the cells with their labels and the selected cell's frame.
    void DrawCubes(QPainter& painter);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void LayOut();
    // The "SignalOrigin" of Config.INI to every cube of the bound wall.
    void SendSignalOrigin();
    bool SelectCubeAt(const QPoint& point);
    CKOLMWnd* WindowAt(const QPoint& point) const;
    CKOLMWnd* WindowById(int windowId) const;
    // The bound wall's identifier; empty without a wall.
    std::string WallId() const;
    bool SelectedSignal(ZOLT_RESOURCE_PTR& signal) const;
    void SendCubeOperation(const std::string& cubeId, const std::string& key, const std::string& value);

    void TrackRubberBand(const QPoint& point);
    void OpenOnRubberBand(const QRect& pixels);
    // One road from the resource (identifier and type), the only source of a window the canvas asks for.
    static std::list<SPATH_ROAD> SourceRoads(const ZOLT_RESOURCE& resource);
    void OpenWindow(const WND_RECT& rect, const ZOLT_RESOURCE& resource);
    void ReplaceSources(const CKOLMWnd& window, const ZOLT_RESOURCE& resource);
    // Spans the window over the wall's cubes that its frame touches, or gives it back its own place on the nearest
    // whole cubes inside the wall.
    void ToggleFullExtent(CKOLMWnd& window);
    // The wall's move request; done names what the status bar says of a move the wall carried out.
    void MoveWindow(const CKOLMWnd& window, const WND_RECT& rect, const QString& done = "moved to");
    void CloseWindows(std::set<int> windowIds);
    void FillWall(bool openCubeWindows);
    static QString ResourceText(const ZOLT_RESOURCE& resource);
    // The window id of the wall's first result for an open, move or replace that did not fail; else why the
    // signal finds no road to the rectangle (wall units) for ownWindow (-1: a new window), or else the wall's answer
    // in words (its code where it has none), in the status bar and the debug output, "No Channel" in a box, and
    // nothing.
    std::optional<int> Outcome(const WND_STATUSTREE_LIST& results, const ZOLT_RESOURCE* signal, const WND_RECT& rect,
        int ownWindow = -1, bool needWindow = false);
    // "Window <id> " and what was done, in the status bar.
    void ShowDone(int windowId, const QString& done);
    // The rectangles of the windows the bound wall holds now, by id. The wall answers code 1 both for a window it
    // opened or moved with a failed step and for one it failed or put back, and it takes a window it refuses to
    // close out of the ids to close as well: what it holds afterwards tells what was done.
    std::map<int, WND_RECT> HeldWindows();
    void ShowContextMenu(const QPoint& point, const QPoint& globalPoint);

    bool OnWindowMessage(QEvent* event);
    void OnDrop(RESOURCE_DROP& drop);
    void RemoveWindow(CKOLMWnd* window);

    std::shared_ptr<WALL_RESOURCE> wall_;
    CCanvasGrid grid_;
    CKOLMSignalView* signalSource_ = nullptr;
    int selectedColumn_ = -1;
    int selectedRow_ = -1;
    CKOLMWnd* currentWindow_ = nullptr;
    std::list<CKOLMWnd*> windows_;
    std::unique_ptr<class CRectTracker> rubberBand_;
};
