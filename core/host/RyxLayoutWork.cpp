/*
 * Drains the pending layouts and replays each one as a window-open request. Each request is made
 * on behalf of a bridge login whose handle is -1.
 */
#include "core/host/RyxLayoutWork.h"

#include "core/server/ZOLTReqDispatcher.h"
#include "platform/Text.h"

namespace {

constexpr int64_t kBridgeLoginHandle = -1;

} // namespace

CRyxLayoutWork::CRyxLayoutWork() : login_(std::make_shared<INNER_ONLINE_USER_RESOURCE>(kBridgeLoginHandle)) {}

void CRyxLayoutWork::Run()
{
    std::map<std::string, WALL_REQUEST_LIST> taken;
    {
        std::lock_guard guard(lock);
        // Swapping the map out keeps the lock short, and the dispatcher runs without it. Layouts
        // queued meanwhile wait for the next pass.
        taken.swap(pending);
    }
    for (const auto& entry : taken)
        ApplyModeData(entry.second);
}

void CRyxLayoutWork::ApplyModeData(const WALL_REQUEST_LIST& walls)
{
    login_->oid = "KOLM_CLIENT.RYX";
    const std::string body = LayoutDocument(walls);
    std::unique_ptr<CMD_RESULT> result;
    std::unique_ptr<INNER_USERLOG> userLog;
    CZOLTReqDispatcher::GetInstance().OpenWindowsRequest(login_, body, Utf16Length(body), result, userLog);
}
