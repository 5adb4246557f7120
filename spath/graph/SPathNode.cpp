/*
 * Implements the route-graph source node: it finds its device lazily by name, caches the device's
 * output link and type, and counts holds on that output during searches. The device is kept as a
 * weak reference next to a raw pointer, which answers while the reference has not expired. Misses
 * are remembered by registry version, so a name without device is looked up again only after the
 * registry changes.
 */
#include "spath/graph/SPathNode.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SPathVistor.h"

#include <algorithm>
#include <tuple>

SPATH_NODE::SPATH_NODE(int channel, const std::shared_ptr<CSPathDevice>& device)
    : SPATH_NODE(channel, nullptr, device)
{
}

SPATH_NODE::SPATH_NODE(int channel, std::shared_ptr<dynamic_outport_link> link,
                       const std::shared_ptr<CSPathDevice>& device)
    : name(device->name), channel(device->type == RT_SIGNAL ? -1 : channel), link(std::move(link)),
      device_(device), deviceObject_(device.get())
{
}

SPATH_NODE::SPATH_NODE(std::string name, int channel, int sourceType)
    : sourceType(sourceType), name(std::move(name)), channel(channel)
{
}

SPATH_NODE MakeVirtualSource(int matchMode, int signalType)
{
    // An empty name means GetDevice never looks this node up.
    SPATH_NODE source("", -1, RT_SIGNAL);
    source.matchMode = matchMode;
    source.signalType = signalType;
    return source;
}

bool SPATH_NODE::operator<(const SPATH_NODE& other) const
{
    return std::tie(name, channel) < std::tie(other.name, other.channel);
}

void SPATH_NODE::SetDevice(const std::shared_ptr<CSPathDevice>& found) const
{
    device_ = found;
    // The raw pointer is set together with the weak reference, so the fast path in GetDevicePtr
    // sees the same object.
    deviceObject_ = found.get();
}

std::shared_ptr<CSPathDevice> SPATH_NODE::GetDevice() const
{
    std::shared_ptr<CSPathDevice> found = device_.lock();
    if (!found && !name.empty() && missedAt != CSPathVistor::RegistryVersion()) {
        found = CSPathVistor::GetInstance().FindDevice(name);
        SetDevice(found);
        // A hit clears the miss mark; a miss records the current version, and further calls skip
        // the search until the version changes.
        missedAt = found ? 0 : CSPathVistor::RegistryVersion();
    }
    if (found && found->type == RT_SIGNAL)
        channel = -1;
    return found;
}

CSPathDevice* SPATH_NODE::GetDevicePtr() const
{
    // While the reference has not expired, the raw pointer answers without locking it.
    if (deviceObject_ && !device_.expired()) {
        if (deviceObject_->type == RT_SIGNAL)
            channel = -1;
        return deviceObject_;
    }
    return GetDevice().get();
}

bool SPATH_NODE::IsDevice(const CSPathDevice* other) const
{
    return GetDevicePtr() == other;
}

bool SPATH_NODE::IsNotDevice(const CSPathDevice* other) const
{
    return !IsDevice(other);
}

std::shared_ptr<dynamic_outport_link>& SPATH_NODE::GetLink() const
{
    // A cached link is reused until it is marked stale. Otherwise it is cleared and looked up
    // again from a live device that is not removed; with neither, the empty member is returned.
    if (link && !link->stale)
        return link;
    link.reset();
    if (CSPathDevice* const found = GetDevicePtr(); found && !found->removed)
        link = found->GetOutportLink(channel);
    return link;
}

bool SPATH_NODE::IsLinkBusy() const
{
    const std::shared_ptr<dynamic_outport_link>& output = GetLink();
    // A missing link counts as busy, so no search routes through it.
    return !output || output->useCount > 0 || !output->availableInputs.empty();
}

int SPATH_NODE::GetSignalType() const
{
    if (sourceType == RT_SIGNAL) {
        // A signal whose look-up leaves the type at 0 is looked up again on the next call.
        if (signalType == 0)
            GetSignalTypeAndModel(GetSourceName(), signalType, signalModel);
        return signalType;
    }
    const std::shared_ptr<dynamic_outport_link>& output = GetLink();
    // Other nodes report the smallest signal type of their output, or 0 without one.
    return output ? output->SmallestSignalType() : 0;
}

int SPATH_NODE::GetSourceType() const
{
    // Caches the device's type on first success; a node without device stays 0 and asks again next
    // time.
    if (sourceType == 0)
        if (const CSPathDevice* const found = GetDevicePtr())
            sourceType = found->type;
    return sourceType;
}

std::string SPATH_NODE::GetSourceName() const
{
    if (sourceType == RT_SIGNAL)
        return matchedName.empty() ? name : matchedName;
    const CSPathDevice* const found = GetDevicePtr();
    return found ? found->name : std::string();
}

std::string SPATH_NODE::GetModel() const
{
    if (sourceType == RT_SIGNAL)
        return signalModel;
    const CSPathDevice* const found = GetDevicePtr();
    return found ? found->model : std::string();
}

namespace {

// The output that a hold or release on the node counts on; none for DVS units and preview devices.
dynamic_outport_link* CountedOutput(const SPATH_NODE& node, bool& decoder)
{
    // Outputs of DVS units and preview devices are not counted.
    const CSPathDevice* const found = node.GetDevicePtr();
    if (!found || found->type == RT_DVS || found->type == RT_PREVIEW)
        return nullptr;
    decoder = found->IsDecoder();
    return node.GetLink().get();
}

} // namespace

void SPATH_NODE::HoldInput(int input) const
{
    bool decoder = false;
    dynamic_outport_link* output = CountedOutput(*this, decoder);
    if (!output)
        return;
    // For example, two holds of input 4 on a decoder give useCount 2 and inputCounts[4] 2.
    output->useCount += 1;
    output->currentInput = input;
    if (decoder)
        output->inputCounts[input] += 1;
}

void SPATH_NODE::ReleaseInput(int input) const
{
    bool decoder = false;
    dynamic_outport_link* output = CountedOutput(*this, decoder);
    if (!output)
        return;
    // Counts never drop below zero; the per-input count only changes for decoders and for inputs
    // already held, since find does not insert.
    if (output->useCount > 0)
        output->useCount -= 1;
    if (const auto count = output->inputCounts.find(input); decoder && count != output->inputCounts.end())
        count->second = std::max(0, count->second - 1);
    // When the last hold goes, the output forgets its input and every per-input count.
    if (output->useCount == 0) {
        output->currentInput = -1;
        output->inputCounts.clear();
    }
}
