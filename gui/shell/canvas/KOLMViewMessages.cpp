/*
 * Routes posted drops and wall window messages to the canvas view and keeps its child window
 * widgets in step with the bound wall. event() sends a dropped resource to OnDrop and every
 * message in the wall window range to OnWindowMessage. OnWindowMessage creates, moves, refreshes
 * and deletes the CKOLMWnd widgets listed in windows_. A drop is checked, copied with its screen
 * point into a RESOURCE_DROP and posted back to the view, so OnDrop runs in a later event rather
 * than inside dropEvent. OnDrop then either replaces the sources of the window under the point or
 * opens a new window on the cube there.
 */
#include "gui/shell/canvas/DevicesNotDone.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/ResourceDrag.h"
#include "wall/windows/ClearWindowMessage.h"
#include "wall/windows/WindowMessages.h"

#include <QDropEvent>

namespace {

bool SameWallId(const std::string& a, const std::string& b)
{
    // QString's case-insensitive compare is used, so wall ids that differ only in case, such as
    // WALL1 and wall1, match.
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The message's wall when it is the bound one; every message is deleted with its event whatever it says.
template <class Message>
Message* ForWall(QEvent* event, int number, const std::string& wallId)
{
    auto* message = AsWindowMessage<VMSG>(event, number);
    auto* typed = message ? dynamic_cast<Message*>(message->Get()) : nullptr;
    // An empty bound wall id matches nothing, so no widget is touched while the view has no wall.
    return typed && !wallId.empty() && SameWallId(typed->wallid, wallId) ? typed : nullptr;
}

} // namespace

bool CKOLMView::event(QEvent* event)
{
    // A dropped resource is consumed here even when its payload is missing, so QWidget::event
    // never sees this message type.
    if (event->type() == WindowMessageType(WM_RESOURCE_DROPPED)) {
        if (auto* drop = AsWindowMessage<RESOURCE_DROP>(event, WM_RESOURCE_DROPPED); drop && drop->Get())
            OnDrop(*drop->Get());
        return true;
    }
    // Every event whose type lies between the opened and cleared message types is handed on and
    // reported as handled.
    if (event->type() >= WindowMessageType(WM_WND_OPENED) && event->type() <= WindowMessageType(WM_WND_CLEARED))
        return OnWindowMessage(event);
    return QWidget::event(event);
}

bool CKOLMView::OnWindowMessage(QEvent* event)
{
    const std::string wallId = WallId();
    // The new widget is a child of the view, placed by converting the wall rectangle to canvas
    // pixels through grid_, and stays in windows_ until RemoveWindow deletes it.
    if (auto* opened = ForWall<MSG_OPEN_WND>(event, WM_WND_OPENED, wallId); opened && opened->window) {
        auto* window = new CKOLMWnd(*this);
        window->Refresh(opened->window);
        window->setGeometry(grid_.WallToCanvas(opened->window->wndrect));
        window->show();
        windows_.push_back(window);
    } else if (auto* moved = ForWall<MSG_MOVE_WND>(event, WM_WND_MOVED, wallId)) {
        // Moves for ids not on the canvas are ignored. The record's rectangle is updated as well,
        // so later move and resize requests start from the place the wall reported.
        if (CKOLMWnd* window = WindowById(moved->wndid)) {
            window->Record()->wndrect = moved->wndrect;
            window->setGeometry(grid_.WallToCanvas(moved->wndrect));
            window->update();
        }
    } else if (auto* closed = ForWall<MSG_CLOSE_WND>(event, WM_WND_CLOSED, wallId)) {
        // WindowById may give null for an unknown id, and RemoveWindow returns at once on null.
        RemoveWindow(WindowById(closed->wndid));
    } else if (auto* replaced = ForWall<MSG_REPLACED_WND>(event, WM_WND_REPLACED, wallId); replaced && replaced->window) {
        if (CKOLMWnd* window = WindowById(replaced->window->id))
            window->Refresh(replaced->window);
    } else if (auto* cleared = ForWall<MSG_CLEAR_WND>(event, WM_WND_CLEARED, wallId)) {
        // The loop walks a copy because RemoveWindow erases from windows_. For example, clearing
        // types {2} over windows of types 1, 2 and 2 deletes the last two and keeps the first.
        const std::list<CKOLMWnd*> shown = windows_;
        for (CKOLMWnd* window : shown) {
            if (window->Record() && cleared->types.contains(window->Record()->type))
                RemoveWindow(window);
        }
    }
    // Events that matched no branch, or belonged to another wall, are still reported as handled.
    return true;
}

void CKOLMView::RemoveWindow(CKOLMWnd* window)
{
    if (!window)
        return;
    // currentWindow_ is cleared before the delete so the view never keeps a pointer to a deleted
    // widget.
    if (currentWindow_ == window)
        currentWindow_ = nullptr;
    windows_.remove(window);
    delete window;
}

void CKOLMView::dragEnterEvent(QDragEnterEvent* event)
{
    // Both enter and move accept only payloads that AcceptsResourceDrag approves, so other drags
    // show no drop target.
    if (AcceptsResourceDrag(*event->mimeData()))
        event->acceptProposedAction();
}

void CKOLMView::dragMoveEvent(QDragMoveEvent* event)
{
    if (AcceptsResourceDrag(*event->mimeData()))
        event->acceptProposedAction();
}

void CKOLMView::dropEvent(QDropEvent* event)
{
    if (!AcceptsResourceDrag(*event->mimeData()))
        return;
    // Every format is copied because the event's mime data belongs to the drag. The point is kept
    // in screen coordinates and mapped back in OnDrop.
    auto drop = std::make_unique<RESOURCE_DROP>();
    drop->data = std::make_unique<QMimeData>();
    for (const QString& format : event->mimeData()->formats())
        drop->data->setData(format, event->mimeData()->data(format));
    drop->globalPoint = mapToGlobal(event->position().toPoint());
    event->acceptProposedAction();
    PostMessageRetry(this, WM_RESOURCE_DROPPED, drop);
}

void CKOLMView::OnDrop(RESOURCE_DROP& drop)
{
    if (!drop.data || !wall_)
        return;
    const QPoint point = mapFromGlobal(drop.globalPoint);
    const ZOLT_RESOURCE_LIST resources = ReadResourceDragPayload(*drop.data);
    // Only the first resource of the payload is used. An empty list or a null first entry ends the
    // drop.
    if (resources.empty() || !resources.front())
        return;
    const ZOLT_RESOURCE& resource = *resources.front();
    // A drop on a window replaces its sources. A drop on empty canvas opens a window on the cube
    // under the point, but only while the grid is valid.
    if (const CKOLMWnd* window = WindowAt(point))
        ReplaceSources(*window, resource);
    else if (grid_.Valid())
        OpenWindow(grid_.PointToCubeRect(point), resource);
}

void CKOLMView::ReplaceSources(const CKOLMWnd& window, const ZOLT_RESOURCE& resource)
{
    // Nothing is sent unless the view has a wall id and the wall resource is found.
    if (WallId().empty() || !WallOperations().GetWallResource(WallId()))
        return;
    WND_SOURCE_PARAM request;
    // A window without a record asks with id -1 and type 0.
    request.wndid = window.Record() ? window.Record()->id : -1;
    request.type = window.Record() ? window.Record()->type : 0;
    request.spathroad = SourceRoads(resource);
    std::list<WND_SOURCE_PARAM> requests{request};
    WND_STATUSTREE_LIST results;
    WallOperations().OpenWallWindowsLocal(WallId(), requests, results);
    // The rectangle is passed to Outcome only so it can explain a refusal. A window without a
    // record uses an empty one.
    const WND_RECT rect = window.Record() ? window.Record()->wndrect : WND_RECT{};
    if (const std::optional<int> windowId = Outcome(results, &resource, rect, request.wndid))
        ShowDone(*windowId, "now shows " + ResourceText(resource) + DevicesNotDone(results));
}
