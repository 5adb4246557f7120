#pragma once

#include "model/records/RoadRecords.h"
#include "platform/ResultStatus.h"
#include "spath/graph/LinkChannel.h"
#include "spath/graph/SPathNodes.h"
#include "spath/graph/SPathSets.h"
#include "spath/graph/SourceCandidates.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CInportRule;
class CSPathVistor;
class IGenSPathHeadwater;
struct SPATH_UPSTREAM;

// Output channels with their links, in channel order.
using SPATH_OUTPUT_LIST = std::list<std::pair<int, std::shared_ptr<dynamic_outport_link>>>;
// Channels of a device per signal type.
using SPATH_CHANNEL_TABLE = std::map<int, std::set<int>>;

// One device of the route graph, always held by a shared pointer. Path nodes refer to it weakly, so a device
// that the visitor drops leaves the graph at once.
class CSPathDevice : public std::enable_shared_from_this<CSPathDevice> {
public:
    // Callers hold the new device by a shared pointer at once.
    static std::unique_ptr<CSPathDevice> Create(std::string name, int type, std::string model,
                                                CSPathVistor* visitor, bool imported);
    virtual ~CSPathDevice() = default;
    CSPathDevice(const CSPathDevice&) = delete;
    CSPathDevice& operator=(const CSPathDevice&) = delete;

    // Processors and their parts, cube parts included.
    bool IsProcessorPart() const;
    bool IsDecoder() const;
    bool IsDistributor() const;

    inport_link_channel* FindInportLink(int input);
    std::shared_ptr<dynamic_outport_link> GetOutportLink(int output) const;
    std::shared_ptr<dynamic_outport_link> GetOrCreateOutportLink(int output);

    // Takes the source off input 1 when the device has one, else off the first input that holds it.
    void RemoveSource(const SPATH_NODE& source);
    // Exchanges an input's sources with the caller's set; reports the input's first signal type.
    void SwapInputSources(int* firstSignalType, int input, std::set<SPATH_NODE>& sources);
    // Every output but the excluded one to which the input may be switched.
    void ListOutputsForInput(int input, SPATH_OUTPUT_LIST& outputs, int excludedOutput);

    // The roads that end at an input, or start at an output, following the current switches upstream.
    void TraceInput(int input, std::list<SPATH_ROAD>& roads);
    void TraceOutput(int output, std::list<SPATH_ROAD>& roads);
    // The signal that the current switches bring to an input (or, failing that, to any input).
    bool FindFeedingSignal(int input, std::string& signalName);

    // How many outputs one input feeds.
    int GetFanout(int input);
    // The fan-out of a device without its own: one output per input.
    static int DefaultFanout(const std::string& name, int input);
    // The wide flag of a channel of a device without its own hook.
    static bool NoWideChannel(const std::string& name, int channel, bool input);

    // One hop of a road through the device: the output's use count and current input, the switch callbacks,
    // and the input rule told who feeds the input. DVS units, previews and missing outputs are skipped.
    void OccupyOutput(int input, int output, SwitchPlan* plan, const SPATH_UPSTREAM& upstream);
    void ReleaseOutput(int input, int output, SwitchPlan* plan, const SPATH_UPSTREAM& upstream);
    // Tell the input rule, and for IP video the device rule of the upstream model, that upstream feeds (or no
    // longer feeds) the input; the answer is the input rule's, -1 without one.
    int CommitSource(int input, int inputSignalType, int output, int outputSignalType, const SPATH_UPSTREAM& upstream,
                     IGenSPathHeadwater* generator);
    int RetractSource(int input, int inputSignalType, int output, int outputSignalType,
                      const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator);
    // Whether upstream may feed the input; on a refusal the feeding device, when it exists, goes to blamed.
    RESULT_STATUS CheckSource(int input, int inputSignalType, int output, int outputSignalType,
                              const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator,
                              std::shared_ptr<CSPathDevice>* blamed);

    // The live upstream sources of one input (-1: every input), in the order in which a walk tries them.
    void CollectSourceCandidates(int input, bool preferDirect, const SPATH_DEVICE_SET& reachable,
                                 const SPATH_DEVICE_SET& avoided, const SPATH_DEVICE_SET& used,
                                 SPATH_CANDIDATE_LIST& candidates);
    // Sorts the sources of one input (-1: every input, in channel order) into the priority buckets; an input
    // the device lacks gives nothing. Dead sources are pruned on the way.
    void ClassifyInputs(int input, const SPATH_CLASSIFY_CONTEXT& context, SPATH_BUCKET_LIST& buckets);
    void ClassifyInput(int input, inport_link_channel& link, const SPATH_CLASSIFY_CONTEXT& context,
                       SPATH_BUCKET_LIST& buckets);
    // Cube interfaces: whether a LOOP input that the output may take is fed from a reachable or used device.
    // loopSeen and wide tell of the last input examined.
    bool CheckLoopInputs(const SPATH_DEVICE_SET* reachable, const SPATH_DEVICE_SET* used, bool& loopSeen, bool& wide,
                         const dynamic_outport_link& output);
    // Adds the devices from which a processor of the scope can be reached.
    void CollectReachable(const SPATH_KEY_SET& scopeKeys, SPATH_DEVICE_SET& visited, SPATH_DEVICE_SET& reached);
    // Records the channels (or the whole device) that cannot carry that many streams at once.
    void ExcludeUnfitChannels(int streams, SPATH_DEVICE_SET& excludedDevices, SPATH_PORT_SET& excludedOutputs,
                              SPATH_PORT_SET& excludedInputs);
    // Decoders always; other devices name their first input that may carry several streams, recording the
    // inputs that may not.
    bool FindMultiStreamInput(SPATH_PORT_SET& excludedInputs, int& input, int& signalType);
    // The channels at which the named signal arrives directly, per signal type (AUDIO for audio inputs).
    bool FindSignalInput(const std::string& signalName, int signalType, SPATH_CHANNEL_TABLE& channels);
    // An output (only `channel` unless it is -1) in use whose current input leads back to the signal; audio
    // outputs only unless the audio text names this device. output is the last output examined.
    bool FindAudioOutput(std::string_view audio, const std::string& signalName, int channel, int& output);
    bool FindAudioOutput(std::string_view audio, const std::string& signalName, int channel, int& output,
                         SPathSeenChannels& seen);
    // The first input numbered above 0xFF08 that has a live source whose output is free, and that source's
    // channel.
    bool FindFreeAudioInput(int& input, int& sourceChannel);

    // Rebuilds the device's links from a node of its resource.
    void BuildLinks(const SPathDevice& node);
    void BuildSignalLinks(const SPathDevice& node);
    void BuildInportLinks(const SPathSwitchDevice& node);
    void BuildOutportLinks(const SPathSwitchDevice& node);

    std::shared_ptr<CInportRule> inportRule;
    bool imported;
    const std::string name;
    // Processors and their parts: the owner's identifier in the name, so a scope of processors selects every
    // part; empty for other devices.
    std::string_view nameKey;
    const int type;
    std::string model;
    bool removed = false;
    bool hasEpInput = false;
    bool ipVideoInput = false;
    bool multiStreamInput = false;
    CSPathVistor* visitor;
    // Order of creation: devices are ordered by it, so every run walks alike.
    const uint64_t sequence;
    // Empty callbacks do nothing.
    SPathSwitchCallback onConnect;
    SPathSwitchCallback onDisconnect;
    SPathRuleCallback onConnected;
    SPathRuleCallback onDisconnected;
    // Distributors: the answers of fanout.
    std::map<int, int> fanoutCache;
    SPathChannelHook fanout;
    std::map<int, inport_link_channel> inports;
    std::map<int, std::shared_ptr<dynamic_outport_link>> outports;

private:
    CSPathDevice(std::string name, int type, std::string model, CSPathVistor* visitor, bool imported);
    void SetNameKey();

    // The visited (device, channel) pairs stop a walk that comes round again.
    using Visited = SPathSeenChannels;
    // False when the source's device is in the streamer set: the input's remaining sources are not sorted.
    bool ClassifySource(int input, inport_link_channel& link, const SPATH_NODE& source, int sourceCount,
                        const SPATH_CLASSIFY_CONTEXT& context, SPATH_BUCKET_LIST& buckets);
    void TraceInput(int input, std::list<SPATH_ROAD>& roads, Visited& visited);
    void TraceOutput(int output, std::list<SPATH_ROAD>& roads, Visited& visited);
    bool FindFeedingSignal(int input, std::string& signalName, Visited& visited);
    bool FindSignalAmong(const std::set<SPATH_NODE>& sources, std::string& signalName, Visited& visited);
    SPATH_NODE MakeHeadwaterSource(const SPATH_HEADWATER& entry, bool audioOrEp);
    void PruneSources(inport_link_channel& link, const std::vector<SPATH_NODE>& gone);
    // The output a hop occupies; none for DVS units, previews and missing outputs.
    std::shared_ptr<dynamic_outport_link> CountedOutput(int output) const;
    // The input rule of the hop's input, and the device's callback of its answer.
    void TellInputRule(bool retract, int input, int output, const dynamic_outport_link& link, SwitchPlan* plan,
                       const SPATH_UPSTREAM& upstream);
    int TellSource(bool retract, int input, int inputSignalType, int output, int outputSignalType,
                   const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator);
};

// The text after the first '|', or the whole text when there is none or it ends with the '|'.
std::string TextAfterBar(std::string_view text);
// The text after the last '|' (the bare name of a sub-device), or the whole text.
std::string_view BareName(std::string_view text);
// The highest input number that never counts as a free audio input.
inline constexpr int kSPathLastPlainAudioInput = 0xFF08;
// The node's source is live: a signal, or a device that is present and not removed.
bool IsLiveSource(const SPATH_NODE& source);

inline bool SPathDeviceOrder::operator()(const CSPathDevice* left, const CSPathDevice* right) const
{
    const auto sequence = [](const CSPathDevice* device) { return device ? device->sequence : 0; };
    return sequence(left) < sequence(right);
}
