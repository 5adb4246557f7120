#pragma once

#include "core/host/RyxLayoutFiles.h"
#include "core/server/RequestConnection.h"
#include "core/threads/MyThread.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

// The layouts that the sibling platform sends for the walls, and the worker pass that opens them. Shared with
// the bridge's worker thread.
class CRyxLayoutWork : public CThreadWork {
public:
    CRyxLayoutWork();

    // Takes the whole pending map under the lock and applies its entries in key order.
    void Run() override;
    // Opens the windows through the request dispatcher's window-open request as the sibling platform's
    // operator "KOLM_CLIENT.RYX"; the request's reply and user log are dropped.
    void ApplyModeData(const WALL_REQUEST_LIST& walls);

    // Guards only the pending map.
    std::mutex lock;
    std::map<std::string, WALL_REQUEST_LIST> pending;

private:
    // The bridge's login, built once.
    const ONLINE_USER_PTR login_;
};
