/*
 * Keeps the route graph's device registry. Init makes the root preview device and the IP-video
 * hub, node batches become devices and then links, and removal or reset drops devices. Decoders
 * are filed in both devices and decoders, so every change touches both maps and bumps the shared
 * registry version. Feeding-signal lookups go through devices found by name, while probe signals
 * are made here but never filed.
 */
#include "spath/graph/SPathVistor.h"

#include "core/diagnostics/DebugLogAgent.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/SPathApi.h"
#include "spath/graph/SPathHostFunctions.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/DeviceRule.h"

namespace {

SPATH_INPUT_DYNAMIC IpVideoInput(int channel)
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = channel;
    input.support = {ST_IPVIDEO};
    return input;
}

SPATH_OUTPUT_STATIC IpVideoOutput(int channel)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = channel;
    output.support = {ST_IPVIDEO};
    return output;
}

void HoldDebugLog()
{
    std::unique_ptr<CDebugLog>& held = CSPathFinder::GetInstance().debugLog;
    // A host log that differs from the held one replaces it; if that leaves nothing held, a local
    // log is made.
    if (CreateDebugLogFunc* create = SPathHostFunctions().CreateDebugLog) {
        CDebugLog* created = create();
        if (created != held.get())
            held.reset(created);
    }
    if (!held)
        held = std::make_unique<CDebugLog>();
}

} // namespace

RESULT_STATUS CSPathVistor::Init()
{
    ResolveSPathHostFunctions();
    HoldDebugLog();
    // The root preview device outlives Reset, so a repeated Init reuses it, while the hub is made
    // anew on every call.
    if (!rootDevice)
        CreateRootPreviewDevice();
    CreateIpVideoHub();
    return kSPathVisitDone;
}

void CSPathVistor::CreateRootPreviewDevice()
{
    rootDevice = CSPathDevice::Create(std::string(kAutoSelectPreviewDevice), RT_PREVIEW, "", this, false);
    AddDevice(rootDevice);
    MySPathDevice<SPathSwitchDevice> node("", rootDevice->name, RT_PREVIEW);
    node.ownInputs.push_back(IpVideoInput(1));
    // The preview node has no outputs, only its own IP-video input 1.
    node.outputs = nullptr;
    rootDevice->BuildLinks(node);
}

void CSPathVistor::CreateIpVideoHub()
{
    ipVideoDevice = CSPathDevice::Create(ipVideoName, RT_MATRIX, "", this, false);
    AddDevice(ipVideoDevice);
    MySPathDevice<SPathMatrix> node("", ipVideoName);
    node.ownInputs.push_back(IpVideoInput(1));
    node.ownOutputs = {IpVideoOutput(1), IpVideoOutput(2)};
    ipVideoDevice->BuildLinks(node);
    // Every IP-video source of the installation reaches the hub through this one.
    ipVideoDevice->inports[0].sources.insert(MakeVirtualSource(3, ST_IPVIDEO));
}

std::shared_ptr<CSPathDevice> CSPathVistor::DeviceForNode(const SPathDevice& node)
{
    // A known name keeps its existing device and links; the second lookup returns the filed shared
    // handle either way.
    if (!FindDevice(node.oid))
        InsertDevice(CSPathDevice::Create(node.oid, node.type, node.model, this, true));
    return FindDevice(node.oid);
}

RESULT_STATUS CSPathVistor::AddNodes(const SPathNodeList& nodes)
{
    for (const std::unique_ptr<SPathDevice>& node : nodes)
        DeviceForNode(*node);
    return UpdateNodes(nodes);
}

RESULT_STATUS CSPathVistor::UpdateNodes(const SPathNodeList& nodes)
{
    for (const std::unique_ptr<SPathDevice>& node : nodes)
        DeviceForNode(*node)->BuildLinks(*node);
    return kSPathVisitDone;
}

RESULT_STATUS CSPathVistor::RemoveDevice(const std::string& name)
{
    const auto found = devices.find(name);
    if (found == devices.end())
        return kSPathVisitDone;
    // Links held elsewhere see the device as gone from now on, and path nodes drop its outputs.
    found->second->removed = true;
    for (const auto& [output, link] : found->second->outports)
        link->stale = true;
    // Only decoders are also filed in decoders, so only they need this second erase.
    if (found->second->IsDecoder())
        decoders.erase(name);
    devices.erase(found);
    ++registryVersion_;
    return kSPathVisitDone;
}

RESULT_STATUS CSPathVistor::RemoveDeviceByName(const std::string& name)
{
    return GetInstance().RemoveDevice(name);
}

RESULT_STATUS CSPathVistor::Reset()
{
    devices.clear();
    decoders.clear();
    ++registryVersion_;
    // The hub comes back only through Init's CreateIpVideoHub.
    ipVideoDevice.reset();
    spareDevice.reset();
    return kSPathVisitDone;
}

std::shared_ptr<CSPathDevice> CSPathVistor::FindDevice(const std::string& name) const
{
    return FindDeviceByKey(name);
}

std::shared_ptr<CSPathDevice> CSPathVistor::FindDeviceByKey(std::string_view key) const
{
    // The transparent comparator lets a string_view find a std::string key without building a
    // string.
    const auto found = devices.find(key);
    return found == devices.end() ? nullptr : found->second;
}

std::weak_ptr<CSPathDevice> CSPathVistor::FindDeviceWeak(const std::string& name) const
{
    // An unknown name gives an empty weak pointer.
    return FindDeviceByKey(name);
}

void CSPathVistor::AddDevice(const std::shared_ptr<CSPathDevice>& device)
{
    // operator[] overwrites an entry of the same name.
    devices[device->name] = device;
    if (device->IsDecoder())
        decoders[device->name] = device;
    ++registryVersion_;
}

void CSPathVistor::InsertDevice(std::unique_ptr<CSPathDevice> device)
{
    AddDevice(std::shared_ptr<CSPathDevice>(std::move(device)));
}

void CSPathVistor::CreateNumberedSignal(std::shared_ptr<CSPathDevice>& signal, uint64_t probedDevice, int input)
{
    // The device's sequence number keeps (1, 23) and (12, 3) apart.
    std::string name = "?probe?" + std::to_string(probedDevice) + ':' + std::to_string(input);
    // The signal is never passed to AddDevice, so name lookups do not find it; device 12 with
    // input 3 is named "?probe?12:3".
    signal = CSPathDevice::Create(name, RT_SIGNAL, "", this, false);
    signal->BuildLinks(SPathSignal(std::move(name), "", 0));
}

void CSPathVistor::InstallDeviceRules(const std::list<std::shared_ptr<CSPathDeviceRule>>& rules,
                                      CSPathVistor& visitor)
{
    for (const std::shared_ptr<CSPathDeviceRule>& rule : rules)
        visitor.deviceRules[rule->GetName()] = rule;
}

bool CSPathVistor::GetFeedingSignal(const std::string& deviceName, int input, std::string& signalName) const
{
    // Cleared first so that a false answer leaves no earlier name; an unknown device also answers
    // false.
    signalName.clear();
    const std::shared_ptr<CSPathDevice> device = FindDevice(deviceName);
    return device && device->FindFeedingSignal(input, signalName);
}
