#include "spath/search/SPathSearch.h"
#include "spath/search/SearchState.h"
#include "spath/search/TargetForms.h"
#include "spath/search/WalkLevel.h"

#include <type_traits>

namespace {

// What a pass may exclude for the passes after it.
struct SPathLoopExclusions {
    SPATH_DEVICE_SET avoided;
    SPATH_PORT_SET outputs;
    SPATH_PORT_SET inputs;

    bool operator==(const SPathLoopExclusions&) const = default;
};

template <class Form>
RESULT_STATUS CollectFirstPass(CSPathVistor& visitor, const SPathLabelBoxTarget& end, SPATH_ROAD_LIST& roads,
                               const typename Form::Targets& targets, const SPATH_SEARCH_SETS& sets)
{
    return Form::CollectLabelBoxes(visitor, end, roads, targets, sets);
}

template <class Form>
RESULT_STATUS CollectFirstPass(CSPathVistor& visitor, const SPathDecoderTarget& end, SPATH_ROAD_LIST& roads,
                               const typename Form::Targets& targets, const SPATH_SEARCH_SETS& sets)
{
    return Form::CollectDecoders(visitor, end, roads, targets, sets);
}

// The second pass of every source, each from its own copy of the avoided devices; the first failure drops every
// road list and every hold.
RESULT_STATUS LinkSources(CSPathVistor& visitor, const std::list<SPATH_SOURCE>& sources,
                          const SPATH_START_KEY_SET& outputKeys, const SPATH_START_KEY_SET& inputKeys,
                          SPathLoopExclusions& exclusions, SPATH_STEP_LIST& steps, std::list<SPATH_ROAD_LIST>& lists)
{
    for (const SPATH_SOURCE& source : sources) {
        SPATH_ROAD_LIST& roads = lists.emplace_back();
        SPATH_DEVICE_SET avoided = exclusions.avoided;
        const SPATH_SEARCH_SETS sets{avoided, exclusions.outputs, exclusions.inputs, steps};
        RESULT_STATUS status = kSPathFound;
        if (!outputKeys.empty())
            status = source.LinkOutputTargets(visitor, outputKeys, roads, sets);
        if (status.Succeeded() && !inputKeys.empty())
            status = source.LinkInputTargets(visitor, inputKeys, roads, sets);
        if (status.Failed()) {
            lists.clear();
            steps.clear();
            return status;
        }
    }
    return kSPathFound;
}

// Passes until one joins roads: the roads from the targets back to free outputs of label boxes or decoders (or to
// inputs that take several streams), then the roads from each source to those. A pass that fails without
// excluding anything new would be repeated alike, so it ends the search; so does the pass after every device
// could have been excluded once.
template <class Form, class End>
RESULT_STATUS LoopSearch(CSPathVistor& visitor, const std::list<SPATH_SOURCE>& sources,
                         const typename Form::Targets& targets, SPATH_ROAD_LIST& routes, bool prepare)
{
    const SPathSearchEntry search;
    SPathLoopExclusions exclusions;
    if (prepare)
        visitor.PrepareSearchExclusions(static_cast<int>(sources.size()), exclusions.avoided, exclusions.outputs,
                                        exclusions.inputs);
    // The excluded outputs are taken; a decoder walk adds the inputs that carry one stream only.
    End end{&exclusions.outputs};
    if constexpr (std::is_same_v<End, SPathDecoderTarget>)
        end.singleStream = &exclusions.inputs;
    RESULT_STATUS status = kSPathNoRoad;
    for (size_t pass = 0, passes = visitor.devices.size() + 2; pass < passes; ++pass) {
        const SPathLoopExclusions before = exclusions;
        SPATH_ROAD_LIST firstPass;
        SPATH_STEP_LIST steps;
        SPATH_PORT_SET refused;
        status = CollectFirstPass<Form>(visitor, end, firstPass, targets,
                                        {exclusions.avoided, exclusions.outputs, refused, steps});
        SPATH_START_KEY_SET outputKeys, inputKeys;
        SPATH_ROAD_INDEX index;
        if (status.Succeeded() && !CSPathVistor::IndexRoadStarts(firstPass, outputKeys, inputKeys, index))
            status = kSPathNoRoad;
        if (status.Failed())
            break;
        std::list<SPATH_ROAD_LIST> lists;
        status = LinkSources(visitor, sources, outputKeys, inputKeys, exclusions, steps, lists);
        if (status.Succeeded()) {
            SPATH_ROAD_LIST joined;
            CSPathVistor::JoinSecondPassRoads(lists, index, joined);
            if (joined.empty())
                break;
            routes.splice(routes.end(), joined);
            return status;
        }
        if (exclusions == before)
            break;
    }
    routes.clear();
    return status.Failed() ? status : kSPathNoRoad;
}

} // namespace

RESULT_STATUS CSPathVistor::FindRouteMarked(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                            SPATH_ROAD_LIST& routes)
{
    return LoopSearch<SPathScopeForm, SPathLabelBoxTarget>(*this, sources, scope, routes, false);
}

RESULT_STATUS CSPathVistor::FindRouteMarkedAlt(const std::list<SPATH_SOURCE>& sources,
                                               const SPATH_TARGET_MAP& targets, SPATH_ROAD_LIST& routes)
{
    return LoopSearch<SPathTargetForm, SPathLabelBoxTarget>(*this, sources, targets, routes, false);
}

RESULT_STATUS CSPathVistor::FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                       SPATH_ROAD_LIST& routes)
{
    return LoopSearch<SPathScopeForm, SPathDecoderTarget>(*this, sources, scope, routes, true);
}

RESULT_STATUS CSPathVistor::FindRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                          SPATH_ROAD_LIST& routes)
{
    return LoopSearch<SPathTargetForm, SPathDecoderTarget>(*this, sources, targets, routes, true);
}
