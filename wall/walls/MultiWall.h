#pragma once

#include "devices/processors/ProcessorEventHandlers.h"
#include "model/records/SceneRecords.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WallNeighbours.h"
#include "wall/walls/WallOptions.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <string>

// The owner of the video walls: one CWall per wall resource, kept in step with the resource manager's changes,
// the options of window operations, and the questions that span every wall. Its lock comes before a wall's
// lock, which comes before the wall's window-list lock.
class CMultiWall : public CSingleton<CMultiWall> {
public:
    // With the neighbours bound for the process.
    CMultiWall();
    explicit CMultiWall(WALL_NEIGHBOURS neighbours);
    // Takes its walls off the processor events when they still reach them.
    ~CMultiWall();

    // Processor events, the cube SDK, the options, the walls not cleared and the wall observers; stops with the
    // SDK's status when its initialisation fails.
    RESULT_STATUS Init();
    RESULT_STATUS Uninit();

    // Empty when no wall has that identifier.
    std::shared_ptr<CWall> GetWall(const std::string& wallId);
    // From the first wall that shows the device, else the device's own record; empty when neither has it. Never
    // waits for the wall map: while another thread holds it, the record answers.
    std::string GetDeviceModel(const std::string& oid);
    // Whether the first wall holding the processor counts its model in the Bex5000 group; false on no wall.
    bool CheckProcessorModel(const std::string& oid);
    // Appends, in identifier order, every wall that shows the device.
    void CollectWallsWithDevice(const std::string& oid, std::list<std::shared_ptr<CWall>>& walls);
    // True when no window of a wall other than the named one uses the device. Without the lock flag the caller
    // already holds the manager's lock. It waits for no lock, so a wall closing windows never waits for another:
    // a busy manager or window list counts as using the device.
    bool IsDeviceFreeOnOtherWalls(const std::string& oid, const std::string& wallId, bool lock);
    // The first wall's windows into the scene, every further wall's into one of its further walls.
    void CaptureMode(MODE_RESOURCE& mode);
    // Applies the scene to its wall, or to the first wall when its wall is unknown.
    void ApplyMode(const MODE_RESOURCE& mode);
    RESULT_STATUS ClearWalls();

    // Resource observers.
    void OnWallsAdded(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnWallsModified(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnWallsDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnDevicesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources);

    const WALL_NEIGHBOURS& Neighbours() const { return neighbours_; }
    const CWallOptions& Options() const { return options_; }
    // The wall names of the option item "DisableClearCubeWall": closing their last window clears no cubes.
    const std::set<std::string>& WallsNotCleared() const { return wallsNotCleared_; }
    const PROCESSOR_EVENT_MAP& ProcessorEventHandlers() const { return processorEventHandlers_; }

private:
    void LoadDisableClearCubeWall();
    // Only when the installed walls are this manager's.
    void RemoveProcessorEventWalls();
    // Callers hold the lock exclusively.
    std::shared_ptr<CWall> MakeWall(const std::shared_ptr<WALL_RESOURCE>& wall);

    WALL_NEIGHBOURS neighbours_;
    std::shared_mutex lock_;
    std::map<std::string, std::shared_ptr<CWall>> walls_;
    std::set<std::string> wallsNotCleared_;
    CWallOptions options_;
    PROCESSOR_EVENT_MAP processorEventHandlers_;
    // The walls as the processor events reach them, from Init on.
    std::shared_ptr<IProcessorEventWalls> eventWalls_;
};
