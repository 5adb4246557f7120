/*
 * Declares the path-finder neighbour through which the walls reach the process's signal-path
 * finder. It covers locking, route searches, and occupying or releasing roads.
 */
#pragma once

#include "wall/walls/WallNeighbours.h"

// The walls occupy and release their roads in the process's signal-path finder.
class CPathFinderNeighbour : public IWallPathFinder {
public:
    // Lowercase lock and unlock meet the BasicLockable requirements, so std::lock_guard or
    // std::unique_lock can hold the finder's lock through this object.
    void lock() override;
    void unlock() override;
    bool IsInitialised() override;
    // The three occupy forms differ only in how the roads are held: a list of roads, a list of
    // road views, or a list of road pointers.
    RESULT_STATUS OccupyRoutes1(const std::list<SPATH_ROAD>& roads, SwitchPlan* record, bool release) override;
    RESULT_STATUS OccupyRoutes2(const SPATH_ROAD_VIEW_LIST& entries, SwitchPlan* record, bool release) override;
    RESULT_STATUS OccupyRoutes3(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record, bool release) override;
    RESULT_STATUS SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) override;
    RESULT_STATUS SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) override;
    // The audio flag is passed on as 1 or 0.
    RESULT_STATUS FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope, bool audio,
                             std::list<SPATH_ROAD>& routes) override;
    RESULT_STATUS FindRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets, bool audio,
                                std::list<SPATH_ROAD>& routes) override;
    // enableMark is passed on as given, and audio is off.
    RESULT_STATUS FindMarkedRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                   uint8_t enableMark, std::list<SPATH_ROAD>& routes) override;
    RESULT_STATUS FindMarkedRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                      uint8_t enableMark, std::list<SPATH_ROAD>& routes) override;
    RESULT_STATUS CheckDeviceRule(const std::string& device, const std::string& signalModel) override;
    void TraceOutputSource(const std::string& device, int input, std::list<SPATH_ROAD>& roads) override;
};
