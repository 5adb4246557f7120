#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SPathRoads.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class CSPathDeviceRule;
class IGenSPathHeadwater;
class ISPathHeadwater;
struct SPATH_ROAD_VIEW;
struct SwitchPlan;

// Route-graph devices by name, compared byte-wise (case-sensitive).
using SPATH_DEVICE_MAP = std::map<std::string, std::shared_ptr<CSPathDevice>, std::less<>>;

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

    // The signal that the current switches bring to that input of the device.
    bool GetFeedingSignal(const std::string& deviceName, int input, std::string& signalName) const;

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
    void CreateRootPreviewDevice();
    void CreateIpVideoHub();
    std::shared_ptr<CSPathDevice> DeviceForNode(const SPathDevice& node);
    void WalkRoad(IGenSPathHeadwater& generator, const SPATH_ROAD_VIEW& road, SwitchPlan* plan, bool release);
    CSPathDeviceRule* FindDeviceRule(ISPathHeadwater& upstream) const;
};
