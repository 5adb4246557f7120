/*
 * Copies engine windows. The base window is copied first, then the engine fields, and the routing
 * views are rebuilt to point into the new window's own roads. RebaseRoadViews matches by position:
 * it finds each view's source road, then takes the road and hops at the same places in the target
 * list.
 */
#include "model/records/WindowRecords.h"

INNER_ZOLT_WINDOW::INNER_ZOLT_WINDOW(const INNER_ZOLT_WINDOW& other) : ZOLT_WINDOW(other)
{
    // This runs after the base copy, so spathroad already holds this window's roads to rebase
    // onto.
    CopyEngineFields(other);
}

INNER_ZOLT_WINDOW& INNER_ZOLT_WINDOW::operator=(const INNER_ZOLT_WINDOW& other)
{
    if (this != &other) {
        ZOLT_WINDOW::operator=(other);
        CopyEngineFields(other);
    }
    return *this;
}

void INNER_ZOLT_WINDOW::CopyEngineFields(const INNER_ZOLT_WINDOW& other)
{
    flagA = other.flagA;
    flagB = other.flagB;
    enable_mark = other.enable_mark;
    devhandle = other.devhandle;
    // Copying the shared pointer makes both windows share one count.
    counter = other.counter;
    entries = RebaseRoadViews(other.entries, other.spathroad, spathroad);
    names = other.names;
    sceneid = other.sceneid;
    previewurl = other.previewurl;
}

namespace {

// The hop of `to` at the place that `hop` has in `from`; null when it is not there.
const SPATH_ROUTING* SameHop(const SPATH_ROUTING* hop, const SPATH_ROAD& from, const SPATH_ROAD& to)
{
    auto target = to.routing.begin();
    for (const SPATH_ROUTING& candidate : from.routing) {
        if (&candidate == hop)
            return &*target;
        ++target;
    }
    return nullptr;
}

} // namespace

SPATH_ROAD_VIEW_LIST RebaseRoadViews(const SPATH_ROAD_VIEW_LIST& views, const std::list<SPATH_ROAD>& from,
                                     const std::list<SPATH_ROAD>& to)
{
    SPATH_ROAD_VIEW_LIST rebased;
    // Lists of different length cannot be paired place by place, so every view is dropped.
    if (from.size() != to.size())
        return rebased;
    for (const SPATH_ROAD_VIEW& view : views) {
        auto target = to.begin();
        auto source = from.begin();
        while (source != from.end() && &source->src != view.src) {
            ++source;
            ++target;
        }
        if (source == from.end())
            continue;
        SPATH_ROAD_VIEW& made =
            rebased.emplace_back(SPATH_ROAD_VIEW{&target->src, view.dest ? &target->dest : nullptr, {}});
        for (const SPATH_ROUTING* hop : view.routing) {
            if (const SPATH_ROUTING* same = SameHop(hop, *source, *target))
                made.routing.push_back(same);
        }
    }
    return rebased;
}
