/*
 * Gives the request dispatcher a placement object that runs the preview wall's open steps while
 * holding its locks. Each step forwards to the wall with one shared PREVIEW_OPEN. This way the
 * working sets and converted sources gathered by earlier steps reach ApplyWindows.
 */
#include "wall/special/PreviewWall.h"

#include "wall/walls/MultiWall.h"

#include <mutex>
#include <shared_mutex>

namespace {

// The preview wall's list lock, then the finder's, from its making to its end.
class CPreviewPlacement : public IPreviewPlacement {
public:
    // Members initialise in declaration order, so the list's guard is taken before the finder's.
    // They are destroyed in reverse, so the finder unlocks first.
    CPreviewPlacement(CPreviewWall& wall, IWallPathFinder& finder)
        : wall_(wall), listGuard_(wall.Windows().Lock()), finderGuard_(finder)
    {
    }

    void ReuseMatchingWindows(WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results) override
    {
        wall_.ReuseMatchingWindows(params, open_, results);
    }
    void BuildNewWindows(WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results) override
    {
        wall_.BuildNewWindows(params, open_, results);
    }
    void ReplaceWindows(const ONLINE_USER_PTR& login, WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results) override
    {
        wall_.ReplaceWindows(Client(login), params, open_, results);
    }
    RESULT_STATUS ApplyWindows(const ONLINE_USER_PTR& login, WND_STATUSTREE_LIST& results) override
    {
        return wall_.ApplyWindows(Client(login), open_, results);
    }

private:
    // A request without a login acts as a client with empty values.
    const INNER_ONLINE_USER_RESOURCE& Client(const ONLINE_USER_PTR& login) const
    {
        // anonymous_ is zero-initialised and lives as long as the placement, so the returned
        // reference stays valid through each step.
        return login ? *login : anonymous_;
    }

    CPreviewWall& wall_;
    std::unique_lock<std::shared_mutex> listGuard_;
    std::lock_guard<IWallPathFinder> finderGuard_;
    PREVIEW_OPEN open_;
    INNER_ONLINE_USER_RESOURCE anonymous_{0};
};

} // namespace

std::unique_ptr<IPreviewPlacement> CPreviewWall::BeginPreviewPlacement()
{
    // Without a loaded module, no placement is made and no lock is taken.
    if (!module_)
        return nullptr;
    return std::make_unique<CPreviewPlacement>(*this, *multiWall_.Neighbours().finder);
}
