/*
 * Opens windows on the walls named in an XML request. The body is read into one parameter list per
 * wall, and each list goes down the path its wall identifier selects: matrix device, preview wall,
 * or a named wall. The per-window status trees that come back are copied into both the reply and
 * the user log. A wall's status, and the request's, are lowered to partial when any window failed,
 * and the wall snapshot is captured after every request.
 */
#include "core/server/RequestWalls.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "core/server/ZOLTSnapshotMgr.h"
#include "model/archive/XmlArchive.h"
#include "model/forms/WindowXml.h"
#include "platform/Text.h"

namespace {

// This is the status code for a partial success, used both for a single wall and for the whole
// request.
constexpr uint32_t kSomeFailed = 1;

RESULT_STATUS ServerStatus(uint32_t code)
{
    return RESULT_STATUS(MODULE_SERVER, code);
}

void FailEachWindow(const WND_PARAM_LIST& params, uint32_t code, WND_STATUSTREE_LIST& results)
{
    for (const INNER_CREATE_WND_PARAM& param : params)
        AppendWindowStatusTree(param, ServerStatus(code), results);
}

// The four steps of the preview wall under its lock and the path finder's; a success counts as partial when
// the build step reported failures or parameters were left unplaced.
RESULT_STATUS OpenPreviewWindows(IRequestWalls& walls, const ONLINE_USER_PTR& login, WND_PARAM_LIST& params,
    WND_STATUSTREE_LIST& results)
{
    const std::unique_ptr<IPreviewPlacement> placement =
        walls.HasPreviewModule() ? walls.BeginPreviewPlacement() : nullptr;
    if (!placement) {
        FailEachWindow(params, PREVIEW_MODULE_MISSING, results);
        return ServerStatus(PREVIEW_MODULE_MISSING);
    }
    placement->ReuseMatchingWindows(params, results);
    // Only the count is compared. For example, 3 entries before the build and 5 after marks the
    // result partial.
    const size_t before = results.size();
    placement->BuildNewWindows(params, results);
    const bool buildReported = results.size() != before;
    placement->ReplaceWindows(login, params, results);
    // Parameters still in the list were placed by no step, and each gets one WINDOW_NOT_PLACED
    // entry before the apply.
    const bool left = !params.empty();
    FailEachWindow(params, WINDOW_NOT_PLACED, results);
    RESULT_STATUS status = placement->ApplyWindows(login, results);
    // A failed apply keeps its own status; only a success is lowered to partial.
    if (status.Succeeded() && (buildReported || left))
        status = ServerStatus(kSomeFailed);
    return status;
}

RESULT_STATUS OpenWallRequest(IRequestWalls& walls, const ONLINE_USER_PTR& login, WALL_WND_PARAM_LIST& wall,
    WND_STATUSTREE_LIST& results)
{
    const std::string& wallId = wall.first;
    // An empty identifier selects the matrix-device windows. The DVR wall answers success without
    // opening anything or adding results.
    if (wallId.empty())
        return walls.OpenMatrixDeviceWindows(login, wall.second, results);
    if (wallId == PREVIEW_ID)
        return OpenPreviewWindows(walls, login, wall.second, results);
    if (wallId == DVR_WALL_ID)
        return ServerStatus(0);
    // A wall identifier that the walls object does not know yields no status, and this is reported
    // as WALL_NOT_FOUND.
    return walls.OpenWallWindows(wallId, wall.second, login, results).value_or(ServerStatus(WALL_NOT_FOUND));
}

} // namespace

void CZOLTReqDispatcher::OpenWindowsRequest(const ONLINE_USER_PTR& login, const std::string& body, size_t length,
    std::unique_ptr<CMD_RESULT>& result, std::unique_ptr<INNER_USERLOG>& userLog)
{
    std::list<WALL_WND_PARAM_LIST> request;
    CXmlArchive document;
    LoadXmlArchiveText(TruncateUtf16(body, length), document);
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, request), LoadWallWndParamList);

    auto reply = std::make_unique<CMD_RESULT_DETAIL<WALL_OPRESULT_LIST>>();
    auto log = std::make_unique<USERLOG_WALL_RESULTS>();
    const std::shared_ptr<IRequestWalls> walls = GetRequestWalls();
    bool wallFailed = false;
    for (WALL_WND_PARAM_LIST& wall : request) {
        // One log entry and one reply entry are added in step for each wall, in request order.
        WALL_WND_STATUSTREE_RESULT& logged = log->payload.emplace_back();
        WALL_WND_OPRESULT<WND_OPRESULT_INDEX>& answered = reply->detail.emplace_back();
        logged.oid = wall.first;
        logged.status = OpenWallRequest(*walls, login, wall, logged.window);

        answered.oid = logged.oid;
        answered.status = logged.status;
        for (const auto& window : logged.window) {
            // Null entries in a status tree are skipped by both the failure check and the copy.
            if (!window)
                continue;
            if (window->status.Failed())
                logged.status = answered.status = ServerStatus(kSomeFailed);
            answered.window.push_back(*window);
        }
        wallFailed = wallFailed || logged.status.Failed();
        wall.second.clear();
    }
    // The overall status is partial when any wall's status counts as failed.
    reply->status = log->status = ServerStatus(wallFailed ? kSomeFailed : 0);
    result = std::move(reply);
    userLog = std::move(log);
    // Capture returns at once while the snapshot manager is in its finished state.
    Snapshot().Capture();
}
