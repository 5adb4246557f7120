/*
 * Adapts the two forms of a window's targets to one interface. Each struct supplies the Targets
 * and Groups types plus static forwarders, so a template parameterised on the form can call
 * Search, SearchChannel, Walk, Group and the three Collect operations without knowing which form
 * it holds. Name and Add let generic code read a target's device name and build a target
 * collection of the form's type. The scope form forwards to the visitor's plain and Scope methods,
 * and the target form forwards to the Alt and Target twins. The two sets of twins order their
 * arguments differently, and the forwarders absorb that difference.
 */
#pragma once

#include "spath/graph/SPathVistor.h"
#include "spath/search/SearchState.h"
#include "spath/search/WalkTargets.h"

#include <string>

// The two forms of a window's targets: its display devices (scope set) or given inputs of them (target map).
// Each form names the searches of its twin operations, so that one template serves both.

struct SPathScopeForm {
    using Targets = SPATH_SCOPE_SET;
    using Groups = SPATH_SCOPE_GROUPS;

    // A scope set holds device names, so each element is its own name.
    static const std::string& Name(const std::string& target) { return target; }
    static void Add(Targets& targets, const std::string& target) { targets.insert(target); }

    // Both forms' Search, SearchChannel, Walk and Group share one signature, so callers can swap
    // one form for the other without changing the call.
    static RESULT_STATUS Search(CSPathVistor& visitor, const SPATH_SOURCE& source, const Targets& targets,
                                SPATH_ROAD_LIST& roads)
    {
        return visitor.SearchFromSource(source, targets, roads);
    }
    static RESULT_STATUS SearchChannel(CSPathVistor& visitor, const std::string& device, int channel,
                                       const Targets& targets, SPATH_ROAD_LIST& roads)
    {
        return visitor.SearchFromDeviceChannel(device, channel, targets, roads);
    }
    static RESULT_STATUS Walk(CSPathVistor& visitor, const SPATH_SEARCH_SETS& sets, SPATH_ROAD_LIST& roads,
                              const std::shared_ptr<CSPathDevice>& device, int channel, const Targets& targets)
    {
        return visitor.WalkFromDevice(sets, roads, device, channel, targets);
    }
    static bool Group(CSPathVistor& visitor, const SPATH_SOURCE& source, Groups& groups, const Targets& targets,
                      const SPATH_AUDIO_TABLE& table)
    {
        return visitor.GroupTargetsByAudioDevice(source, groups, targets, table);
    }
    // Unpacks the search sets into the separate exclusion arguments the visitor expects. The end
    // target goes last here, but first for label boxes and decoders.
    static RESULT_STATUS CollectSignals(CSPathVistor& visitor, const SPathSignalTarget& end, SPATH_ROAD_LIST& roads,
                                        const Targets& targets, const SPATH_SEARCH_SETS& sets)
    {
        return visitor.CollectSignalScopeRoads(roads, targets, sets.avoided, sets.passThrough, sets.refused,
                                               sets.steps, end);
    }
    static RESULT_STATUS CollectLabelBoxes(CSPathVistor& visitor, const SPathLabelBoxTarget& end,
                                           SPATH_ROAD_LIST& roads, const Targets& targets,
                                           const SPATH_SEARCH_SETS& sets)
    {
        return visitor.CollectLabelBoxScopeRoads(end, roads, targets, sets.avoided, sets.passThrough, sets.refused,
                                                 sets.steps);
    }
    static RESULT_STATUS CollectDecoders(CSPathVistor& visitor, const SPathDecoderTarget& end, SPATH_ROAD_LIST& roads,
                                         const Targets& targets, const SPATH_SEARCH_SETS& sets)
    {
        return visitor.CollectDecoderScopeRoads(end, roads, targets, sets.avoided, sets.passThrough, sets.refused,
                                                sets.steps);
    }
};

// Target map form: each entry pairs a device name (first) with an input channel (second), the way
// the target collector reads it.
struct SPathTargetForm {
    using Targets = SPATH_TARGET_MAP;
    using Groups = SPATH_TARGET_GROUPS;

    // Only the device name is returned; the entry's input channel is not used here.
    static const std::string& Name(const Targets::value_type& target) { return target.first; }
    static void Add(Targets& targets, const Targets::value_type& target) { targets.insert(target); }

    static RESULT_STATUS Search(CSPathVistor& visitor, const SPATH_SOURCE& source, const Targets& targets,
                                SPATH_ROAD_LIST& roads)
    {
        return visitor.SearchFromSourceAlt(source, targets, roads);
    }
    static RESULT_STATUS SearchChannel(CSPathVistor& visitor, const std::string& device, int channel,
                                       const Targets& targets, SPATH_ROAD_LIST& roads)
    {
        return visitor.SearchFromDeviceChannelAlt(device, channel, targets, roads);
    }
    static RESULT_STATUS Walk(CSPathVistor& visitor, const SPATH_SEARCH_SETS& sets, SPATH_ROAD_LIST& roads,
                              const std::shared_ptr<CSPathDevice>& device, int channel, const Targets& targets)
    {
        return visitor.WalkFromDeviceAlt(sets, roads, device, channel, targets);
    }
    static bool Group(CSPathVistor& visitor, const SPATH_SOURCE& source, Groups& groups, const Targets& targets,
                      const SPATH_AUDIO_TABLE& table)
    {
        return visitor.GroupTargetsByAudioDeviceAlt(source, groups, targets, table);
    }
    static RESULT_STATUS CollectSignals(CSPathVistor& visitor, const SPathSignalTarget& end, SPATH_ROAD_LIST& roads,
                                        const Targets& targets, const SPATH_SEARCH_SETS& sets)
    {
        // Targets come before roads here, which is the reverse of the scope form's signal
        // collector, so the two forwarders cannot share a body.
        return visitor.CollectSignalTargetRoads(targets, roads, sets.avoided, sets.passThrough, sets.refused,
                                                sets.steps, end);
    }
    static RESULT_STATUS CollectLabelBoxes(CSPathVistor& visitor, const SPathLabelBoxTarget& end,
                                           SPATH_ROAD_LIST& roads, const Targets& targets,
                                           const SPATH_SEARCH_SETS& sets)
    {
        // Here too the target map precedes the road list, while the scope twin takes roads first.
        // The end target leads in both.
        return visitor.CollectLabelBoxTargetRoads(end, targets, roads, sets.avoided, sets.passThrough, sets.refused,
                                                  sets.steps);
    }
    static RESULT_STATUS CollectDecoders(CSPathVistor& visitor, const SPathDecoderTarget& end, SPATH_ROAD_LIST& roads,
                                         const Targets& targets, const SPATH_SEARCH_SETS& sets)
    {
        return visitor.CollectDecoderTargetRoads(end, targets, roads, sets.avoided, sets.passThrough, sets.refused,
                                                 sets.steps);
    }
};
