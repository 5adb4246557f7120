/*
 * Rebuilds a CSPathDevice's ports from a freshly built node. BuildLinks copies the model and
 * callbacks. A signal node then gets a single outport carrying its signal type. A switch device
 * gets its inports rebuilt, then its outports. BuildInportLinks reconciles the inports map against
 * the node's input records. It drops inputs no longer listed and refills each input's sources:
 * headwater entries are resolved by MakeHeadwaterSource, virtual VLINK and APP sources are added,
 * and the IP-video hub is the fallback. It also recomputes the hasEpInput, ipVideoInput and
 * multiStreamInput flags that later queries read.
 */
#include "spath/graph/SPathDevice.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/InportRule.h"

// Nodes that are neither signals nor switch devices only update the model. onConnect and
// onDisconnect are replaced only when the node supplies one, while onConnected and onDisconnected
// are always copied, even when empty. inportRule must be set before BuildInportLinks, which reads
// it for hub permission, limits and multi-stream detection.
void CSPathDevice::BuildLinks(const SPathDevice& node)
{
    model = node.model;
    if (node.type == RT_SIGNAL) {
        BuildSignalLinks(node);
        return;
    }
    const auto* switchNode = dynamic_cast<const SPathSwitchDevice*>(&node);
    if (!switchNode)
        return;
    if (switchNode->onConnect)
        onConnect = switchNode->onConnect;
    if (switchNode->onDisconnect)
        onDisconnect = switchNode->onDisconnect;
    onConnected = switchNode->onConnected;
    onDisconnected = switchNode->onDisconnected;
    // The distributor's input filter becomes the fan-out only when this device is itself a
    // distributor; otherwise the previous fanout stays.
    if (const auto* distributor = dynamic_cast<const SPathDistributor*>(&node);
        distributor && distributor->inputFilter && IsDistributor())
        fanout = distributor->inputFilter;
    if (switchNode->inportRule)
        inportRule = switchNode->inportRule;
    BuildInportLinks(*switchNode);
    BuildOutportLinks(*switchNode);
}

void CSPathDevice::BuildSignalLinks(const SPathDevice& node)
{
    const auto* signal = dynamic_cast<const SPathSignal*>(&node);
    // The signal's one outport is keyed -1; its support holds the signal type, or 0 when the node
    // is not an SPathSignal.
    GetOrCreateOutportLink(-1)->support = {signal ? signal->signalType : 0};
}

void CSPathDevice::BuildInportLinks(const SPathSwitchDevice& node)
{
    // The flags are cleared before the early return, so a node without inputs reports none; its
    // existing inports are then left as they were.
    hasEpInput = ipVideoInput = multiStreamInput = false;
    if (!node.inputs)
        return;
    // IP-video hub sources are allowed when there is no input rule, or when the rule has its
    // matrix enabled.
    const bool hubAllowed = !inportRule || inportRule->IsMatrixEnabled();
    // Starts with every current input; each listed input is erased in the loop, and whatever
    // remains is removed after it.
    std::set<int> leaving;
    for (const auto& [input, link] : inports)
        leaving.insert(input);

    SPathWideHook wideInput = &NoWideChannel;
    // Unit interfaces take their wide hook and fan-out from the cube interface, falling back to
    // DefaultFanout, which overrides any fanout BuildLinks set.
    if (type == RT_UNITINTERFACE) {
        const auto* cubeInterface = dynamic_cast<const SPathCubeInterface*>(&node);
        if (cubeInterface && cubeInterface->wideInput)
            wideInput = cubeInterface->wideInput;
        fanout = cubeInterface && cubeInterface->inputFilter ? cubeInterface->inputFilter : &DefaultFanout;
    }

    for (const SPATH_INPUT_DYNAMIC& record : *node.inputs) {
        const int input = record.logicno;
        leaving.erase(input);
        const bool audioOrEp = Carries(record.support, ST_AUDIO) || Carries(record.support, ST_EP);
        // Once any input of a matrix or decoder carries EP, hasEpInput stays true for the rest of
        // the loop.
        if ((type == RT_MATRIX || IsDecoder()) && !hasEpInput)
            hasEpInput = Carries(record.support, ST_EP);

        // operator[] creates the entry for a new input. Sources are rebuilt from scratch, while
        // limit is refreshed only when there is an input rule.
        inport_link_channel& link = inports[input];
        link.wide = wideInput(node.oid, input, true);
        link.support = record.support;
        link.sources.clear();
        if (inportRule) {
            link.limit = inportRule->GetInputLimit(input, link.support);
            if (inportRule->GetSourceLimit(input, link.support) > 1)
                multiStreamInput = true;
        }

        // Headwater entries of type 0 are skipped.
        for (const SPATH_HEADWATER& entry : record.headwater)
            if (entry.type != 0)
                link.sources.insert(MakeHeadwaterSource(entry, audioOrEp));

        // Virtual sources use fixed channels: 1 for VLINK and 2 for APP.
        if (Carries(link.support, ST_VLINK))
            link.sources.insert(MakeVirtualSource(1, ST_VLINK));
        // Equal to the VLINK source (no name, no channel): an input with both keeps the VLINK one.
        if (Carries(link.support, ST_APP))
            link.sources.insert(MakeVirtualSource(2, ST_APP));

        const std::shared_ptr<CSPathDevice>& hub = visitor->ipVideoDevice;
        // The hub is used only when nothing else feeds the input. If this device is the hub, no
        // source is added but ipVideoInput is still set. Previews take hub channel 2; all other
        // types take channel 1.
        if (link.sources.empty() && hubAllowed && Carries(link.support, ST_IPVIDEO)) {
            if (hub && hub.get() != this)
                link.sources.insert(SPATH_NODE(type == RT_PREVIEW ? 2 : 1, hub));
            ipVideoInput = true;
        } else if (!ipVideoInput) {
            ipVideoInput = Carries(link.support, ST_IPVIDEO);
        }
    }

    for (int input : leaving)
        inports.erase(input);
    // The decoder table is keyed by name and is only added to here.
    if (multiStreamInput)
        visitor->decoders[name] = shared_from_this();
}

// Signals become name-only nodes with channel -1. A DVS channel of -1 becomes 1. For audio or EP
// inputs fed by a processor whose low channel byte is above 8, the source is redirected to the
// processor's audio matrix with channel 0xF100 plus that byte; for example, channel 0x0209 becomes
// 0xF109. The redirect is skipped when the audio key equals this device's name (compared
// case-insensitively). A live device is preferred; otherwise the node keeps only the key and
// RT_MATRIX.
SPATH_NODE CSPathDevice::MakeHeadwaterSource(const SPATH_HEADWATER& entry, bool audioOrEp)
{
    if (entry.type == RT_SIGNAL)
        return SPATH_NODE(entry.oid, -1, RT_SIGNAL);
    int channel = entry.type == RT_DVS && entry.channel == -1 ? 1 : entry.channel;
    // A processor's audio output comes from its audio matrix.
    const int lowByte = channel & 0xFF;
    if (audioOrEp && entry.type == RT_PROCESSOR && lowByte > 8 && HasResourceLookup() &&
        HasAudioProcessorPort(entry.oid)) {
        std::string audioKey = MakeSPathAudioKey(entry.oid);
        if (!EqualsNoCase(audioKey, name)) {
            const int audioChannel = 0xF100 + lowByte;
            if (const std::shared_ptr<CSPathDevice> audio = visitor->FindDeviceWeak(audioKey).lock())
                return SPATH_NODE(audioChannel, audio);
            return SPATH_NODE(std::move(audioKey), audioChannel, RT_MATRIX);
        }
    }
    // When the visitor holds no live upstream device, the node records the identifier, channel and
    // type instead.
    if (const std::shared_ptr<CSPathDevice> upstream = visitor->FindDeviceWeak(entry.oid).lock())
        return SPATH_NODE(channel, upstream);
    return SPATH_NODE(entry.oid, channel, entry.type);
}
