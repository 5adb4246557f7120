#pragma once

#include "wall/support/FakeWallNeighbours.h"
#include "wall/walls/SourcePoint.h"
#include "wall/walls/WallNeighbours.h"

#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

// The finder's occupation in memory: a use count per (device, output channel) that never drops below 0, and the
// devices' notes into the occupy and release records by device type, through the finder's own switch callbacks.
// Journal lines: "OccupyRoutes1 occupy 2 record" (kind, count of roads or entries, record given or "-").
class CFakePathFinder : public IWallPathFinder {
public:
    explicit CFakePathFinder(CALL_JOURNAL& journal) : journal_(journal) {}

    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }
    bool IsInitialised() override { return initialised; }
    RESULT_STATUS OccupyRoutes1(const std::list<SPATH_ROAD>& roads, SwitchPlan* record, bool release) override;
    RESULT_STATUS OccupyRoutes2(const SPATH_ROAD_VIEW_LIST& entries, SwitchPlan* record, bool release) override;
    RESULT_STATUS OccupyRoutes3(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record, bool release) override;
    // Journal lines "SPathOccupyRoutes occupy 1 record" and "SPathReleaseRoutes release 1 -".
    RESULT_STATUS SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) override;
    RESULT_STATUS SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) override;
    // Each source takes the first of its searchable roads that ends at a device of the scope (the automatic-selection
    // device standing for every preview device) or at a target's channel, and leaves every hop through an output
    // no road uses; a source without one fails the search with 0x80001:0x1003 and no road, no source answers
    // 0x80001:0x1004. Journal lines "FindRoutes S1,S2 M1 -" and
    // "FindRoutesAlt S1 M1:3 audio".
    RESULT_STATUS FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope, bool audio,
                             std::list<SPATH_ROAD>& routes) override;
    RESULT_STATUS FindRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets, bool audio,
                                std::list<SPATH_ROAD>& routes) override;
    // As the unmarked searches; a set mark adds " mark" to the journal line.
    RESULT_STATUS FindMarkedRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                   uint8_t enableMark, std::list<SPATH_ROAD>& routes) override;
    RESULT_STATUS FindMarkedRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                      uint8_t enableMark, std::list<SPATH_ROAD>& routes) override;
    // Refuses the (device, signal model) pairs of refusedRules with 0x10001:0x3007, as the finder's rules do.
    RESULT_STATUS CheckDeviceRule(const std::string& device, const std::string& signalModel) override;
    // The canned traces of (device, input), each output on them counted once more; journal line
    // "TraceOutputSource P1 3".
    void TraceOutputSource(const std::string& device, int input, std::list<SPATH_ROAD>& roads) override;

    int UseCount(const std::string& device, int channel) const;
    // What a route search finds from the points: the canned roads of each point, in the points' order.
    std::list<SPATH_ROAD> FindRoutesFrom(const std::list<SOURCE_POINT>& points) const;

    bool initialised = true;
    std::map<std::pair<std::string, int>, int> useCounts;
    // By source point (oid, channel).
    std::map<std::pair<std::string, int>, std::list<SPATH_ROAD>> cannedRoutes;
    // By source name.
    std::map<std::string, std::list<SPATH_ROAD>> searchableRoads;
    std::set<std::pair<std::string, std::string>> refusedRules;
    // By (device, input).
    std::map<std::pair<std::string, int>, std::list<SPATH_ROAD>> tracedRoads;

private:
    template <class Reaches>
    RESULT_STATUS Search(const std::list<SPATH_SOURCE>& sources, Reaches reaches, std::list<SPATH_ROAD>& routes);
    RESULT_STATUS WalkPointers(const char* entry, const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record,
                               bool release);
    void WalkHop(const SPATH_ROUTING& hop, SwitchPlan* record, bool release);
    void Journal(const char* entry, size_t count, const SwitchPlan* record, bool release);

    CALL_JOURNAL& journal_;
    std::mutex mutex_;
};
