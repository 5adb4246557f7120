/*
 * Each target answers whether a node reached by an upstream walk is the sought source. The
 * label-box and decoder targets share UntakenOutput, which rejects signal nodes, nodes without a
 * device and any (device, channel) already in the taken set. The other four targets compare the
 * node's device and channel with fixed values. They also set an out-parameter to the device they
 * stand for, even when the test fails.
 */
#include "spath/search/WalkTargets.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathDevice.h"
#include "spath/search/SPathPortKey.h"

namespace {

// A device output that is not a signal and whose (device, channel) is not taken.
CSPathDevice* UntakenOutput(const SPATH_NODE& node, const SPATH_PORT_SET* taken)
{
    if (node.sourceType == RT_SIGNAL)
        return nullptr;
    CSPathDevice* device = node.GetDevicePtr();
    // The key looked up is the node copied with its own channel as port and turned into a pair.
    if (!device || InSet(taken, node.CopyWithPort(node.channel).ToPair()))
        return nullptr;
    return device;
}

} // namespace

bool SPathLabelBoxTarget::IsReached(const SPATH_NODE& node) const
{
    const CSPathDevice* device = UntakenOutput(node, taken);
    return device && device->type == RT_LABEL_BOX;
}

bool SPathDecoderTarget::IsReached(const SPATH_NODE& node, int& input, int& signalType) const
{
    CSPathDevice* device = UntakenOutput(node, taken);
    if (!device)
        return false;
    SPATH_PORT_SET none;
    // Without a singleStream set, an empty local set is passed instead, so whatever the call adds
    // to it is lost when it returns.
    return device->FindMultiStreamInput(singleStream ? *singleStream : none, input, signalType);
}

bool SPathNodeTarget::IsReached(const SPATH_NODE& candidate, CSPathDevice*& device) const
{
    device = node->GetDevicePtr();
    return candidate.GetDevicePtr() == device && candidate.channel == node->channel;
}

bool SPathSiblingTarget::IsReached(const SPATH_NODE& node, CSPathDevice*& device) const
{
    device = anchor->GetDevicePtr();
    return node.GetDevicePtr() == device && node.channel == choice->first;
}

bool SPathPortTarget::IsReached(const SPATH_NODE& node, CSPathDevice*& named) const
{
    named = device;
    return node.GetDevicePtr() == device && node.channel == channel;
}

bool SPathSignalTarget::IsReached(const SPATH_NODE& node, CSPathDevice*& named) const
{
    named = device;
    // A device match counts only when a device is set; otherwise, or when the devices differ, a
    // match on the source's name counts. In both cases the channel must equal the source's
    // channel.
    return ((device && node.GetDevicePtr() == device) || node.MatchSignal(source->name)) &&
           node.channel == source->channel;
}
