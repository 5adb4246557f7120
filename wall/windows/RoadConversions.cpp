/*
 * Works out, from a window's roads, the sources it shows, the devices and channels it reaches, the
 * signal type a device receives and the window type used on processors, and answers audio
 * questions about managed devices. GetRoadSource is the shared step: ConvertWindowRoads calls it
 * for each road, keeps each name and channel once and checks that the source exists before keeping
 * it. Every lookup goes through the resource manager of the multi-wall's neighbours, which is
 * dereferenced without a check.
 */
#include "wall/windows/RoadConversions.h"

#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "platform/Text.h"
#include "spath/graph/SignalTypes.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/ProcessorSteps.h"

#include <algorithm>

bool GetRoadSource(const SPATH_ROAD& road, SPATH_SOURCE& source)
{
    // Hops are walked from the destination backwards, so the hop nearest the end that has a type
    // and an output channel wins. For example, routing [A(type 3, out 2), B(type 0)] skips B and
    // gives A on channel 2.
    for (auto hop = road.routing.rbegin(); hop != road.routing.rend(); ++hop) {
        if (hop->type != 0 && hop->outport != -1) {
            source = SPATH_SOURCE{hop->oid, hop->outport, 0, hop->type};
            return true;
        }
    }
    // The source end point is used only when no hop qualifies, and an empty oid there means the
    // road has no source.
    if (road.src.oid.empty())
        return false;
    source = SPATH_SOURCE{road.src.oid, road.src.channel, 0, road.src.type};
    return true;
}

RESULT_STATUS ConvertWindowRoads(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads,
                                 std::list<SPATH_SOURCE>& sources, std::set<std::string>* destinationDevices,
                                 std::set<std::pair<std::string, int>>* destinationChannels)
{
    IWallResourceMgr& resources = *multiWall.Neighbours().resources;
    std::set<std::pair<std::string, int>> seen;
    for (const SPATH_ROAD& road : roads) {
        SPATH_SOURCE source;
        // The insert runs only when a source was found, and the seen set is keyed by name and
        // channel. Two roads from one device on channel 1 give one source, while channel 2 of that
        // device gives a second.
        if (GetRoadSource(road, source) && seen.insert({source.name, source.channel}).second) {
            // One missing resource ends the whole conversion and clears the entire list, including
            // entries the caller passed in. The destination sets keep what earlier roads added.
            if (!resources.GetResource(source.type, source.name)) {
                sources.clear();
                return RESULT_STATUS(MODULE_SERVER, 0x2006);
            }
            sources.push_back(source);
        }
        // A destination is recorded for every road whose destination has an oid and a type,
        // whether or not that road gave a new source.
        if (road.dest.oid.empty() || road.dest.type == 0)
            continue;
        // With both sets given, a channel of -1 sends the oid to the device set. With only the
        // device set given, every destination goes there. With neither set given, nothing is
        // recorded.
        if (road.dest.channel != -1 && destinationChannels)
            destinationChannels->insert({road.dest.oid, road.dest.channel});
        else if (destinationDevices)
            destinationDevices->insert(road.dest.oid);
    }
    // The emptiness test covers the whole list, so entries that were present before the call also
    // prevent 0x3003.
    return RESULT_STATUS(MODULE_SERVER, sources.empty() ? 0x3003 : 0);
}

int GetDeviceOutputSignalType(const std::list<SPATH_ROAD>& roads, const std::string& deviceOid)
{
    // A road that ends at the device decides first, with names compared without case. Only in each
    // road's first hop naming the device is the input type checked, and a 0 there moves on to the
    // next road.
    const auto ending = std::find_if(roads.begin(), roads.end(),
                                     [&](const SPATH_ROAD& road) { return EqualsNoCase(road.dest.oid, deviceOid); });
    if (ending != roads.end())
        return ending->dest.channeloutput;
    for (const SPATH_ROAD& road : roads) {
        const auto hop = std::find_if(road.routing.begin(), road.routing.end(),
                                      [&](const SPATH_ROUTING& each) { return EqualsNoCase(each.oid, deviceOid); });
        if (hop != road.routing.end() && hop->inportoutput != 0)
            return hop->inportoutput;
    }
    return 0;
}

void ChooseProcessorWindowType(CMultiWall& multiWall, int& type, const std::list<SPATH_ROAD>& roads, int kind)
{
    IWallResourceMgr& resources = *multiWall.Neighbours().resources;
    // Only the first road's source end is looked up, as a signal resource. An empty list, or a
    // resource of another kind, gives no signal.
    const auto signal = roads.empty() ? nullptr
                                      : std::dynamic_pointer_cast<BASE_SIGNAL_RESOURCE>(
                                            resources.GetResource(RT_SIGNAL, roads.front().src.oid));
    // A VLINK or APP signal overrides the caller's type. Otherwise a type that is already set
    // stays. For example, WT_NONE with kind WT_DAP becomes WT_DSP.
    if (signal && signal->output == ST_VLINK)
        type = WT_DVP;
    else if (signal && signal->output == ST_APP)
        type = WT_DAP;
    else if (type == WT_NONE)
        type = kind == WT_DAP || kind == WT_DVP ? WT_DSP : kind;
}

bool HasDpOrDualLinkSignal(const std::list<SPATH_ROAD>& roads)
{
    if (roads.empty())
        return false;
    // Only the first road counts: either its end channel's output type, or the input type of any
    // of its processor hops.
    const auto isDp = [](int signalType) { return signalType == kSignalTypeDP || signalType == kSignalTypeDualLink; };
    const SPATH_ROAD& first = roads.front();
    return isDp(first.dest.channeloutput) ||
           std::any_of(first.routing.begin(), first.routing.end(),
                       [&](const SPATH_ROUTING& hop) { return hop.type == RT_PROCESSOR && isDp(hop.inportoutput); });
}

namespace {

// A resource under that oid that is not a managed device gives null, which both audio tests treat
// as false.
std::shared_ptr<MDEVICE_RESOURCE> FindManagedDevice(CMultiWall& multiWall, const std::string& deviceOid)
{
    IWallResourceMgr& resources = *multiWall.Neighbours().resources;
    return std::dynamic_pointer_cast<MDEVICE_RESOURCE>(resources.GetResource(RT_MDEVICE, deviceOid));
}

} // namespace

bool IsAudioDevice(CMultiWall& multiWall, const std::string& deviceOid)
{
    const auto device = FindManagedDevice(multiWall, deviceOid);
    return device && device->output == ST_AUDIO;
}

bool IsAudioPort(CMultiWall& multiWall, const std::string& deviceOid, int port)
{
    const auto device = FindManagedDevice(multiWall, deviceOid);
    if (!device)
        return false;
    // Ports are matched by logical number, not by position in the list, and only the first match
    // is tested. An unknown port gives false.
    const auto entry = std::find_if(device->inport.begin(), device->inport.end(),
                                    [&](const SPATH_INPUT_DYNAMIC& input) { return input.logicno == port; });
    return entry != device->inport.end() && Carries(entry->support, ST_AUDIO);
}
