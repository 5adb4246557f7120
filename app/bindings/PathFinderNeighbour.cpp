/*
 * Implements the walls' path-finder interface by forwarding to the finder singleton, the visitor
 * singleton and free SPath functions. lock and unlock pass straight to the finder. The find
 * variants reorder their arguments for the free functions: the audio flag becomes 1 or 0 with
 * marking off, and the marked variants pass the mark with audio off.
 */
#include "app/bindings/PathFinderNeighbour.h"

#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathVistor.h"

void CPathFinderNeighbour::lock()
{
    CSPathFinder::GetInstance().lock();
}

void CPathFinderNeighbour::unlock()
{
    CSPathFinder::GetInstance().unlock();
}

bool CPathFinderNeighbour::IsInitialised()
{
    // Reads the finder's public field directly, without taking the finder's lock.
    return CSPathFinder::GetInstance().initialised;
}

RESULT_STATUS CPathFinderNeighbour::OccupyRoutes1(const std::list<SPATH_ROAD>& roads, SwitchPlan* record, bool release)
{
    // The visitor's static occupy functions take the visitor instance as an explicit first
    // argument.
    return CSPathVistor::OccupyRoutes1(CSPathVistor::GetInstance(), roads, record, release);
}

RESULT_STATUS CPathFinderNeighbour::OccupyRoutes2(const SPATH_ROAD_VIEW_LIST& entries, SwitchPlan* record,
                                                  bool release)
{
    return CSPathVistor::OccupyRoutes2(CSPathVistor::GetInstance(), entries, record, release);
}

RESULT_STATUS CPathFinderNeighbour::OccupyRoutes3(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record,
                                                  bool release)
{
    return CSPathVistor::OccupyRoutes3(CSPathVistor::GetInstance(), roads, record, release);
}

RESULT_STATUS CPathFinderNeighbour::SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record)
{
    // The :: qualifier selects the free function; without it the call would name this member and
    // recurse.
    return ::SPathOccupyRoutes(roads, record);
}

RESULT_STATUS CPathFinderNeighbour::SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record)
{
    return ::SPathReleaseRoutes(roads, record);
}

RESULT_STATUS CPathFinderNeighbour::FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                               bool audio, std::list<SPATH_ROAD>& routes)
{
    // The free function takes routes before scope. The mark is 0 here and audio becomes 1 or 0.
    return SPathFindRoutes(sources, routes, scope, 0, audio ? 1 : 0);
}

RESULT_STATUS CPathFinderNeighbour::FindRoutesAlt(const std::list<SPATH_SOURCE>& sources,
                                                  const SPATH_TARGET_MAP& targets, bool audio,
                                                  std::list<SPATH_ROAD>& routes)
{
    return SPathFindRoutesAlt(sources, routes, targets, 0, audio ? 1 : 0);
}

RESULT_STATUS CPathFinderNeighbour::FindMarkedRoutes(const std::list<SPATH_SOURCE>& sources,
                                                     const SPATH_SCOPE_SET& scope, uint8_t enableMark,
                                                     std::list<SPATH_ROAD>& routes)
{
    // The marked variants always pass audio as 0.
    return SPathFindRoutes(sources, routes, scope, enableMark, 0);
}

RESULT_STATUS CPathFinderNeighbour::FindMarkedRoutesAlt(const std::list<SPATH_SOURCE>& sources,
                                                        const SPATH_TARGET_MAP& targets, uint8_t enableMark,
                                                        std::list<SPATH_ROAD>& routes)
{
    return SPathFindRoutesAlt(sources, routes, targets, enableMark, 0);
}

RESULT_STATUS CPathFinderNeighbour::CheckDeviceRule(const std::string& device, const std::string& signalModel)
{
    return CSPathFinder::GetInstance().CheckDeviceRule(device, signalModel);
}

void CPathFinderNeighbour::TraceOutputSource(const std::string& device, int input, std::list<SPATH_ROAD>& roads)
{
    // The roads found are written into the caller's list.
    SPathTraceOutputSource(device, input, roads);
}
