/*
 * Shows one wall's cubes and tracks its windows and the selected cube. LoadWall or SelectWall
 * binds a wall; LayOut then fits the grid to the widget's size, and paints and resizes read that
 * grid. Operations on the cubes go through SendCubeOperation, which does nothing in offline debug.
 * The signal origin from the config file goes to the wall on binding and after each resize.
 */
#include "gui/shell/canvas/KOLMView.h"

#include "core/options/AppEnvironment.h"
#include "core/options/ServerOptions.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/canvas/RectTracker.h"
#include "gui/shell/canvas/ViewBackground.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/IniFile.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QPainter>

namespace {

// "LOOP"/"Origin" is read into 16 characters, the last for the terminator.
constexpr size_t kOriginBufferSize = 16;

} // namespace

// runPopup shows the menu through RunPopup unless it is replaced.
CKOLMView::CKOLMView(QWidget* parent) : QWidget(parent), runPopup(&RunPopup)
{
    // DrawCubes fills the whole rectangle on every paint, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

CKOLMView::~CKOLMView()
{
    // Only the pointers are dropped here; the window objects are not deleted in this destructor.
    currentWindow_ = nullptr;
    windows_.clear();
}

void CKOLMView::LoadWall(CKOLMSignalView* signalView)
{
    signalSource_ = signalView;
    ZOLT_RESOURCE_LIST walls;
    ResourceMgr().ListAllResources(RT_VWALL, true, walls);
    wall_.reset();
    for (const ZOLT_RESOURCE_PTR& resource : walls) {
        // The first listed resource that is a wall resource becomes the bound wall; with none,
        // wall_ stays empty.
        if (auto wall = std::dynamic_pointer_cast<WALL_RESOURCE>(resource)) {
            wall_ = std::move(wall);
            break;
        }
    }
    // The grid is laid out before the repaint so that the paint sees the new wall's cells.
    LayOut();
    update();
    SendSignalOrigin();
}

void CKOLMView::SelectWall(const std::string& wallId)
{
    std::shared_ptr<WALL_RESOURCE> wall = WallOperations().GetWallResource(wallId);
    const bool bound = wall != nullptr;
    // A wall id that the wall operations do not know keeps the wall bound before.
    if (bound)
        wall_ = std::move(wall);
    LayOut();
    update();
    // A wall just made in Wall Setting has had none yet: its first window would carry the cubes' own origin.
    if (bound)
        SendSignalOrigin();
}

void CKOLMView::SelectCube(int column, int row)
{
    selectedColumn_ = column;
    selectedRow_ = row;
    update();
}

bool CKOLMView::SelectCubeAt(const QPoint& point)
{
    // A wall without a layout takes no mouse action.
    if (!wall_ || !grid_.Valid())
        return false;
    // PointToCube limits the index to the last column or row, so a click on the margin selects an
    // edge cube.
    const GRID_INDEX cube = grid_.PointToCube(point);
    SelectCube(cube.x, cube.y);
    return true;
}

void CKOLMView::SetCurrentWindow(CKOLMWnd* window)
{
    // The window that was current before is repainted, so its current-window look goes away.
    if (currentWindow_)
        currentWindow_->update();
    currentWindow_ = window;
    if (window)
        window->update();
}

void CKOLMView::LayOut()
{
    grid_.LayOut(wall_.get(), width(), height());
}

std::string CKOLMView::WallId() const
{
    return wall_ ? wall_->oid : std::string();
}

bool CKOLMView::SelectedSignal(ZOLT_RESOURCE_PTR& signal) const
{
    return signalSource_ && signalSource_->List().GetFirstSelected(signal) && signal;
}

CKOLMWnd* CKOLMView::WindowAt(const QPoint& point) const
{
    // The list is searched from its back, so the window added last wins where windows overlap.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if ((*it)->geometry().contains(point))
            return *it;
    }
    return nullptr;
}

CKOLMWnd* CKOLMView::WindowById(int windowId) const
{
    for (CKOLMWnd* window : windows_) {
        if (window->Record() && window->Record()->id == windowId)
            return window;
    }
    return nullptr;
}

void CKOLMView::SendCubeOperation(const std::string& cubeId, const std::string& key, const std::string& value)
{
    if (OfflineDebugIsOn())
        return;
    DEVICE_CMD_RESULT_LIST results;
    // The device results are not read; the request is sent and nothing is reported.
    CubeOperations().RunCubeOperation(WallId(), cubeId, {{key, value}}, results);
}

void CKOLMView::DrawCubes(QPainter& painter)
{
    painter.fillRect(rect(), kViewBackground);
    if (!grid_.Valid())
        return;
    const int cellWidth = grid_.CellWidth(), cellHeight = grid_.CellHeight();
    for (int row = 0; row < wall_->row; ++row) {
        for (int column = 0; column < wall_->column; ++column) {
            const QRect cell(grid_.Rect().left() + column * cellWidth, grid_.Rect().top() + row * cellHeight,
                cellWidth, cellHeight);
            // Cells whose row and column are both even or both odd are light grey and the others
            // dark, giving a checkerboard.
            painter.fillRect(cell, (row % 2) == (column % 2) ? QColor(192, 192, 192) : QColor(128, 128, 128));
            if (column == selectedColumn_ && row == selectedRow_) {
                painter.setPen(QColor(255, 0, 0));
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
            // 1-based, two-digit row then column: row 0, column 11 gives "01-12".
            const QString label = QString::asprintf("%.2d-%.2d", row + 1, column + 1);
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine,
                painter.fontMetrics().elidedText(label, Qt::ElideRight, cell.width()));
        }
    }
}

void CKOLMView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawCubes(painter);
}

void CKOLMView::resizeEvent(QResizeEvent*)
{
    LayOut();
    // Windows keep their place in wall units, so each is placed again from its record after the
    // grid changes.
    for (CKOLMWnd* window : windows_) {
        if (window->Record())
            window->setGeometry(grid_.WallToCanvas(window->Record()->wndrect));
    }
    SendSignalOrigin();
}

void CKOLMView::SendSignalOrigin()
{
    if (WallId().empty())
        return;
    // "1" is used when the config file has no such key.
    const std::string origin =
        GetPrivateProfileString("LOOP", "Origin", "1", kOriginBufferSize, AppEnvironment().configIniPath);
    // An empty cube id addresses the whole wall rather than one cube.
    SendCubeOperation(std::string(), "SignalOrigin", origin);
}
