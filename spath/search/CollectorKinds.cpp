/*
 * Ties each walk kind (signal, node, label box, decoder) to the shared collectors. Each member
 * builds its kind's walk from this visitor and the end spec, and passes it with its other
 * arguments to the scope, cube, processor, other or target collector, or to the processor
 * combiner. The walk is a temporary that lives until that collector call returns. Nothing else is
 * done here: the status and everything written through the reference arguments come straight from
 * the collector.
 */
#include "spath/graph/SPathVistor.h"
#include "spath/search/Collectors.h"
#include "spath/search/WalkTargets.h"

#include <utility>

// The collectors of each walk kind: the end spec names the walk driver's target.

RESULT_STATUS CSPathVistor::CollectSignalScopeRoads(SPATH_ROAD_LIST& roads, const SPATH_SCOPE_SET& scope,
                                                    SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                    SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps,
                                                    const SPathSignalTarget& end)
{
    // Scope roads for the signal kind. The visitor goes to the collector directly and as the
    // source the walk is built from. roads, avoided, passThrough, refused and steps belong to the
    // caller and keep whatever the collector adds to them.
    return CollectScopeRoads(*this, SignalKindWalk(*this, end), roads, scope, avoided, passThrough, refused, steps);
}

// Cube roads for the signal kind. No reachable set is taken here, because the cube collector
// builds its own from each cube's reachable devices over units.
RESULT_STATUS CSPathVistor::CollectSignalCubeRoads(const SPATH_DEVICE_HANDLES& cubes, const SPATH_KEY_SET& units,
                                                   SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                                   SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                   SPATH_DEVICE_SET& used, const SPathSignalTarget& end)
{
    // The cube collector walks each cube in turn. For an RT_UNITWND cube it puts the interface
    // fanout roads ahead of that cube's main roads. The first failure empties roads, and its
    // status is returned here unchanged.
    return CollectCubeRoads(*this, SignalKindWalk(*this, end), cubes, units, roads, steps, avoided, passThrough, used);
}

// Processor roads for the signal kind. units comes before processors, the order
// CollectProcessorRoads declares, unlike cubes then units in the cube member.
RESULT_STATUS CSPathVistor::CollectSignalProcessorRoads(const SPATH_KEY_SET& units,
                                                        const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                                        SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                        SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                        SPATH_DEVICE_SET& used, const SPathSignalTarget& end)
{
    // Both the refused ports and the used devices go by reference, so the caller sees whatever the
    // processor collector adds to them.
    return CollectProcessorRoads(*this, SignalKindWalk(*this, end), units, processors, roads, steps, avoided,
                                 passThrough, refused, used);
}

// Other roads for the signal kind. Here reachable comes from the caller instead of being built by
// the collector, and it is passed by reference like used.
RESULT_STATUS CSPathVistor::CollectSignalOtherRoads(const SPATH_DEVICE_HANDLES& candidates, SPATH_ROAD_LIST& roads,
                                                    SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                    SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used,
                                                    SPATH_DEVICE_SET& reachable, const SPathSignalTarget& end)
{
    // CollectOtherRoads takes no visitor argument, so the walk, built from *this, is its only link
    // back to this visitor.
    return CollectOtherRoads(SignalKindWalk(*this, end), candidates, roads, steps, avoided, passThrough, used,
                             reachable);
}

// Combines processor roads for the signal kind. fallback is an out flag the combiner may set, and
// remaining is taken by value.
RESULT_STATUS CSPathVistor::CombineSignalProcessorRoads(SPATH_DEVICE_SET& reachable, SPATH_STEP_LIST& steps,
                                                        SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                                        SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                        SPATH_DEVICE_SET& used, bool& fallback,
                                                        const SPathSignalTarget& end, SPATH_DEVICE_HANDLES remaining)
{
    // std::move hands the member's own copy of remaining on without a second copy; remaining must
    // not be read after this call.
    return CombineProcessorRoads(*this, SignalKindWalk(*this, end), reachable, steps, roads, avoided, passThrough,
                                 refused, used, fallback, std::move(remaining));
}

// Target roads for the signal kind, over a SPATH_TARGET_MAP.
RESULT_STATUS CSPathVistor::CollectSignalTargetRoads(const SPATH_TARGET_MAP& targets, SPATH_ROAD_LIST& roads,
                                                     SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                     SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps,
                                                     const SPathSignalTarget& end)
{
    // The type of targets selects the SPATH_TARGET_MAP overload of CollectTargetRoads, not the one
    // over (device name, input) keys.
    return CollectTargetRoads(*this, SignalKindWalk(*this, end), targets, roads, avoided, passThrough, refused, steps);
}

// The node, label box and decoder members put end first, while the signal members put it last. In
// both cases the remaining arguments follow the collector's own order.
RESULT_STATUS CSPathVistor::CollectNodeScopeRoads(const SPathNodeTarget& end, SPATH_ROAD_LIST& roads,
                                                  const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided,
                                                  SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                  SPATH_STEP_LIST& steps)
{
    // NodeKindWalk builds a temporary walk from *this and end; it lives until CollectScopeRoads
    // returns.
    return CollectScopeRoads(*this, NodeKindWalk(*this, end), roads, scope, avoided, passThrough, refused, steps);
}

// Node cube roads. Only the walk's end differs from the signal member: cubes and units reach the
// same cube collector.
RESULT_STATUS CSPathVistor::CollectNodeCubeRoads(const SPathNodeTarget& end, const SPATH_DEVICE_HANDLES& cubes,
                                                 const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads,
                                                 SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                 SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used)
{
    // avoided, passThrough and used are the caller's own sets, so what the cube walks record in
    // them is kept after the call.
    return CollectCubeRoads(*this, NodeKindWalk(*this, end), cubes, units, roads, steps, avoided, passThrough, used);
}

// Node processor roads. The arguments after end map one to one onto CollectProcessorRoads.
RESULT_STATUS CSPathVistor::CollectNodeProcessorRoads(const SPathNodeTarget& end, const SPATH_KEY_SET& units,
                                                      const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                                      SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                      SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                      SPATH_DEVICE_SET& used)
{
    return CollectProcessorRoads(*this, NodeKindWalk(*this, end), units, processors, roads, steps, avoided, passThrough,
                                 refused, used);
}

// Node other roads. reachable is the last parameter here, as it is in CollectOtherRoads.
RESULT_STATUS CSPathVistor::CollectNodeOtherRoads(const SPathNodeTarget& end, const SPATH_DEVICE_HANDLES& candidates,
                                                  SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                                  SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                  SPATH_DEVICE_SET& used, SPATH_DEVICE_SET& reachable)
{
    return CollectOtherRoads(NodeKindWalk(*this, end), candidates, roads, steps, avoided, passThrough, used, reachable);
}

// Node combine. remaining arrives by value and is moved on, so a caller passing an rvalue causes
// no copy of the handle list.
RESULT_STATUS CSPathVistor::CombineNodeProcessorRoads(const SPathNodeTarget& end, SPATH_DEVICE_SET& reachable,
                                                      SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads,
                                                      SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                      SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used, bool& fallback,
                                                      SPATH_DEVICE_HANDLES remaining)
{
    return CombineProcessorRoads(*this, NodeKindWalk(*this, end), reachable, steps, roads, avoided, passThrough,
                                 refused, used, fallback, std::move(remaining));
}

RESULT_STATUS CSPathVistor::CollectNodeTargetRoads(const SPathNodeTarget& end, const SPATH_TARGET_MAP& targets,
                                                   SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                                   SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                   SPATH_STEP_LIST& steps)
{
    // The SPATH_TARGET_MAP overload is chosen here too, as in the signal kind.
    return CollectTargetRoads(*this, NodeKindWalk(*this, end), targets, roads, avoided, passThrough, refused, steps);
}

// Label box scope roads. scope is const and only read, while roads, avoided, passThrough, refused
// and steps are references the collector may fill.
RESULT_STATUS CSPathVistor::CollectLabelBoxScopeRoads(const SPathLabelBoxTarget& end, SPATH_ROAD_LIST& roads,
                                                      const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided,
                                                      SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                      SPATH_STEP_LIST& steps)
{
    return CollectScopeRoads(*this, LabelBoxKindWalk(*this, end), roads, scope, avoided, passThrough, refused, steps);
}

// Label box cube roads. These go through the same cube collector, including its fanout step for
// RT_UNITWND cubes.
RESULT_STATUS CSPathVistor::CollectLabelBoxCubeRoads(const SPathLabelBoxTarget& end, const SPATH_DEVICE_HANDLES& cubes,
                                                     const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads,
                                                     SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                     SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used)
{
    return CollectCubeRoads(*this, LabelBoxKindWalk(*this, end), cubes, units, roads, steps, avoided, passThrough,
                            used);
}

RESULT_STATUS CSPathVistor::CollectLabelBoxProcessorRoads(const SPathLabelBoxTarget& end, const SPATH_KEY_SET& units,
                                                          const SPATH_DEVICE_HANDLES& processors,
                                                          SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                                          SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                          SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used)
{
    // LabelBoxKindWalk gives the processor collector a walk that ends at the label box in end; the
    // status comes back unchanged.
    return CollectProcessorRoads(*this, LabelBoxKindWalk(*this, end), units, processors, roads, steps, avoided,
                                 passThrough, refused, used);
}

// Label box other roads. As in the other kinds, no visitor goes to the collector.
RESULT_STATUS CSPathVistor::CollectLabelBoxOtherRoads(const SPathLabelBoxTarget& end,
                                                      const SPATH_DEVICE_HANDLES& candidates, SPATH_ROAD_LIST& roads,
                                                      SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                      SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used,
                                                      SPATH_DEVICE_SET& reachable)
{
    return CollectOtherRoads(LabelBoxKindWalk(*this, end), candidates, roads, steps, avoided, passThrough, used,
                             reachable);
}

RESULT_STATUS CSPathVistor::CombineLabelBoxProcessorRoads(const SPathLabelBoxTarget& end, SPATH_DEVICE_SET& reachable,
                                                          SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads,
                                                          SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                          SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used,
                                                          bool& fallback, SPATH_DEVICE_HANDLES remaining)
{
    // remaining is moved into CombineProcessorRoads, and fallback is written through the caller's
    // bool.
    return CombineProcessorRoads(*this, LabelBoxKindWalk(*this, end), reachable, steps, roads, avoided, passThrough,
                                 refused, used, fallback, std::move(remaining));
}

// Label box target roads, over a SPATH_TARGET_MAP.
RESULT_STATUS CSPathVistor::CollectLabelBoxTargetRoads(const SPathLabelBoxTarget& end, const SPATH_TARGET_MAP& targets,
                                                       SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                                       SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                       SPATH_STEP_LIST& steps)
{
    return CollectTargetRoads(*this, LabelBoxKindWalk(*this, end), targets, roads, avoided, passThrough, refused,
                              steps);
}

// Decoder scope roads, using the same scope collector as the other three kinds.
RESULT_STATUS CSPathVistor::CollectDecoderScopeRoads(const SPathDecoderTarget& end, SPATH_ROAD_LIST& roads,
                                                     const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided,
                                                     SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                     SPATH_STEP_LIST& steps)
{
    return CollectScopeRoads(*this, DecoderKindWalk(*this, end), roads, scope, avoided, passThrough, refused, steps);
}

// Decoder cube roads; the reachable set is built inside the cube collector from cubes and units.
RESULT_STATUS CSPathVistor::CollectDecoderCubeRoads(const SPathDecoderTarget& end, const SPATH_DEVICE_HANDLES& cubes,
                                                    const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads,
                                                    SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                    SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used)
{
    return CollectCubeRoads(*this, DecoderKindWalk(*this, end), cubes, units, roads, steps, avoided, passThrough, used);
}

// Decoder processor roads, with the same argument mapping as the node and label box members.
RESULT_STATUS CSPathVistor::CollectDecoderProcessorRoads(const SPathDecoderTarget& end, const SPATH_KEY_SET& units,
                                                         const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                                         SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                         SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                         SPATH_DEVICE_SET& used)
{
    return CollectProcessorRoads(*this, DecoderKindWalk(*this, end), units, processors, roads, steps, avoided,
                                 passThrough, refused, used);
}

// Decoder other roads, with the caller's reachable set handed on by reference.
RESULT_STATUS CSPathVistor::CollectDecoderOtherRoads(const SPathDecoderTarget& end,
                                                     const SPATH_DEVICE_HANDLES& candidates, SPATH_ROAD_LIST& roads,
                                                     SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                     SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used,
                                                     SPATH_DEVICE_SET& reachable)
{
    return CollectOtherRoads(DecoderKindWalk(*this, end), candidates, roads, steps, avoided, passThrough, used,
                             reachable);
}

// Decoder combine; remaining is moved on and fallback may be set by the combiner.
RESULT_STATUS CSPathVistor::CombineDecoderProcessorRoads(const SPathDecoderTarget& end, SPATH_DEVICE_SET& reachable,
                                                         SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads,
                                                         SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                         SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used,
                                                         bool& fallback, SPATH_DEVICE_HANDLES remaining)
{
    return CombineProcessorRoads(*this, DecoderKindWalk(*this, end), reachable, steps, roads, avoided, passThrough,
                                 refused, used, fallback, std::move(remaining));
}

// Decoder target roads; the SPATH_TARGET_MAP overload is chosen by the type of targets.
RESULT_STATUS CSPathVistor::CollectDecoderTargetRoads(const SPathDecoderTarget& end, const SPATH_TARGET_MAP& targets,
                                                      SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                                      SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                      SPATH_STEP_LIST& steps)
{
    return CollectTargetRoads(*this, DecoderKindWalk(*this, end), targets, roads, avoided, passThrough, refused, steps);
}
