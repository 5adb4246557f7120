/*
 * Finds the routes for one source in an audio or video window, to a scope or to a target map.
 * Distributor sources are searched plainly. For other sources the signal whose audio decides is
 * found first: the source itself, or the signal its device is fed now. That signal's
 * attached-audio flag and output type choose between a plain search, an attached-audio search and
 * no route. Each refusal clears the routes and answers kSPathNoRoad through FailRoutes.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/AttachedAudio.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/TargetForms.h"
#include "spath/search/WalkLevel.h"

namespace {

// The signal whose audio decides: the source itself, or the signal that the current switches bring to the
// source device's input numbered like the source's channel (the working source then names that signal).
enum class SignalFound { None, Unknown, Found };
SignalFound FindDecidingSignal(const CSPathVistor& visitor, const SPATH_SOURCE& source, SPATH_SOURCE& working,
                               std::shared_ptr<BASE_SIGNAL_RESOURCE>& signal)
{
    // working starts as a copy of the source and is replaced only when a fed signal decides.
    working = source;
    if (GetSignalResource(source.name, signal))
        return SignalFound::Found;
    // A virtual VLINK or APP source names no signal.
    std::string feeding;
    if (!visitor.GetFeedingSignal(source.name, source.channel, feeding) || feeding.empty())
        return SignalFound::None;
    // A fed signal the store does not know fails the search, while no feeding signal at all falls
    // back to a plain search.
    if (!GetSignalResource(feeding, signal))
        return SignalFound::Unknown;
    // The working source names the fed signal with channel -1 and mode 0, keeping the original
    // source type.
    working = {signal->oid, -1, 0, source.type};
    return SignalFound::Found;
}

template <class Form>
RESULT_STATUS FindRouteFor(CSPathVistor& visitor, SPATH_ROAD_LIST& routes, const SPATH_SOURCE& source,
                           const typename Form::Targets& targets, bool audioWindow)
{
    const SPathSearchEntry search;
    const auto plain = [&] { return Form::Search(visitor, source, targets, routes); };
    if (source.type == RT_BHPROCDISTRIBUTOR)
        return plain();
    SPATH_SOURCE working;
    std::shared_ptr<BASE_SIGNAL_RESOURCE> signal;
    switch (FindDecidingSignal(visitor, source, working, signal)) {
    case SignalFound::None:
        return plain();
    case SignalFound::Unknown:
        return FailRoutes(routes);
    case SignalFound::Found:
        break;
    }
    // Attached audio on an IP-video signal still takes the plain search.
    if (signal->attachaudio)
        return signal->output == ST_IPVIDEO ? plain()
                                            : SearchAttachedAudio<Form>(visitor, routes, source, working,
                                                                        signal->output, targets, audioWindow);
    // Without attached audio an audio window takes only an AUDIO signal, and a video window never.
    if ((signal->output == ST_AUDIO) != audioWindow)
        return FailRoutes(routes);
    const RESULT_STATUS status = plain();
    // A video window, or a failed plain search, returns the plain search's answer unchanged.
    if (!audioWindow || status.Failed())
        return status;
    // An audio window needs at least one route to succeed.
    if (routes.empty())
        return FailRoutes(routes);
    const std::list<SPATH_ROUTING>& hops = routes.front().routing;
    // Only the first route is checked: when its first hop puts out ST_EP, the audio window gets no
    // route.
    return !hops.empty() && hops.front().outportoutput == ST_EP ? FailRoutes(routes) : status;
}

} // namespace

RESULT_STATUS CSPathVistor::FindRoute(SPATH_ROAD_LIST& routes, const SPATH_SOURCE& source,
                                      const SPATH_SCOPE_SET& scope, bool audioWindow)
{
    return FindRouteFor<SPathScopeForm>(*this, routes, source, scope, audioWindow);
}

RESULT_STATUS CSPathVistor::FindRouteAlt(SPATH_ROAD_LIST& routes, const SPATH_SOURCE& source,
                                         const SPATH_TARGET_MAP& targets, bool audioWindow)
{
    return FindRouteFor<SPathTargetForm>(*this, routes, source, targets, audioWindow);
}

bool FoundRoads(RESULT_STATUS status, const SPATH_ROAD_LIST& roads)
{
    // Success with an empty list still counts as no roads found.
    return status.Succeeded() && !roads.empty();
}

RESULT_STATUS FailRoutes(SPATH_ROAD_LIST& routes)
{
    routes.clear();
    return kSPathNoRoad;
}
