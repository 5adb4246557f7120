#pragma once

#include "spath/graph/SPathSets.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CSPathDevice;
struct dynamic_outport_link;
struct SPATH_BUCKET;
struct SPATH_CANDIDATE;
struct SPATH_CLASSIFY_CONTEXT;
struct SPATH_PORT_KEY;

// One source of signal in the route graph: an output of a device, a signal, or a virtual source. Nodes sit in
// ordered sets by (name, channel); the fields that they fill on first use are mutable, and never change that
// order (a signal device's channel is -1 from the start).
struct SPATH_NODE {
    // 0 for ordinary sources; 1 the VLINK, 2 the APP and 3 the IP-video source.
    int matchMode = 0;
    // Resource type of the source (3 = signal); 0 until read from the device.
    mutable int sourceType = 0;
    // Signal type carried; a signal's is looked up on first use.
    mutable int signalType = 0;
    // The registry version at which the name last found no device (0: never).
    mutable uint64_t missedAt = 0;
    // The source device's name, or the signal's identifier; empty for the VLINK and APP sources.
    std::string name;
    mutable std::string signalModel;
    // Output channel of the source device; -1 for signals and virtual sources.
    mutable int channel = -1;
    // The output link of (device, channel), looked up again when it has gone stale.
    mutable std::shared_ptr<dynamic_outport_link> link;
    // The signal that a virtual source last matched; the source's name while set. The name itself never changes,
    // since it orders the node among an input's sources.
    mutable std::string matchedName;

    SPATH_NODE() = default;
    // The device must be present.
    SPATH_NODE(int channel, const std::shared_ptr<CSPathDevice>& device);
    SPATH_NODE(int channel, std::shared_ptr<dynamic_outport_link> link, const std::shared_ptr<CSPathDevice>& device);
    // A device found by name on first use.
    SPATH_NODE(std::string name, int channel, int sourceType);

    // Byte-wise by name, then by channel: two nodes of one name and channel are one source.
    bool operator<(const SPATH_NODE& other) const;

    // The device, looked up by name again while the reference is empty and the registry changed since the last
    // look-up that found none.
    std::shared_ptr<CSPathDevice> GetDevice() const;
    CSPathDevice* GetDevicePtr() const;
    // A node without device is the null device.
    bool IsDevice(const CSPathDevice* other) const;
    bool IsNotDevice(const CSPathDevice* other) const;
    // Empty without a live device or without that output.
    std::shared_ptr<dynamic_outport_link>& GetLink() const;
    // No link, an output in use, or an output restricted to some inputs.
    bool IsLinkBusy() const;

    // Cube interfaces: whether a LOOP input that the node's output may take is fed from a reachable or used
    // device; false for other nodes.
    bool CheckCubeInput(const SPATH_DEVICE_SET* reachable, const SPATH_DEVICE_SET* used, bool& loopSeen,
                        bool& wide) const;

    int GetSignalType() const;
    // 0 for a node without device whose type is not known.
    int GetSourceType() const;
    std::string GetSourceName() const;
    std::string GetModel() const;

    // Reserves the node's output for an input during a search; nothing for DVS units, preview devices and
    // nodes without device or output.
    void HoldInput(int input) const;
    void ReleaseInput(int input) const;

    // Whether the node stands for the signal: a virtual source by the signal's type (it then answers the
    // signal's name), a plain node by its name ignoring case.
    bool MatchSignal(const std::string& signalName) const;
    SPATH_PORT_KEY CopyWithPort(int port) const;
    // Appends the sources that may feed the node's output, in the order a walk tries them. The streamer set of
    // the context counts only while a fan-out sub-walk runs. The buckets are storage for the sorting, emptied
    // first, which the caller may keep from call to call.
    void CollectCandidates(SPATH_CLASSIFY_CONTEXT context, bool subWalk, std::vector<SPATH_CANDIDATE>& candidates,
                           std::vector<SPATH_BUCKET>& buckets) const;

private:
    void SetDevice(const std::shared_ptr<CSPathDevice>& found) const;

    mutable std::weak_ptr<CSPathDevice> device_;
    // The object of device_, set with it: the walks ask for it at every step, and while device_ has not expired
    // it is answered without the two atomic count changes of locking device_.
    mutable CSPathDevice* deviceObject_ = nullptr;
};

// A virtual source: a signal without name or channel that the walks match by its signal type.
SPATH_NODE MakeVirtualSource(int matchMode, int signalType);
