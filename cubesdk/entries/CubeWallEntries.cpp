/*
 * Keeps the map of walls and the links to the two cube services, each step under the wall-map
 * lock. Creating a wall replaces any wall under the same key, gives it its screen-protection
 * record and registers its Marrow system. The first wall created since start also loads the
 * automatic show modes. Destroying a wall closes its Marrow socket, and closing the links destroys
 * every wall and drops the Tavik client.
 */
#include "cubesdk/entries/CubeWallEntries.h"

#include "cubesdk/entries/MarrowSystems.h"
#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/tables/AutoShowModes.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeWallMap.h"
#include "platform/Text.h"

namespace {

// Under the wall-map lock.
bool firstWallCreated = false;

} // namespace

RESULT_STATUS CreateCubeWall(const std::string& wallKey, uint8_t rows, uint8_t columns,
    const std::vector<CUBE_UNIT_PARAM>& cubes, CUBE_POSITION master)
{
    std::lock_guard lock(CubeWallMapLock());
    // The old wall is destroyed and removed before the build, so a failed build leaves no wall
    // under the key.
    if (const auto old = CubeWallMap().find(wallKey); old != CubeWallMap().end()) {
        old->second->Destroy();
        CubeWallMap().erase(old);
    }
    // The map holds shared pointers, so a wall already found by an entry outlives its removal from
    // the map.
    auto wall = std::make_shared<CCubeWall>();
    if (!wall->Build(wallKey, rows, columns, cubes, master))
        return RESULT_STATUS(MODULE_CUBESDK, CUBESDK_WALL_NOT_BUILT);
    wall->ScreenProtect().record = FindOrAddAutoScreenProtect(wallKey);
    EnsureTavikClient(false);
    CubeWallMap()[wallKey] = wall;
    // A system id of -1 means the wall has no Marrow system to register.
    if (wall->SystemId() != -1)
        RegisterMarrowSystem(wall->SystemId(), rows, columns);
    // Only the first successful creation since start or since ForgetFirstCubeWallCreated loads the
    // show modes; a failed build returns before the flag is set.
    if (!firstWallCreated) {
        firstWallCreated = true;
        SetAutoShowModes(GetShowModesFromResDB());
    }
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS DestroyCubeWall(const std::string& wallKey)
{
    std::lock_guard lock(CubeWallMapLock());
    const auto found = CubeWallMap().find(wallKey);
    if (found == CubeWallMap().end())
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    // The system id is read before destruction and erase, since found is no longer valid after the
    // erase.
    const int32_t systemId = found->second->SystemId();
    found->second->Destroy();
    CubeWallMap().erase(found);
    DropMarrowSocket(systemId);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

void EnsureTavikClient(bool closeFirst)
{
    std::lock_guard lock(CubeWallMapLock());
    if (closeFirst)
        CloseCubeLinks();
    // An existing client is kept, so a changed Tavik address takes effect only after the links are
    // closed.
    if (!HasInnerClient()) {
        const TAVIK_SERVICE_ADDRESS address = TavikServiceAddress();
        SetInnerClient(qov2::CreateInnerClient(EightBitToUtf8(address.host), address.port));
    }
}

void CloseCubeLinks()
{
    std::lock_guard lock(CubeWallMapLock());
    // The Tavik client is dropped and the Marrow sockets are closed before the walls are destroyed
    // and the map is emptied.
    SetInnerClient(nullptr);
    CloseMarrowSockets();
    for (const auto& [wallKey, wall] : CubeWallMap())
        wall->Destroy();
    CubeWallMap().clear();
}

void ForgetFirstCubeWallCreated()
{
    std::lock_guard lock(CubeWallMapLock());
    firstWallCreated = false;
}
