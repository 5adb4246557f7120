/*
 * Plays the wall engine for shell tests. Each operation stores a copy of its input in a public
 * field, applies its effect to the windows of a held wall, and ends with Record, which logs the
 * call and picks the status. Opening, re-sourcing and moving fill their result lists from
 * resultCodes through FillResults, and CarriedOut decides request by request whether opening or
 * moving takes effect. Closing builds its own results, one for each window it closes.
 */
#include "support/gui/FakeWallOperations.h"

#include "core/server/RequestWalls.h"

#include <algorithm>

std::shared_ptr<WALL_RESOURCE> CFakeWallOperations::GetWallResource(const std::string& wallId)
{
    const auto found = walls.find(wallId);
    return found == walls.end() ? nullptr : found->second;
}

RESULT_STATUS CFakeWallOperations::Record(const char* operation, const std::string& wallId)
{
    calls.push_back(std::string(operation) + " " + wallId);
    // The status depends only on whether the wall is held, not on what the operation did.
    return walls.contains(wallId) ? answer : RESULT_STATUS(MODULE_SERVER, WALL_NOT_FOUND);
}

void CFakeWallOperations::FillResults(WND_STATUSTREE_LIST& results) const
{
    // One result per code whatever the number of requests; each gets a new empty window and its
    // own copy of deviceResults.
    for (const uint32_t code : resultCodes) {
        auto result = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
        result->status = RESULT_STATUS(MODULE_SERVER, code);
        result->handle = resultWindowId;
        result->window = std::make_shared<ZOLT_WINDOW>();
        result->statustree = deviceResults;
        results.push_back(std::move(result));
    }
}

bool CFakeWallOperations::CarriedOut(size_t index) const
{
    // With resultCodes {0, 1, 5} and codeOneFailed set, only request 0 is carried out; any request
    // past the end of resultCodes never is.
    return index < resultCodes.size() && (resultCodes[index] == 0 || (resultCodes[index] == 1 && !codeOneFailed));
}

INNER_ZOLT_WINDOW* CFakeWallOperations::HeldWindow(int id) const
{
    const auto found = std::ranges::find_if(windows, [id](const auto& window) { return window->id == id; });
    return found == windows.end() ? nullptr : found->get();
}

RESULT_STATUS CFakeWallOperations::OpenWallWindows(const std::string& wallId, const INNER_ONLINE_USER_RESOURCE&,
    std::list<INNER_CREATE_WND_PARAM>& params, WND_STATUSTREE_LIST& results)
{
    openedParams = params;
    FillResults(results);
    size_t index = 0;
    for (const INNER_CREATE_WND_PARAM& param : params) {
        // The index advances for every request, carried out or not, so results line up with
        // requests by position.
        if (CarriedOut(index++) && walls.contains(wallId)) {
            auto& window = windows.emplace_back(std::make_unique<INNER_ZOLT_WINDOW>());
            window->id = resultWindowId;
            window->type = param.type;
            window->wndrect = param.wndrect;
            window->spathroad = param.spathroad;
        }
    }
    return Record("OpenWallWindows", wallId);
}

RESULT_STATUS CFakeWallOperations::OpenWallWindowsLocal(
    const std::string& wallId, std::list<WND_SOURCE_PARAM>& requests, WND_STATUSTREE_LIST& results)
{
    resourcedRequests = requests;
    FillResults(results);
    return Record("OpenWallWindowsLocal", wallId);
}

RESULT_STATUS CFakeWallOperations::MoveWallWindows(
    WND_STATUSTREE_LIST& results, const std::string& wallId, std::list<WND_MOVE_PARAM>& requested)
{
    moves = requested;
    FillResults(results);
    size_t index = 0;
    for (const WND_MOVE_PARAM& move : requested) {
        // An id that no held window has is skipped, as is every move on a wall not held.
        INNER_ZOLT_WINDOW* window = walls.contains(wallId) ? HeldWindow(move.id) : nullptr;
        if (CarriedOut(index++) && window)
            window->wndrect = move.wndrect;
    }
    return Record("MoveWallWindows", wallId);
}

RESULT_STATUS CFakeWallOperations::CloseWallWindows(const std::set<std::string>&, const std::set<std::string>&,
    const std::string& wallId, std::set<int>& windowIds, WND_STATUSTREE_LIST& results)
{
    closedIds = windowIds;
    // closedIds keeps the full request; what stays in windowIds is only the missing ids, even for
    // a wall not held.
    std::erase_if(windowIds, [this](int id) { return !missingIds.contains(id); });
    if (walls.contains(wallId)) {
        std::erase_if(windows, [&](const std::unique_ptr<INNER_ZOLT_WINDOW>& window) {
            // An empty request closes every window not kept. With windows 1 and 2, ids {1, 2},
            // missingIds {2} and keptIds empty, only window 1 closes and windowIds ends as {2}.
            const bool found = closedIds.empty() || (closedIds.contains(window->id) && !missingIds.contains(window->id));
            const bool closed = found && !keptIds.contains(window->id);
            if (closed) {
                auto& result = results.emplace_back(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>());
                result->status = RESULT_STATUS(MODULE_SERVER, 0);
                result->handle = window->id;
                result->statustree = deviceResults;
            }
            return closed;
        });
    }
    return Record("CloseWallWindows", wallId);
}

RESULT_STATUS CFakeWallOperations::LockWindows(
    const std::string& wallId, const std::function<void(const WINDOW_REF_LIST&)>& visit)
{
    // The status is fixed before the visit; a wall not held is recorded but never visited.
    const RESULT_STATUS status = Record("LockWindows", wallId);
    if (walls.contains(wallId)) {
        WINDOW_REF_LIST snapshot;
        // The snapshot holds raw pointers to windows the fake still owns; they stay valid only
        // while windows keeps those entries.
        for (const std::unique_ptr<INNER_ZOLT_WINDOW>& window : windows)
            snapshot.push_back(window.get());
        visit(snapshot);
    }
    return status;
}

std::string CFakeWallOperations::ExplainNoRoad(
    const std::string& wallId, const ZOLT_RESOURCE&, const WND_RECT&, int)
{
    return walls.contains(wallId) ? noRoadReason : std::string();
}

bool CFakeWallOperations::RunUnderWallLock(const std::string& wallId, const std::function<void()>& work)
{
    // Recorded even when the wall is not held; the work then never runs.
    Record("RunUnderWallLock", wallId);
    if (!walls.contains(wallId))
        return false;
    work();
    return true;
}
