#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "spath/SPathApi.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SPathRoads.h"
#include "spath/search/WalkState.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// What the visitor's steps return when they have run.
inline constexpr RESULT_STATUS kSPathVisitDone(MODULE_SPATH, 0);

class CSPathDeviceRule;
class IGenSPathHeadwater;
class ISPathHeadwater;
struct SPATH_DRIVE;
struct SPATH_ROAD_VIEW;
struct SPATH_SEARCH_SETS;
struct SPATH_SUBWALK_CONTEXT;
struct SPATH_WALK_STATE;
struct SPathDecoderTarget;
struct SPathLabelBoxTarget;
struct SPathNodeTarget;
struct SPathPortTarget;
struct SPathSiblingTarget;
struct SPathSignalTarget;
struct SwitchPlan;

// Route-graph devices by name, compared byte-wise (case-sensitive).
using SPATH_DEVICE_MAP = std::map<std::string, std::shared_ptr<CSPathDevice>, std::less<>>;
// The devices that can take a signal's audio, by bare name (the text after the last '|'), with the channels at
// which the signal reaches each, per signal type.
using SPATH_AUDIO_TABLE = std::map<std::string, SPATH_CHANNEL_TABLE>;
// A window's targets filed under the device through which their audio comes.
using SPATH_SCOPE_GROUPS = std::map<std::string, SPATH_SCOPE_SET>;
using SPATH_TARGET_GROUPS = std::map<std::string, SPATH_TARGET_MAP>;

// The route graph: every device by name, the IP-video hub that every IP-video output feeds, the root preview
// device, and the device rules by model. Every operation runs under the finder's lock.
class CSPathVistor : public CSingleton<CSPathVistor> {
public:
    // Finds the host functions, makes the root preview device once and a new IP-video hub. Always 0x80001:0.
    RESULT_STATUS Init();
    // Creates the devices of all nodes first, then builds their links, so that nodes of one batch may name
    // each other. The caller keeps the nodes.
    RESULT_STATUS AddNodes(const SPathNodeList& nodes);
    // Rebuilds the links of the nodes' devices.
    RESULT_STATUS UpdateNodes(const SPathNodeList& nodes);
    // Flags the device removed and drops it from the registries; an unknown name is no error.
    RESULT_STATUS RemoveDevice(const std::string& name);
    static RESULT_STATUS RemoveDeviceByName(const std::string& name);
    // Empties the registries and the hub; the root preview device and the device rules stay.
    RESULT_STATUS Reset();

    std::shared_ptr<CSPathDevice> FindDevice(const std::string& name) const;
    std::shared_ptr<CSPathDevice> FindDeviceByKey(std::string_view key) const;
    // Counts every change of the device registry of any visitor, from 1: a name that found no device finds none
    // again until the count moves.
    static uint64_t RegistryVersion() { return registryVersion_; }
    std::weak_ptr<CSPathDevice> FindDeviceWeak(const std::string& name) const;
    // Files the device under its name, replacing a device of that name.
    void AddDevice(const std::shared_ptr<CSPathDevice>& device);
    void InsertDevice(std::unique_ptr<CSPathDevice> device);

    // A signal device standing in for a probed input; it is not filed, and its name is unique per (device,
    // input) while it lives.
    void CreateNumberedSignal(std::shared_ptr<CSPathDevice>& signal, uint64_t probedDevice, int input);
    // Files each rule under its name; a later rule of a name replaces an earlier one.
    static void InstallDeviceRules(const std::list<std::shared_ptr<CSPathDeviceRule>>& rules, CSPathVistor& visitor);

    // Occupy (release false) or release a window's roads: use counts, switches recorded into the plan (which may
    // be null) and the rules told who feeds what. Devices and links that are gone are skipped; always 0x80001:0.
    // The caller holds the finder's lock and has seen it initialised.
    static RESULT_STATUS OccupyRoutes1(CSPathVistor& visitor, const SPATH_ROAD_LIST& roads, SwitchPlan* plan,
                                       bool release);
    static RESULT_STATUS OccupyRoutes2(CSPathVistor& visitor, const SPATH_ROAD_VIEW_LIST& roads, SwitchPlan* plan,
                                       bool release);
    static RESULT_STATUS OccupyRoutes3(CSPathVistor& visitor, const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* plan,
                                       bool release);
    // One road: the destination's rules are told (no switch), then each hop is occupied or released.
    void OccupyRoad(IGenSPathHeadwater& generator, const SPATH_ROAD_VIEW& road, SwitchPlan* plan);
    void ReleaseRoad(IGenSPathHeadwater& generator, const SPATH_ROAD_VIEW& road, SwitchPlan* plan);

    // The device rule of the upstream model, asked about (or told of) upstream feeding that input of the device.
    // Without a rule: allowed (0x80001:0), and -1.
    RESULT_STATUS CheckDeviceRule(ISPathHeadwater& upstream, const std::string& deviceName, int deviceType, int input,
                                  int output);
    int CommitDeviceRule(ISPathHeadwater& upstream, const std::string& deviceName, int deviceType, int input,
                         int output);
    int RetractDeviceRule(ISPathHeadwater& upstream, const std::string& deviceName, int deviceType, int input,
                          int output);

    // Upstream walks from a device output (the node) to what counts as the sought source: a free label box output,
    // a decoder or multi-stream input, a given output, a sibling output of a fan-out, a device channel, or a
    // signal. They write one hop per real device into the roads and hold the outputs of the path in the steps.
    // The B walks run the fan-out sub-walk of walks started at a node.
    RESULT_STATUS WalkToLabelBox(const SPathLabelBoxTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                 const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToDecoder(const SPathDecoderTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToNode(const SPathNodeTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                             const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToNodeB(const SPathNodeTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                              const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToNodeChannel(const SPathSiblingTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                    const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToNodeChannelB(const SPathSiblingTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                     const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToDeviceChannel(const SPathPortTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                      const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToSignal(const SPathSignalTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                               const SPATH_NODE& node, const SPATH_WALK_STATE& state);
    RESULT_STATUS WalkToSignalB(const SPathSignalTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                const SPATH_NODE& node, const SPATH_WALK_STATE& state);

    // Walk drivers: the roads into one input (AtInput) or any input of the start device, each walked from the
    // input's candidates in priority order and put to the start device's rules; the first candidate whose roads
    // all pass ends the driver. On success the steps move to the caller's list.
    RESULT_STATUS SeekLabelBoxRoadsAtInput(const SPathLabelBoxTarget& target, const SPATH_DRIVE& drive);
    RESULT_STATUS SeekLabelBoxRoads(const SPathLabelBoxTarget& target, const SPATH_DRIVE& drive);
    RESULT_STATUS SeekDecoderRoadsAtInput(const SPathDecoderTarget& target, const SPATH_DRIVE& drive);
    RESULT_STATUS SeekDecoderRoads(const SPathDecoderTarget& target, const SPATH_DRIVE& drive);
    RESULT_STATUS SeekNodeRoadsAtInput(const SPathNodeTarget& target, const SPATH_DRIVE& drive);
    RESULT_STATUS SeekNodeRoads(const SPathNodeTarget& target, const SPATH_DRIVE& drive);
    RESULT_STATUS SeekSignalRoadsAtInput(const SPATH_DRIVE& drive, const SPathSignalTarget& target);
    RESULT_STATUS SeekSignalRoads(const SPATH_DRIVE& drive, const SPathSignalTarget& target);
    RESULT_STATUS SeekNodeChannelRoads(const SPATH_DRIVE& drive, const SPathSiblingTarget& target);
    // Without preferDirect.
    RESULT_STATUS SeekDeviceChannelRoads(const SPATH_DRIVE& drive, const SPathPortTarget& target);

    // Fan-out sub-walks: `count` further outputs of the node's device that its input feeds must each reach the
    // start device through an input of their own. The level's state gives the containers: its roads receive the
    // extra roads, its steps their holds. 0x80001:0 when all were found, else 0x80001:0x1003 with nothing held.
    RESULT_STATUS SeekFanoutRoads(const SPATH_SUBWALK_CONTEXT& context, const SPATH_NODE& node, int input, int count,
                                  const SPATH_WALK_STATE& level);
    RESULT_STATUS SeekFanoutRoadsB(const SPATH_SUBWALK_CONTEXT& context, const SPATH_NODE& node, int input,
                                   int count, const SPATH_WALK_STATE& level);

    // Walks started at one output of a device (no candidates, no dest, no rule check at the start).
    RESULT_STATUS SeekNodeRoadsB(const SPathNodeTarget& target, const SPATH_DRIVE& drive);
    RESULT_STATUS SeekSignalRoadsB(const SPATH_DRIVE& drive, const SPathSignalTarget& target);
    RESULT_STATUS SeekNodeChannelRoadsB(const SPATH_DRIVE& drive, const SPathSiblingTarget& target);

    // Candidate collection per display target, once per walk kind (Signal, Node, LabelBox, Decoder; the end spec
    // says where the walks end). A scope operation sorts the window's display devices into cube parts, processor
    // parts and other devices and walks them class by class: 0x80001:0x1001 when a name has no device or the
    // scope is empty (the roads then stay as they were), else the last collector's answer; a failure leaves no
    // road. Every walk from the visitor's collectors leaves its holds in the caller's steps.
    RESULT_STATUS CollectSignalScopeRoads(SPATH_ROAD_LIST& roads, const SPATH_SCOPE_SET& scope,
                                          SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                          SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps,
                                          const SPathSignalTarget& end);
    RESULT_STATUS CollectNodeScopeRoads(const SPathNodeTarget& end, SPATH_ROAD_LIST& roads,
                                        const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided,
                                        SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps);
    RESULT_STATUS CollectLabelBoxScopeRoads(const SPathLabelBoxTarget& end, SPATH_ROAD_LIST& roads,
                                            const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided,
                                            SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                            SPATH_STEP_LIST& steps);
    RESULT_STATUS CollectDecoderScopeRoads(const SPathDecoderTarget& end, SPATH_ROAD_LIST& roads,
                                           const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided,
                                           SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                           SPATH_STEP_LIST& steps);
    // Sorts the scope's devices by class, with the unit names of cube and processor parts; a name without
    // device empties the three device sets and ends the sorting.
    void ClassifyScopeDevices(const SPATH_SCOPE_SET& scope, SPATH_DEVICE_HANDLES& cubes,
                              SPATH_DEVICE_HANDLES& processors, SPATH_DEVICE_HANDLES& others,
                              SPATH_KEY_SET& cubeUnits, SPATH_KEY_SET& processorUnits) const;
    // Cube parts, walked one by one; a cube window reached through an interface whose input feeds several
    // outputs gets the further roads to those outputs in front of its own.
    RESULT_STATUS CollectSignalCubeRoads(const SPATH_DEVICE_HANDLES& cubes, const SPATH_KEY_SET& units,
                                         SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                         SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used,
                                         const SPathSignalTarget& end);
    RESULT_STATUS CollectNodeCubeRoads(const SPathNodeTarget& end, const SPATH_DEVICE_HANDLES& cubes,
                                       const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                       SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                       SPATH_DEVICE_SET& used);
    RESULT_STATUS CollectLabelBoxCubeRoads(const SPathLabelBoxTarget& end, const SPATH_DEVICE_HANDLES& cubes,
                                           const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                           SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                           SPATH_DEVICE_SET& used);
    RESULT_STATUS CollectDecoderCubeRoads(const SPathDecoderTarget& end, const SPATH_DEVICE_HANDLES& cubes,
                                          const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                          SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                          SPATH_DEVICE_SET& used);
    // Processor parts: walked until one yields roads, the others joined onto those roads where the signal enters
    // the processor; after a failed join of a road that ends at a VLINK or APP input, every processor is walked
    // on its own.
    RESULT_STATUS CollectSignalProcessorRoads(const SPATH_KEY_SET& units, const SPATH_DEVICE_HANDLES& processors,
                                              SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                              SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                              SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used,
                                              const SPathSignalTarget& end);
    RESULT_STATUS CollectNodeProcessorRoads(const SPathNodeTarget& end, const SPATH_KEY_SET& units,
                                            const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                            SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                            SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                            SPATH_DEVICE_SET& used);
    RESULT_STATUS CollectLabelBoxProcessorRoads(const SPathLabelBoxTarget& end, const SPATH_KEY_SET& units,
                                                const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                                SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                                SPATH_DEVICE_SET& used);
    RESULT_STATUS CollectDecoderProcessorRoads(const SPathDecoderTarget& end, const SPATH_KEY_SET& units,
                                               const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                               SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                               SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                               SPATH_DEVICE_SET& used);
    // Other devices (and processors after a failed join), each walked on its own; a walk's further roads come
    // before its own.
    RESULT_STATUS CollectSignalOtherRoads(const SPATH_DEVICE_HANDLES& candidates, SPATH_ROAD_LIST& roads,
                                          SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                          SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used,
                                          SPATH_DEVICE_SET& reachable, const SPathSignalTarget& end);
    RESULT_STATUS CollectNodeOtherRoads(const SPathNodeTarget& end, const SPATH_DEVICE_HANDLES& candidates,
                                        SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                        SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used,
                                        SPATH_DEVICE_SET& reachable);
    RESULT_STATUS CollectLabelBoxOtherRoads(const SPathLabelBoxTarget& end, const SPATH_DEVICE_HANDLES& candidates,
                                            SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                                            SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                            SPATH_DEVICE_SET& used, SPATH_DEVICE_SET& reachable);
    RESULT_STATUS CollectDecoderOtherRoads(const SPathDecoderTarget& end, const SPATH_DEVICE_HANDLES& candidates,
                                           SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                           SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used,
                                           SPATH_DEVICE_SET& reachable);
    // The joining of the processor collectors; fallback tells of a road that ended at a VLINK or APP input.
    RESULT_STATUS CombineSignalProcessorRoads(SPATH_DEVICE_SET& reachable, SPATH_STEP_LIST& steps,
                                              SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                              SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                              SPATH_DEVICE_SET& used, bool& fallback, const SPathSignalTarget& end,
                                              SPATH_DEVICE_HANDLES remaining);
    RESULT_STATUS CombineNodeProcessorRoads(const SPathNodeTarget& end, SPATH_DEVICE_SET& reachable,
                                            SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads,
                                            SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                            SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used, bool& fallback,
                                            SPATH_DEVICE_HANDLES remaining);
    RESULT_STATUS CombineLabelBoxProcessorRoads(const SPathLabelBoxTarget& end, SPATH_DEVICE_SET& reachable,
                                                SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads,
                                                SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                                SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used, bool& fallback,
                                                SPATH_DEVICE_HANDLES remaining);
    RESULT_STATUS CombineDecoderProcessorRoads(const SPathDecoderTarget& end, SPATH_DEVICE_SET& reachable,
                                               SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads,
                                               SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                               SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used, bool& fallback,
                                               SPATH_DEVICE_HANDLES remaining);
    // Targets as (device key, input) pairs, walked at that input in key order: 0x80001:0x1001 for an empty map
    // or a key without device; a failed target's pair is refused for the rest of the search. A failure leaves
    // no road.
    RESULT_STATUS CollectSignalTargetRoads(const SPATH_TARGET_MAP& targets, SPATH_ROAD_LIST& roads,
                                           SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                           SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps,
                                           const SPathSignalTarget& end);
    RESULT_STATUS CollectNodeTargetRoads(const SPathNodeTarget& end, const SPATH_TARGET_MAP& targets,
                                         SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                         SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                         SPATH_STEP_LIST& steps);
    RESULT_STATUS CollectLabelBoxTargetRoads(const SPathLabelBoxTarget& end, const SPATH_TARGET_MAP& targets,
                                             SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                             SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                             SPATH_STEP_LIST& steps);
    RESULT_STATUS CollectDecoderTargetRoads(const SPathDecoderTarget& end, const SPATH_TARGET_MAP& targets,
                                            SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                            SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused,
                                            SPATH_STEP_LIST& steps);

    // The roads from every remaining processor, group by group in unit-name order, to the entry input of the
    // first processor, probed for the time of the call. Their sources are empty; 0x80001:0x1003 without entry
    // device.
    RESULT_STATUS CollectFurtherProcessorRoads(SPATH_ROAD_LIST& further, SPATH_DEVICE_SET& avoided,
                                               const std::shared_ptr<CSPathDevice>& entry, int entryChannel,
                                               const SPATH_DEVICE_HANDLES& remaining, SPATH_DEVICE_SET& reachable,
                                               SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& used);
    // `count` further roads from the start device, through inputs that are not skipped, to that output of the
    // named device; all or nothing: 0x80001:0 when all were found (at once for a count of 0), else
    // 0x80001:0x1003 with no road and no hold left. The further roads of fan-outs on the way are not kept.
    RESULT_STATUS SeekCubeInterfaceRoads(const std::string& name, int output, int count,
                                         const std::shared_ptr<CSPathDevice>& start, SPATH_ROAD_LIST& roads,
                                         SPATH_STEP_LIST& steps, const std::set<int>& skipped);
    // The roads from the start device back to a probed input; their sources are empty, to be joined behind the
    // road that reached that input.
    RESULT_STATUS SeekRoadsToProbeNode(const SPATH_CANDIDATE& probe, const std::shared_ptr<CSPathDevice>& start,
                                       bool preferDirect, SPATH_DEVICE_SET& reachable, SPATH_ROAD_LIST& roads,
                                       SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided, SPATH_DEVICE_SET& used);

    // Route searches for one window, to its display devices (scope) or to given inputs of them (targets). The
    // single-source searches decide by the signal's audio: a signal that carries audio is brought to the
    // processor that takes the audio out, and its video along; 0x80001:0x1003 when that cannot be done. The
    // marked and several-source searches run the loop: roads from the targets back to free label-box or decoder
    // outputs, then from each source to those, joined. Every failure leaves no road.
    RESULT_STATUS FindRoute(SPATH_ROAD_LIST& routes, const SPATH_SOURCE& source, const SPATH_SCOPE_SET& scope,
                            bool audioWindow);
    RESULT_STATUS FindRouteAlt(SPATH_ROAD_LIST& routes, const SPATH_SOURCE& source, const SPATH_TARGET_MAP& targets,
                               bool audioWindow);
    RESULT_STATUS FindRouteMarked(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                  SPATH_ROAD_LIST& routes);
    RESULT_STATUS FindRouteMarkedAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                     SPATH_ROAD_LIST& routes);
    RESULT_STATUS FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                             SPATH_ROAD_LIST& routes);
    RESULT_STATUS FindRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                SPATH_ROAD_LIST& routes);

    // One source against a window's targets, with a walk state of its own: mode 0 from any output of the source
    // device (or the signal), mode 1 from the device's input `channel`; 0x80001:0x1002 for another mode or an
    // unknown device in mode 1. The holds are released on return.
    RESULT_STATUS SearchFromSource(const SPATH_SOURCE& source, const SPATH_SCOPE_SET& scope, SPATH_ROAD_LIST& roads);
    RESULT_STATUS SearchFromSourceAlt(const SPATH_SOURCE& source, const SPATH_TARGET_MAP& targets,
                                      SPATH_ROAD_LIST& roads);
    RESULT_STATUS SearchFromDeviceChannel(const std::string& device, int channel, const SPATH_SCOPE_SET& scope,
                                          SPATH_ROAD_LIST& roads);
    RESULT_STATUS SearchFromDeviceChannelAlt(const std::string& device, int channel, const SPATH_TARGET_MAP& targets,
                                             SPATH_ROAD_LIST& roads);
    // The roads from the targets to the device's input, probed for the time of the call; a failure leaves none.
    RESULT_STATUS WalkFromDevice(const SPATH_SEARCH_SETS& sets, SPATH_ROAD_LIST& roads,
                                 const std::shared_ptr<CSPathDevice>& device, int channel, const SPATH_SCOPE_SET& scope);
    RESULT_STATUS WalkFromDeviceAlt(const SPATH_SEARCH_SETS& sets, SPATH_ROAD_LIST& roads,
                                    const std::shared_ptr<CSPathDevice>& device, int channel,
                                    const SPATH_TARGET_MAP& targets);
    // Before a search walks: removed decoders are avoided, and every other decoder (or device with an input that
    // takes several streams) excludes what cannot carry that many streams.
    void PrepareSearchExclusions(int streams, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& excludedOutputs,
                                 SPATH_PORT_SET& excludedInputs);

    // The devices that take the audio of the named signal (Bex5800 and Bex5000 parts but display areas, and
    // processor distributors), with the channels at which it reaches them; a distributor among them is named.
    // Always 0x80001:0.
    RESULT_STATUS FindAudioProcessors(std::string& distributorName, const std::string& sourceName, int signalType,
                                      SPATH_AUDIO_TABLE& table);
    // Files each target under the device through which its audio comes, given the one audio device of the table;
    // false as soon as a target can be filed nowhere, or when none was filed.
    bool GroupTargetsByAudioDevice(const SPATH_SOURCE& source, SPATH_SCOPE_GROUPS& groups,
                                   const SPATH_SCOPE_SET& scope, const SPATH_AUDIO_TABLE& table);
    bool GroupTargetsByAudioDeviceAlt(const SPATH_SOURCE& source, SPATH_TARGET_GROUPS& groups,
                                      const SPATH_TARGET_MAP& targets, const SPATH_AUDIO_TABLE& table);
    // Appends the roads that the current switches bring from an output of the audio device (at or above the
    // limit) to that output of the device; nothing for an output not in use.
    void BuildAudioRoads(SPATH_ROAD_LIST& roads, const std::string& device, int output, std::string_view audio,
                         int limit);

    // Second pass of the loop search: the first-pass roads by their starts (false when none has a start).
    static bool IndexRoadStarts(SPATH_ROAD_LIST& roads, SPATH_START_KEY_SET& outputKeys,
                                SPATH_START_KEY_SET& inputKeys, SPATH_ROAD_INDEX& index);
    // The roads from each output key back to the probed input, or to the window's source; the first key that
    // fails is excluded, and no road or hold is left.
    RESULT_STATUS CollectStartRoadsToProbe(const SPathNodeTarget& target, const SPATH_START_KEY_SET& keys,
                                           SPATH_ROAD_LIST& roads, const SPATH_SEARCH_SETS& sets);
    RESULT_STATUS CollectStartRoadsToSignal(const SPathSignalTarget& target, const SPATH_START_KEY_SET& keys,
                                            SPATH_ROAD_LIST& roads, const SPATH_SEARCH_SETS& sets);
    // Puts each second-pass road in front of the first-pass roads indexed under the key where it ends.
    static void JoinSecondPassRoads(const std::list<SPATH_ROAD_LIST>& lists, const SPATH_ROAD_INDEX& index,
                                    SPATH_ROAD_LIST& roads);

    // The signal that the current switches bring to that input of the device.
    bool GetFeedingSignal(const std::string& deviceName, int input, std::string& signalName) const;
    // Appends the roads that end at that input of the device, each ending at (device, its type, input) with the
    // signal type that reaches it; an unknown device appends nothing. Outputs passed on the way are taken
    // over once more, and whoever asked for the trace releases them.
    void TraceOutputSource(const std::string& deviceName, int input, std::list<SPATH_ROAD>& roads);

    const std::string ipVideoName = "?IpVideo?";
    std::shared_ptr<CSPathDevice> ipVideoDevice;
    const std::string noneName = "?none?";
    std::shared_ptr<CSPathDevice> spareDevice;
    std::shared_ptr<CSPathDevice> rootDevice;
    SPATH_DEVICE_MAP devices;
    // Decoders, and devices with an input that takes several streams.
    SPATH_DEVICE_MAP decoders;
    std::map<std::string, std::shared_ptr<CSPathDeviceRule>> deviceRules;

private:
    static inline uint64_t registryVersion_ = 1;

    void CreateRootPreviewDevice();
    void CreateIpVideoHub();
    std::shared_ptr<CSPathDevice> DeviceForNode(const SPathDevice& node);
    void WalkRoad(IGenSPathHeadwater& generator, const SPATH_ROAD_VIEW& road, SwitchPlan* plan, bool release);
    CSPathDeviceRule* FindDeviceRule(ISPathHeadwater& upstream) const;
};
