#include "wall/walls/MultiWall.h"

#include "model/vocabulary/Vocabulary.h"

#include <list>
#include <mutex>
#include <utility>

std::shared_ptr<CWall> CMultiWall::GetWall(const std::string& wallId)
{
    std::shared_lock guard(lock_);
    const auto found = walls_.find(wallId);
    return found == walls_.end() ? nullptr : found->second;
}

std::string CMultiWall::GetDeviceModel(const std::string& oid)
{
    // Asked under a wall's window list and the finder's lock: waiting for the map there would invert the order of
    // a wall's set-up, which holds the map while it takes them. A map held elsewhere leaves the device's record.
    std::shared_lock guard(lock_, std::try_to_lock);
    std::string model;
    if (guard.owns_lock()) {
        for (const auto& [id, wall] : walls_) {
            if (wall->GetDeviceModel(oid, model))
                return model;
        }
    }
    const int type = static_cast<int>(GetResourceTypeOfOid(oid));
    const auto device = std::dynamic_pointer_cast<BASE_DEVICE_RESOURCE>(neighbours_.resources->GetResource(type, oid));
    return device ? device->model : std::string();
}

bool CMultiWall::CheckProcessorModel(const std::string& oid)
{
    std::shared_lock guard(lock_);
    for (const auto& [id, wall] : walls_) {
        bool inGroup = false;
        if (wall->CheckProcessorModel(oid, inGroup))
            return inGroup;
    }
    return false;
}

void CMultiWall::CollectWallsWithDevice(const std::string& oid, std::list<std::shared_ptr<CWall>>& walls)
{
    std::shared_lock guard(lock_);
    for (const auto& [id, wall] : walls_) {
        if (wall->FindDisplayDevice(oid))
            walls.push_back(wall);
    }
}

bool CMultiWall::IsDeviceFreeOnOtherWalls(const std::string& oid, const std::string& wallId, bool lock)
{
    std::shared_lock guard(lock_, std::defer_lock);
    if (lock && !guard.try_lock())
        return false;
    for (const auto& [id, wall] : walls_) {
        if (id != wallId && !ListLeavesDeviceFree(wall->Windows(), oid))
            return false;
    }
    return true;
}

void CMultiWall::CaptureMode(MODE_RESOURCE& mode)
{
    std::unique_lock guard(lock_);
    bool first = true;
    for (const auto& [id, wall] : walls_) {
        const std::string wallId = wall->GetWallResource() ? wall->GetWallResource()->oid : std::string();
        if (std::exchange(first, false)) {
            mode.wallid = wallId;
            wall->CaptureWindows(mode);
            continue;
        }
        MODE_SUBWALL& subwall = mode.slave_mode.emplace_back();
        subwall.wallid = wallId;
        wall->CaptureWindows(subwall);
    }
}

void CMultiWall::ApplyMode(const MODE_RESOURCE& mode)
{
    // Every wall of the scene is looked up and locked under the map, in identifier order, before any window
    // changes: a wall looked up while another wall's lock is held would wait for the map against a wall change.
    std::shared_lock guard(lock_);
    auto first = walls_.find(mode.wallid);
    if (first == walls_.end())
        first = walls_.begin();
    if (first == walls_.end())
        return;
    const std::shared_ptr<CWall> wall = first->second;
    std::map<std::string, std::shared_ptr<CWall>> furtherWalls;
    for (const MODE_SUBWALL& subwall : mode.slave_mode) {
        const auto found = walls_.find(subwall.wallid);
        if (found != walls_.end() && found != first)
            furtherWalls.insert(*found);
    }
    std::list<std::shared_lock<std::shared_mutex>> wallGuards;
    for (const auto& [id, each] : walls_) {
        if (each == wall || furtherWalls.count(id) != 0)
            wallGuards.emplace_back(each->Lock());
    }
    // A wall change may take the map now; it waits for the scene's walls.
    guard.unlock();
    const INNER_ONLINE_USER_RESOURCE user(0);
    WND_STATUSTREE_LIST results;
    WND_STATUSTREE_LIST closedResults;
    wall->ApplyMode(mode, user, furtherWalls, results, closedResults);
}

RESULT_STATUS CMultiWall::ClearWalls()
{
    std::unique_lock guard(lock_);
    walls_.clear();
    return RESULT_STATUS(MODULE_SERVER, 0);
}
