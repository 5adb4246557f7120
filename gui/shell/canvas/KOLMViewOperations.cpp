/*
 * Carries out the canvas view's requests to the wall and reports each answer in the status bar. It
 * can open a window on a rectangle with one resource as its source, or close windows by id.
 * Outcome is the shared check after a wall call: it returns the first result's handle, or explains
 * the refusal and shows the no-channel prompt. HeldWindows copies the wall's window list, and
 * callers use it after a request to see what the wall now holds.
 */
#include "core/host/BuiltinOperator.h"
#include "gui/shell/canvas/DevicesNotDone.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/WallAnswers.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WallCubeFailures.h"
#include "model/vocabulary/WindowTypes.h"
#include "platform/DebugOutput.h"
#include "platform/ResultStatusText.h"

#include <algorithm>

std::list<SPATH_ROAD> CKOLMView::SourceRoads(const ZOLT_RESOURCE& resource)
{
    // Each source road carries only the resource's oid and type.
    SPATH_ROAD road;
    road.src.oid = resource.oid;
    road.src.type = resource.type;
    return {road};
}

void CKOLMView::CloseWindows(std::set<int> windowIds)
{
    if (WallId().empty())
        return;
    // The request is copied because CloseWallWindows takes windowIds by reference and removes from
    // it the ids the wall found.
    const std::set<int> requested = windowIds;
    WND_STATUSTREE_LIST results;
    const RESULT_STATUS status = WallOperations().CloseWallWindows({}, {}, WallId(), windowIds, results);
    // The ids the wall found leave the set; of those, the windows it no longer holds were closed.
    const std::map<int, WND_RECT> held = HeldWindows();
    // Example: request {3, 5, 8}. The wall removes 3 and 5 from the set, 3 is still held and 5 is
    // gone, so one window counts as closed.
    const auto closed = static_cast<size_t>(std::ranges::count_if(
        requested, [&](int id) { return !windowIds.contains(id) && !held.contains(id); }));
    // An empty request means every window. It counts as done only when the call succeeded and the
    // wall then holds none.
    const bool allClosed = requested.empty() ? status.Succeeded() && held.empty() : closed == requested.size();
    QString text;
    if (requested.empty())
        text = allClosed ? "All windows closed" : "Not every window was closed";
    else if (requested.size() == 1 && closed == 1)
        text = QString("Window %1 closed").arg(*requested.begin());
    else if (allClosed)
        text = QString("%1 windows closed").arg(closed);
    else
        text = QString("%1 of %2 windows closed").arg(closed).arg(requested.size());
    // The devices that did not follow are appended only when every requested window closed.
    UserPrompts().ShowStatus(this, allClosed ? text + DevicesNotDone(results) : text);
}

void CKOLMView::OpenWindow(const WND_RECT& rect, const ZOLT_RESOURCE& resource)
{
    if (WallId().empty())
        return;
    INNER_CREATE_WND_PARAM param;
    param.type = WT_LSP;
    param.wndrect = rect;
    param.spathroad = SourceRoads(resource);
    std::list<INNER_CREATE_WND_PARAM> params{param};
    WND_STATUSTREE_LIST results;
    // The wall resource is checked before anything is sent; without it the request is dropped.
    if (!WallOperations().GetWallResource(WallId()))
        return;
    WallOperations().OpenWallWindows(WallId(), GetBuiltinOperator(), params, results);
    const std::optional<int> windowId = Outcome(results, &resource, rect);
    if (!windowId)
        return;
    // A returned handle counts as opened only if the wall now holds a window with that id.
    // Otherwise the status gives the cube failure note and what the devices did.
    if (HeldWindows().contains(*windowId))
        ShowDone(*windowId, "opened: " + ResourceText(resource) + DevicesNotDone(results));
    else
        UserPrompts().ShowStatus(this, "Window could not be opened: " + ResourceText(resource) +
                                           WindowCubeFailureNote(WallId(), results) + WhatDevicesDid(results));
}

QString CKOLMView::ResourceText(const ZOLT_RESOURCE& resource)
{
    return QString::fromStdString(resource.name.empty() ? resource.oid : resource.name);
}

std::optional<int> CKOLMView::Outcome(const WND_STATUSTREE_LIST& results, const ZOLT_RESOURCE* signal,
    const WND_RECT& rect, int ownWindow, bool needWindow)
{
    if (!WallRefused(results, needWindow))
        return results.front()->handle;
    // An explanation from the wall's road search comes first. Without one, the text comes from the
    // first result's status: its name when WallAnswerText knows it, else the raw status text.
    std::string reason = signal ? WallOperations().ExplainNoRoad(WallId(), *signal, rect, ownWindow) : std::string();
    if (reason.empty() && (results.empty() || !results.front())) {
        reason = "No Channel: the wall gave no result";
    } else if (reason.empty()) {
        const RESULT_STATUS& status = results.front()->status;
        const std::string named = WallAnswerText(status);
        reason = "No Channel: " + (!named.empty() ? named : "the wall answered " + ResultStatusText(status));
    }
    OutputDebugString(reason + "\n");
    UserPrompts().ShowStatus(this, QString::fromStdString(reason));
    UserPrompts().ShowMessage(this, "No Channel");
    return std::nullopt;
}

void CKOLMView::ShowDone(int windowId, const QString& done)
{
    // A negative id, as from a window without a record, leaves the number out, giving for example
    // Window opened: name.
    UserPrompts().ShowStatus(this, (windowId >= 0 ? QString("Window %1 ").arg(windowId) : QString("Window ")) + done);
}

std::map<int, WND_RECT> CKOLMView::HeldWindows()
{
    std::map<int, WND_RECT> held;
    // The windows are copied into the map inside the callback, so callers get a copy that outlives
    // the call.
    WallOperations().LockWindows(WallId(), [&held](const WINDOW_REF_LIST& windows) {
        for (const INNER_ZOLT_WINDOW* window : windows)
            held.emplace(window->id, window->wndrect);
    });
    return held;
}
