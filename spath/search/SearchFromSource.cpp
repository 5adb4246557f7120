/*
 * Runs a search from one window source either to a set of scope names or to a target map; a Form
 * template parameter lets both target forms share the code. Each search opens a search entry and
 * builds its own exclusion state from the decoders. It then either walks onward from the source
 * device's input or collects the roads that reach the source's device or signal. The Walk helpers
 * probe a device input while the collection runs and hand the rest to the node collectors, and
 * every path clears the roads when it fails.
 */
#include "spath/graph/SPathProbe.h"
#include "spath/graph/SPathVistor.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/SearchState.h"
#include "spath/search/TargetForms.h"
#include "spath/search/WalkLevel.h"

namespace {

// One source against the window's targets: mode 1 walks from the device's input, mode 0 collects the roads to
// the source's device or signal. The holds go with the state.
template <class Form>
RESULT_STATUS SearchOnce(CSPathVistor& visitor, const SPATH_SOURCE& source, const typename Form::Targets& targets,
                         SPATH_ROAD_LIST& roads)
{
    const SPathSearchEntry search;
    const std::shared_ptr<CSPathDevice> device = visitor.FindDevice(source.name);
    SPATH_SEARCH_STATE state;
    // Removed decoders are avoided outright and live ones exclude their unfit channels, here with
    // streams set to 1.
    visitor.PrepareSearchExclusions(1, state.avoided, state.passThrough, state.refused);
    if (source.mode == 1) {
        if (!device)
            return kSPathUnknownSignal;
        // The source's own (device, input) pair goes into the refused set before the walk from it
        // starts.
        state.refused.insert({device.get(), source.channel});
        return Form::Walk(visitor, state.Sets(), roads, device, source.channel, targets);
    }
    // Any mode other than 0 or 1 answers kSPathUnknownSignal without searching.
    if (source.mode != 0)
        return kSPathUnknownSignal;
    // A source name that is no device adds no pass-through pair, and a null device pointer goes
    // into the target.
    if (device)
        state.passThrough.insert({device.get(), source.channel});
    return Form::CollectSignals(visitor, {device.get(), &source}, roads, targets, state.Sets());
}

// A failure leaves no road, whichever layer answered.
template <class Form>
RESULT_STATUS SearchFrom(CSPathVistor& visitor, const SPATH_SOURCE& source, const typename Form::Targets& targets,
                         SPATH_ROAD_LIST& roads)
{
    const RESULT_STATUS status = SearchOnce<Form>(visitor, source, targets, roads);
    // Covers both SearchOnce's early returns and failures from the Form layer, which may have
    // added roads before failing.
    if (status.Failed())
        roads.clear();
    return status;
}

} // namespace

RESULT_STATUS CSPathVistor::SearchFromSource(const SPATH_SOURCE& source, const SPATH_SCOPE_SET& scope,
                                             SPATH_ROAD_LIST& roads)
{
    return SearchFrom<SPathScopeForm>(*this, source, scope, roads);
}

RESULT_STATUS CSPathVistor::SearchFromSourceAlt(const SPATH_SOURCE& source, const SPATH_TARGET_MAP& targets,
                                                SPATH_ROAD_LIST& roads)
{
    return SearchFrom<SPathTargetForm>(*this, source, targets, roads);
}

RESULT_STATUS CSPathVistor::SearchFromDeviceChannel(const std::string& device, int channel,
                                                    const SPATH_SCOPE_SET& scope, SPATH_ROAD_LIST& roads)
{
    // A device channel becomes a mode-1 source of type 0, so the search walks from that input.
    return SearchFromSource({device, channel, 1, 0}, scope, roads);
}

RESULT_STATUS CSPathVistor::SearchFromDeviceChannelAlt(const std::string& device, int channel,
                                                       const SPATH_TARGET_MAP& targets, SPATH_ROAD_LIST& roads)
{
    return SearchFromSourceAlt({device, channel, 1, 0}, targets, roads);
}

RESULT_STATUS CollectToProbedInput(const std::shared_ptr<CSPathDevice>& device, int input, SPATH_ROAD_LIST& roads,
                                   const SPATH_PROBE_COLLECT& collect)
{
    const SPATH_PROBE probe(device, input);
    // The probe lives until this function returns, so the collection runs while the input is
    // probed, with the probe's source node as the target.
    const RESULT_STATUS status = collect({probe.sourceNode.get()});
    if (status.Failed())
        roads.clear();
    return status;
}

RESULT_STATUS CSPathVistor::WalkFromDevice(const SPATH_SEARCH_SETS& sets, SPATH_ROAD_LIST& roads,
                                           const std::shared_ptr<CSPathDevice>& device, int channel,
                                           const SPATH_SCOPE_SET& scope)
{
    return CollectToProbedInput(device, channel, roads, [&](const SPathNodeTarget& target) {
        return CollectNodeScopeRoads(target, roads, scope, sets.avoided, sets.passThrough, sets.refused, sets.steps);
    });
}

RESULT_STATUS CSPathVistor::WalkFromDeviceAlt(const SPATH_SEARCH_SETS& sets, SPATH_ROAD_LIST& roads,
                                              const std::shared_ptr<CSPathDevice>& device, int channel,
                                              const SPATH_TARGET_MAP& targets)
{
    return CollectToProbedInput(device, channel, roads, [&](const SPathNodeTarget& target) {
        return CollectNodeTargetRoads(target, targets, roads, sets.avoided, sets.passThrough, sets.refused,
                                      sets.steps);
    });
}

void CSPathVistor::PrepareSearchExclusions(int streams, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& excludedOutputs,
                                           SPATH_PORT_SET& excludedInputs)
{
    for (const auto& [name, device] : decoders) {
        // A null or removed decoder is avoided as a whole rather than channel by channel.
        if (!device || device->removed)
            avoided.insert(device.get());
        else
            device->ExcludeUnfitChannels(streams, avoided, excludedOutputs, excludedInputs);
    }
}
