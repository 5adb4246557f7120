/*
 * Both window entry points hand their sources and target form to one template that chooses among
 * three visitor searches. No source fails with kSPathNoSource, and several sources go to the
 * several-source search. A single source goes to the marked search when marking is on, otherwise
 * to the single-source search. The byte flags become bools, and the member pointers in
 * SPathWindowSearches fix which visitor functions each target form uses.
 */
#include "spath/graph/SPathVistor.h"
#include "spath/search/WalkLevel.h"

namespace {

// The searches of one target form, as the window's entry points choose them.
template <class Targets>
struct SPathWindowSearches {
    // The single search takes the route list first and one source, unlike the other two, and is
    // the only one that gets the audio flag.
    RESULT_STATUS (CSPathVistor::*single)(SPATH_ROAD_LIST&, const SPATH_SOURCE&, const Targets&, bool);
    RESULT_STATUS (CSPathVistor::*marked)(const std::list<SPATH_SOURCE>&, const Targets&, SPATH_ROAD_LIST&);
    RESULT_STATUS (CSPathVistor::*several)(const std::list<SPATH_SOURCE>&, const Targets&, SPATH_ROAD_LIST&);
};

template <class Targets>
RESULT_STATUS FindWindowRoutes(const std::list<SPATH_SOURCE>& sources, SPATH_ROAD_LIST& routes,
                               const Targets& targets, bool enableMark, bool audioWindow,
                               const SPathWindowSearches<Targets>& searches)
{
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    if (sources.empty())
        return kSPathNoSource;
    // Several sources win over enableMark, so marking and audioWindow matter only for exactly one
    // source.
    if (sources.size() > 1)
        return (visitor.*searches.several)(sources, targets, routes);
    if (enableMark)
        return (visitor.*searches.marked)(sources, targets, routes);
    return (visitor.*searches.single)(routes, sources.front(), targets, audioWindow);
}

} // namespace

RESULT_STATUS SPathFindRoutes(const std::list<SPATH_SOURCE>& sources, SPATH_ROAD_LIST& routes,
                              const SPATH_SCOPE_SET& scope, uint8_t enableMark, uint8_t audioWindow)
{
    // The braced list fills single, marked and several in that order, so the order of the three
    // names decides which search runs.
    return FindWindowRoutes<SPATH_SCOPE_SET>(
        sources, routes, scope, enableMark != 0, audioWindow != 0,
        {&CSPathVistor::FindRoute, &CSPathVistor::FindRouteMarked, &CSPathVistor::FindRoutes});
}

RESULT_STATUS SPathFindRoutesAlt(const std::list<SPATH_SOURCE>& sources, SPATH_ROAD_LIST& routes,
                                 const SPATH_TARGET_MAP& targets, uint8_t enableMark, uint8_t audioWindow)
{
    return FindWindowRoutes<SPATH_TARGET_MAP>(
        sources, routes, targets, enableMark != 0, audioWindow != 0,
        {&CSPathVistor::FindRouteAlt, &CSPathVistor::FindRouteMarkedAlt, &CSPathVistor::FindRoutesAlt});
}
