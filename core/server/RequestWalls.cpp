/*
 * Holds the process's installed IRequestWalls behind a mutex. Until walls are installed, or after
 * null is installed, a CNoWalls answers that no wall exists. Callers receive a shared pointer, so
 * replacing the walls does not end the ones a running request is using.
 */
#include "core/server/RequestWalls.h"

#include <mutex>

namespace {

// No wall library installed: no wall, no matrix-device wall, no preview module, nothing to capture.
class CNoWalls : public IRequestWalls {
public:
    std::optional<RESULT_STATUS> OpenWallWindows(
        const std::string&, WND_PARAM_LIST&, const ONLINE_USER_PTR&, WND_STATUSTREE_LIST&) override
    {
        // An empty result means the wall is unknown, which the caller handles separately from a
        // failure status.
        return std::nullopt;
    }
    RESULT_STATUS OpenMatrixDeviceWindows(const ONLINE_USER_PTR&, WND_PARAM_LIST&, WND_STATUSTREE_LIST&) override
    {
        return RESULT_STATUS(MODULE_SERVER, WALL_NOT_FOUND);
    }
    bool HasPreviewModule() override { return false; }
    std::unique_ptr<IPreviewPlacement> BeginPreviewPlacement() override { return nullptr; }
    void CaptureMode(MODE_RESOURCE&) override {}
    void CopyMatrixDeviceWindows(std::list<MODE_WINDOW>&) override {}
    void ApplyMode(const MODE_RESOURCE&) override {}
};

struct WALLS_HOLDER {
    std::mutex mutex;
    std::shared_ptr<IRequestWalls> walls = std::make_shared<CNoWalls>();
};

WALLS_HOLDER& WallsHolder()
{
    // A function-local static, so it exists on first use whatever the order of static
    // initialisation.
    static WALLS_HOLDER holder;
    return holder;
}

} // namespace

std::shared_ptr<IRequestWalls> GetRequestWalls()
{
    std::lock_guard lock(WallsHolder().mutex);
    return WallsHolder().walls;
}

void SetRequestWalls(std::shared_ptr<IRequestWalls> walls)
{
    std::lock_guard lock(WallsHolder().mutex);
    WallsHolder().walls = walls ? std::move(walls) : std::make_shared<CNoWalls>();
}
