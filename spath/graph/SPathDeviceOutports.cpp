/*
 * Rebuilds a switch device's outports and files each IP-video output as a source on a hub's
 * inport. Previews file with the root device, and all other devices with the IP-video device. A
 * non-root preview replaces its outputs with one synthetic IP-video output 1. PreviewHubInput
 * picks the hub input: 1 if any input carries VLINK, 1000 if any headwater entry names a typed
 * element, otherwise 5000. Outputs no longer listed are marked stale, erased and withdrawn from
 * the IP-video device, as are outputs that stopped carrying IP video.
 */
#include "spath/graph/SPathDevice.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"

namespace {

// The input a preview device files its output under with the root preview device.
int PreviewHubInput(const std::vector<SPATH_INPUT_DYNAMIC>* inputs)
{
    // With no input records, the preview files under 5000.
    if (!inputs)
        return 5000;
    for (const SPATH_INPUT_DYNAMIC& input : *inputs)
        if (Carries(input.support, ST_VLINK))
            return 1;
    // This runs only after every input was checked for VLINK, so VLINK outranks headwater entries.
    for (const SPATH_INPUT_DYNAMIC& input : *inputs)
        for (const SPATH_HEADWATER& entry : input.headwater)
            if (!entry.oid.empty() && entry.type != 0)
                return 1000;
    return 5000;
}

} // namespace

void CSPathDevice::BuildOutportLinks(const SPathSwitchDevice& node)
{
    const std::shared_ptr<CSPathDevice> hub = type == RT_PREVIEW ? visitor->rootDevice : visitor->ipVideoDevice;
    // The IP-video device never withdraws sources from itself.
    const bool isIpVideoHub = this == visitor->ipVideoDevice.get();
    int hubInput = 1;
    const std::vector<SPATH_OUTPUT_STATIC>* outputs = node.outputs;
    std::vector<SPATH_OUTPUT_STATIC> previewOutputs;
    if (type == RT_PREVIEW && this != visitor->rootDevice.get()) {
        // A preview device shows one IP-video picture, filed with the root preview device.
        previewOutputs.emplace_back();
        previewOutputs.back().logicno = 1;
        previewOutputs.back().support = {ST_IPVIDEO};
        outputs = &previewOutputs;
        hubInput = PreviewHubInput(node.inputs);
    }
    // With no outputs, the existing outports and hub entries are left untouched.
    if (!outputs)
        return;

    // A snapshot of the old support sets; each listed output is erased from it, so the leftovers
    // are outputs that disappeared.
    std::map<int, std::set<int>> before;
    for (const auto& [output, link] : outports)
        before[output] = link->support;
    SPathWideHook wideOutput = &NoWideChannel;
    if (const auto* loop = dynamic_cast<const SPathCubeLoop*>(&node); loop && type == RT_UNITLOOP && loop->wideOutput)
        wideOutput = loop->wideOutput;

    std::set<int> leftHub;
    for (const SPATH_OUTPUT_STATIC& record : *outputs) {
        const int output = record.logicno;
        const std::shared_ptr<dynamic_outport_link> link = GetOrCreateOutportLink(output);
        // An output still present that lost IPVIDEO goes to leftHub and is withdrawn after the
        // loop.
        if (const auto old = before.find(output); old != before.end()) {
            if (!Carries(record.support, ST_IPVIDEO) && Carries(old->second, ST_IPVIDEO))
                leftHub.insert(output);
            before.erase(old);
        }
        link->support = record.support;
        link->availableInputs = record.availableinput;
        link->wide = wideOutput(node.oid, output, false);
        // The hub inport's support is taken from the first output filed there and kept afterwards.
        if (hub && hub.get() != this && Carries(link->support, ST_IPVIDEO)) {
            inport_link_channel& hubLink = hub->inports[hubInput];
            hubLink.sources.insert(SPATH_NODE(output, shared_from_this()));
            if (hubLink.support.empty())
                hubLink.support = link->support;
        }
    }

    for (const auto& [output, support] : before) {
        if (!isIpVideoHub && Carries(support, ST_IPVIDEO) && visitor->ipVideoDevice)
            visitor->ipVideoDevice->RemoveSource(SPATH_NODE(output, shared_from_this()));
        // The stale flag is set before erasing, so holders of the shared link can see it is gone.
        outports[output]->stale = true;
        outports.erase(output);
    }
    if (!isIpVideoHub && visitor->ipVideoDevice)
        for (int output : leftHub)
            visitor->ipVideoDevice->RemoveSource(SPATH_NODE(output, shared_from_this()));
}
