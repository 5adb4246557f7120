#include "FakeRequestWalls.h"

namespace {

// The server-module status with code 0, used wherever no status is scripted.
RESULT_STATUS Success()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}

// Holds a reference to the walls that created it, so those walls must outlive the placement.
class CFakePreviewPlacement : public IPreviewPlacement {
public:
    explicit CFakePreviewPlacement(CFakeRequestWalls& walls) : walls_(walls) { walls_.calls.push_back("lock"); }
    ~CFakePreviewPlacement() override { walls_.calls.push_back("unlock"); }

    void ReuseMatchingWindows(WND_PARAM_LIST& params, WND_STATUSTREE_LIST&) override
    {
        walls_.calls.push_back("reuse");
        Take(params, "reuse");
    }
    void BuildNewWindows(WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results) override
    {
        walls_.calls.push_back("build");
        Take(params, "build");
        // Parameters in the "bad" group go to a local list instead of placed_, so they are
        // reported at once as failures and never appear in ApplyWindows.
        WND_PARAM_LIST failed;
        Take(params, "bad", &failed);
        for (const INNER_CREATE_WND_PARAM& param : failed)
            AppendWindowStatusTree(param, RESULT_STATUS(MODULE_SPATH, 0x1004), results);
    }
    void ReplaceWindows(const ONLINE_USER_PTR&, WND_PARAM_LIST& params, WND_STATUSTREE_LIST&) override
    {
        walls_.calls.push_back("replace");
        Take(params, "replace");
    }
    // The placed windows report only here, as the preview wall's apply does.
    RESULT_STATUS ApplyWindows(const ONLINE_USER_PTR&, WND_STATUSTREE_LIST& results) override
    {
        walls_.calls.push_back("apply");
        // Every window taken by any of the three steps is reported as a success, while the
        // returned status is the scripted previewApplyStatus whatever the results.
        for (const INNER_CREATE_WND_PARAM& param : placed_)
            AppendWindowStatusTree(param, Success(), results);
        return walls_.previewApplyStatus;
    }

private:
    // The splice moves the list node without copying it. param++ advances the iterator before the
    // node leaves params, so the loop stays valid. Parameters that do not match stay in params in
    // their order.
    void Take(WND_PARAM_LIST& params, const std::string& group, WND_PARAM_LIST* into = nullptr)
    {
        if (!into)
            into = &placed_;
        for (auto param = params.begin(); param != params.end();) {
            if (param->groupid == group)
                into->splice(into->end(), params, param++);
            else
                ++param;
        }
    }

    CFakeRequestWalls& walls_;
    WND_PARAM_LIST placed_;
};

} // namespace

std::optional<RESULT_STATUS> CFakeRequestWalls::OpenWallWindows(
    const std::string& wallId, WND_PARAM_LIST& params, const ONLINE_USER_PTR& login, WND_STATUSTREE_LIST& results)
{
    calls.push_back("wall:" + wallId);
    // A null login is recorded as an empty oid.
    loginSeen = login ? login->oid : std::string();
    const auto wall = walls.find(wallId);
    // An unknown wall answers nullopt and leaves params and results untouched.
    if (wall == walls.end())
        return std::nullopt;
    size_t place = 0;
    for (INNER_CREATE_WND_PARAM& param : params) {
        param.wndid = static_cast<int>(100 + place);
        // Statuses are matched by position. For example, a wall scripted with one status and
        // opened with three parameters gives ids 100, 101 and 102: the first gets the scripted
        // status and the other two succeed.
        AppendWindowStatusTree(param, place < wall->second.size() ? wall->second[place] : Success(), results);
        ++place;
    }
    // Clearing params shows the caller that every parameter was handled.
    params.clear();
    return Success();
}

RESULT_STATUS CFakeRequestWalls::OpenMatrixDeviceWindows(
    const ONLINE_USER_PTR&, WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results)
{
    calls.push_back("matrix-device");
    for (const INNER_CREATE_WND_PARAM& param : params)
        AppendWindowStatusTree(param, Success(), results);
    params.clear();
    return Success();
}

std::unique_ptr<IPreviewPlacement> CFakeRequestWalls::BeginPreviewPlacement()
{
    return std::make_unique<CFakePreviewPlacement>(*this);
}

void CFakeRequestWalls::CaptureMode(MODE_RESOURCE& mode)
{
    // captures counts the snapshots taken, and each snapshot overwrites mode with wallState.
    ++captures;
    mode = wallState;
}

void CFakeRequestWalls::CopyMatrixDeviceWindows(std::list<MODE_WINDOW>& windows)
{
    // Appends to the list and keeps whatever the caller already had in it.
    windows.insert(windows.end(), matrixDeviceWindows.begin(), matrixDeviceWindows.end());
}

void CFakeRequestWalls::ApplyMode(const MODE_RESOURCE& mode)
{
    applied.push_back(mode);
}
