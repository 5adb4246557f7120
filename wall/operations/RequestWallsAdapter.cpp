/*
 * Forwards the request dispatcher's wall calls to the process-wide singletons: the multi-wall
 * manager for named walls and scenes, the matrix-device wall and the preview wall. Requests
 * without a login act as one shared operator built from 0.
 */
#include "wall/operations/RequestWallsAdapter.h"

#include "wall/operations/ModeWindowRoads.h"
#include "wall/operations/WallOpen.h"
#include "wall/special/MDeviceWall.h"
#include "wall/special/PreviewWall.h"
#include "wall/walls/MultiWall.h"

#include <shared_mutex>

namespace {

// A request without a login runs for an operator of no name.
const INNER_ONLINE_USER_RESOURCE& OperatorOf(const ONLINE_USER_PTR& login)
{
    // Built once on first use, so the reference it returns stays valid for the rest of the
    // process.
    static const INNER_ONLINE_USER_RESOURCE nobody(0);
    return login ? *login : nobody;
}

} // namespace

std::optional<RESULT_STATUS> CRequestWallsAdapter::OpenWallWindows(const std::string& wallId, WND_PARAM_LIST& params,
                                                                   const ONLINE_USER_PTR& login,
                                                                   WND_STATUSTREE_LIST& results)
{
    // An unknown wall id yields nullopt, which keeps it apart from an open that ran and failed.
    const std::shared_ptr<CWall> wall = CMultiWall::GetInstance().GetWall(wallId);
    if (!wall)
        return std::nullopt;
    // The wall is held shared while its windows open, as OpenWallWindows requires of its caller.
    std::shared_lock guard(wall->Lock());
    return ::OpenWallWindows(params, *wall, OperatorOf(login), results);
}

RESULT_STATUS CRequestWallsAdapter::OpenMatrixDeviceWindows(const ONLINE_USER_PTR& login, WND_PARAM_LIST& params,
                                                            WND_STATUSTREE_LIST& results)
{
    return CMDeviceWall::GetInstance().OpenWindows(OperatorOf(login), params, results);
}

bool CRequestWallsAdapter::HasPreviewModule()
{
    return CPreviewWall::GetInstance().HasPreviewModule();
}

std::unique_ptr<IPreviewPlacement> CRequestWallsAdapter::BeginPreviewPlacement()
{
    return CPreviewWall::GetInstance().BeginPreviewPlacement();
}

void CRequestWallsAdapter::CaptureMode(MODE_RESOURCE& mode)
{
    CMultiWall::GetInstance().CaptureMode(mode);
}

void CRequestWallsAdapter::CopyMatrixDeviceWindows(std::list<MODE_WINDOW>& windows)
{
    CWallWndMgr& list = CMDeviceWall::GetInstance().Windows();
    // The matrix-device list is held shared, so the copy sees no window added or removed partway
    // through.
    std::shared_lock guard(list.Lock());
    for (const WINDOW_PTR& window : list.Windows())
        AppendModeWindow(*window, windows);
}

void CRequestWallsAdapter::ApplyMode(const MODE_RESOURCE& mode)
{
    CMultiWall::GetInstance().ApplyMode(mode);
}
