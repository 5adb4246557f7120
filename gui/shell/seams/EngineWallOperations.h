/*
 * Declares the engine-backed implementation of IWallOperations that GuiSeams installs as the
 * default walls seam. Each override finds the wall in the multi-wall manager and calls the wall
 * engine while holding that wall's lock in shared mode.
 */
#pragma once

#include "gui/shell/seams/WallOperations.h"

// The wall operations of the program, on the walls of the multi-wall manager; an unknown wall answers
// 0x10001:0x2011.
class CEngineWallOperations : public IWallOperations {
public:
    // Empty for an unknown wall; otherwise the wall's own record, read under its shared lock.
    std::shared_ptr<WALL_RESOURCE> GetWallResource(const std::string& wallId) override;
    RESULT_STATUS OpenWallWindows(const std::string& wallId, const INNER_ONLINE_USER_RESOURCE& user,
        std::list<INNER_CREATE_WND_PARAM>& params, WND_STATUSTREE_LIST& results) override;
    RESULT_STATUS OpenWallWindowsLocal(
        const std::string& wallId, std::list<WND_SOURCE_PARAM>& requests, WND_STATUSTREE_LIST& results) override;
    RESULT_STATUS MoveWallWindows(
        WND_STATUSTREE_LIST& results, const std::string& wallId, std::list<WND_MOVE_PARAM>& moves) override;
    RESULT_STATUS CloseWallWindows(const std::set<std::string>& groupIds, const std::set<std::string>& sceneIds,
        const std::string& wallId, std::set<int>& windowIds, WND_STATUSTREE_LIST& results) override;
    // Answers success whenever the wall exists, whatever visit does.
    RESULT_STATUS LockWindows(
        const std::string& wallId, const std::function<void(const WINDOW_REF_LIST& windows)>& visit) override;
    // Because the lock is shared, work runs while no exclusive holder of the wall's lock can
    // write.
    bool RunUnderWallLock(const std::string& wallId, const std::function<void()>& work) override;
    std::string ExplainNoRoad(
        const std::string& wallId, const ZOLT_RESOURCE& signal, const WND_RECT& rect, int ownWindow) override;
};
