/*
 * Builds and tears down the wall manager and keeps its map of CWall objects in step with the
 * resource manager. Init first installs the processor event walls, then starts the cube SDK. Only
 * once the SDK is up does it register the options, read the walls not cleared and subscribe the
 * wall and device observers. Uninit withdraws the event walls, then drops the walls, and only
 * after that unloads the drivers and the SDK. Each observer holds the manager's lock exclusively,
 * and takes a wall's own lock only after it.
 */
#include "wall/walls/MultiWall.h"

#include "core/logs/AlarmEventReport.h"
#include "core/messages/StatusBroadcasters.h"
#include "core/options/ServerConfig.h"
#include "model/archive/XmlContainers.h"
#include "model/vocabulary/ResourceTypes.h"

#include <mutex>
#include <sstream>

CMultiWall::CMultiWall() : CMultiWall(BoundWallNeighbours()) {}

CMultiWall::CMultiWall(WALL_NEIGHBOURS neighbours) : neighbours_(std::move(neighbours)) {}

CMultiWall::~CMultiWall()
{
    RemoveProcessorEventWalls();
}

void CMultiWall::RemoveProcessorEventWalls()
{
    // The installed set is compared with this manager's own before it is withdrawn. Event walls
    // installed later by another manager are left in place; only this manager's own set is taken
    // down.
    if (eventWalls_ && InstalledProcessorEventWalls() == eventWalls_)
        InstallProcessorEventWalls(nullptr);
    // The reference is dropped whether or not the set was still installed.
    eventWalls_.reset();
}

RESULT_STATUS CMultiWall::Init()
{
    neighbours_.processors->FillProcessorEventHandlers(processorEventHandlers_);
    // With no factory bound, nullptr is installed, which takes down whatever set was installed
    // before.
    eventWalls_ = neighbours_.eventWalls ? neighbours_.eventWalls(*this) : nullptr;
    InstallProcessorEventWalls(eventWalls_);
    const RESULT_STATUS status = neighbours_.cubeSdk->Init();
    // On SDK failure the event walls stay installed and no observer is registered; Uninit or the
    // destructor removes them.
    if (status.Failed())
        return status;
    options_.Register();
    LoadDisableClearCubeWall();
    IWallResourceMgr& resources = *neighbours_.resources;
    using OBSERVER = RESOURCEDELEGATE<CMultiWall>;
    resources.RegisterAddDelegate(RT_VWALL, std::make_unique<OBSERVER>(this, &CMultiWall::OnWallsAdded));
    resources.RegisterModifyDelegate(RT_VWALL, std::make_unique<OBSERVER>(this, &CMultiWall::OnWallsModified));
    resources.RegisterDeleteDelegate(RT_VWALL, std::make_unique<OBSERVER>(this, &CMultiWall::OnWallsDeleted));
    // Processor and unit deletions share one handler, which prunes windows on every wall and
    // removes no wall.
    resources.RegisterDeleteDelegate(RT_PROCESSOR, std::make_unique<OBSERVER>(this, &CMultiWall::OnDevicesDeleted));
    resources.RegisterDeleteDelegate(RT_UNIT, std::make_unique<OBSERVER>(this, &CMultiWall::OnDevicesDeleted));
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CMultiWall::Uninit()
{
    CAlarmEventReport::GetInstance().Release();
    // Order matters here. Event walls go first, then the walls, and only then the drivers and the
    // SDK. Dropping a wall deletes its cube wall, so the SDK must still be up when the walls are
    // cleared.
    RemoveProcessorEventWalls();
    ClearWalls();
    neighbours_.processors->UnloadProcessorDrivers();
    neighbours_.cubeSdk->UninitCubeSDK(0);
    CSignalOnlineStatusBroadcaster::GetInstance().Reset();
    APShareProtocolOption().reset();
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CMultiWall::LoadDisableClearCubeWall()
{
    // A missing item reads as no text, and no text as an empty list: the set stays as it was.
    std::ostringstream item;
    GetServerConfigItemXml("DisableClearCubeWall", item);
    CXmlArchive archive;
    LoadXmlArchiveText(item.str(), archive);
    std::list<std::string> walls;
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Wall, walls), LoadXmlTextItem);
    // The names are merged with insert, so a name read twice is kept once.
    wallsNotCleared_.insert(walls.begin(), walls.end());
}

std::shared_ptr<CWall> CMultiWall::MakeWall(const std::shared_ptr<WALL_RESOURCE>& wall)
{
    // The wall gets a reference to this manager, so it must not outlive it.
    auto made = std::make_shared<CWall>(*this);
    // A wall of the same identifier goes first, which deletes its cube wall before the new one is created.
    walls_[wall->oid] = made;
    // SetUp runs once the wall is in the map, under the exclusive lock that every caller holds.
    made->SetUp(wall);
    return made;
}

void CMultiWall::OnWallsAdded(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    std::unique_lock guard(lock_);
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        // Resources that are not walls are skipped, and an identifier seen again replaces its
        // wall.
        if (auto wall = std::dynamic_pointer_cast<WALL_RESOURCE>(resource))
            MakeWall(wall);
    }
}

void CMultiWall::OnWallsModified(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    std::unique_lock guard(lock_);
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        auto wall = std::dynamic_pointer_cast<WALL_RESOURCE>(resource);
        if (!wall)
            continue;
        // operator[] inserts an empty entry for an unknown identifier; MakeWall then fills that
        // entry.
        const std::shared_ptr<CWall> existing = walls_[wall->oid];
        if (!existing) {
            MakeWall(wall);
            continue;
        }
        // The wall is locked exclusively, after the manager's lock, while SetUp changes it. A new
        // wall from MakeWall needs no such lock, because no other thread can look it up while the
        // map is held exclusively.
        std::unique_lock wallGuard(existing->Lock());
        existing->SetUp(wall);
    }
}

void CMultiWall::OnWallsDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    std::unique_lock guard(lock_);
    // Only wall deletions reach here, and an unknown identifier erases nothing.
    for (const ZOLT_RESOURCE_PTR& resource : resources)
        walls_.erase(resource->oid);
}

void CMultiWall::OnDevicesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    std::unique_lock guard(lock_);
    // The exclusive map lock keeps the set of walls fixed, and each wall is held shared while it
    // drops the windows of the deleted devices.
    for (const auto& [id, wall] : walls_) {
        std::shared_lock wallGuard(wall->Lock());
        wall->DropWindowsOfResources(resources);
    }
}
