#pragma once

#include "gui/shell/seams/WallOperations.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Walls held by identifier, with the windows a snapshot shows; every operation is recorded as its name and
// wall ("MoveWallWindows W") and answers the set status, or 0x10001:0x2011 for a wall it does not hold. As the
// engine does, a held wall holds the windows its opens carry out, moves them and lets the closed ones go.
class CFakeWallOperations : public IWallOperations {
public:
    std::shared_ptr<WALL_RESOURCE> GetWallResource(const std::string& wallId) override;
    RESULT_STATUS OpenWallWindows(const std::string& wallId, const INNER_ONLINE_USER_RESOURCE& user,
        std::list<INNER_CREATE_WND_PARAM>& params, WND_STATUSTREE_LIST& results) override;
    RESULT_STATUS OpenWallWindowsLocal(
        const std::string& wallId, std::list<WND_SOURCE_PARAM>& requests, WND_STATUSTREE_LIST& results) override;
    RESULT_STATUS MoveWallWindows(
        WND_STATUSTREE_LIST& results, const std::string& wallId, std::list<WND_MOVE_PARAM>& moves) override;
    RESULT_STATUS CloseWallWindows(const std::set<std::string>& groupIds, const std::set<std::string>& sceneIds,
        const std::string& wallId, std::set<int>& windowIds, WND_STATUSTREE_LIST& results) override;
    RESULT_STATUS LockWindows(
        const std::string& wallId, const std::function<void(const WINDOW_REF_LIST& windows)>& visit) override;
    bool RunUnderWallLock(const std::string& wallId, const std::function<void()>& work) override;
    // The set reason for a held wall, else nothing; not recorded among the calls.
    std::string ExplainNoRoad(
        const std::string& wallId, const ZOLT_RESOURCE& signal, const WND_RECT& rect, int ownWindow) override;

    std::map<std::string, std::shared_ptr<WALL_RESOURCE>> walls;
    std::vector<std::unique_ptr<INNER_ZOLT_WINDOW>> windows;
    RESULT_STATUS answer{MODULE_SERVER, 0};
    std::vector<std::string> calls;
    // Copies of what the last calls were given.
    std::list<INNER_CREATE_WND_PARAM> openedParams;
    std::list<WND_SOURCE_PARAM> resourcedRequests;
    std::list<WND_MOVE_PARAM> moves;
    std::set<int> closedIds;
    // Closing finds every window id it is given but these, and takes the found ones out of the set, as the engine
    // does.
    std::set<int> missingIds;
    // Closing finds these windows but keeps them, as the engine keeps a locked window or one whose close failed.
    std::set<int> keptIds;
    // The window id that the results of opening, re-sourcing and moving carry.
    int resultWindowId = -1;
    // What ExplainNoRoad answers.
    std::string noRoadReason;
    // The status codes that opening, re-sourcing and moving answer in their result lists, one result each, each
    // carrying a copy of a window; empty: no result. Opening and moving carry out a result of code 0 or 1, in the
    // order of the requests.
    std::vector<uint32_t> resultCodes;
    // A result of code 1 stands for a window the engine failed, as it answers a window whose position its panels
    // were not sent or a move it put back: nothing is opened or moved for it.
    bool codeOneFailed = false;
    // The device results that every result carries, as the engine notes a matrix that did not do its part; closing
    // gives a result for each window it closes.
    std::list<DEVICE_CMD_RESULT> deviceResults;

private:
    RESULT_STATUS Record(const char* operation, const std::string& wallId);
    void FillResults(WND_STATUSTREE_LIST& results) const;
    // Whether the result of the request at the index was carried out.
    bool CarriedOut(size_t index) const;
    INNER_ZOLT_WINDOW* HeldWindow(int id) const;
};
