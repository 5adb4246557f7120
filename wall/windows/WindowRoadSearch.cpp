/*
 * Linear searches over one window's roads, keyed by the device at their end. EndsAt is the shared
 * "after the bar" test. FindRoadToDeviceId instead compares whole ids with EqualsNoCase. No
 * function takes ownership: returned pointers point into the caller's std::list and stay valid
 * while that road remains in it.
 */
#include "wall/windows/WindowRoadSearch.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "wall/walls/UntypedId.h"

namespace {

bool EndsAt(const SPATH_ROAD& road, const std::string& device)
{
    return MatchUntypedId(device, road.dest.oid);
}

} // namespace

const SPATH_ROAD* FindRoadToDevice(const std::list<SPATH_ROAD>& roads, const std::string& device,
                                   const SPATH_ROAD** signalRoad)
{
    for (const SPATH_ROAD& road : roads) {
        // The signal check comes before the end test, so a matching road with a signal source is
        // itself recorded. For roads [signal→X, plain→D] and device D, signalRoad gets the first
        // road and the second is answered.
        if (signalRoad && road.src.type == RT_SIGNAL)
            *signalRoad = &road;
        if (EndsAt(road, device))
            return &road;
    }
    return nullptr;
}

const SPATH_ROAD* FindRoadToDeviceId(const std::list<SPATH_ROAD>& roads, const std::string& device)
{
    for (const SPATH_ROAD& road : roads) {
        if (EqualsNoCase(road.dest.oid, device))
            return &road;
    }
    return nullptr;
}

void CollectDestinationChannels(const std::list<SPATH_ROAD>& roads, const std::string& device,
                                std::set<uint16_t>& channels)
{
    for (const SPATH_ROAD& road : roads) {
        if (EndsAt(road, device))
            channels.insert(static_cast<uint16_t>(road.dest.channel));
    }
}

void SetRoadsSignalType(std::list<SPATH_ROAD>& roads, int signalType)
{
    for (SPATH_ROAD& road : roads) {
        // A road without hops carries the signal type on its destination.
        if (road.routing.empty())
            road.dest.channeloutput = signalType;
        else
            road.routing.front().inportoutput = signalType;
    }
}

std::string SplitRoadsByDevice(const std::list<SPATH_ROAD>& roads, const std::string& device,
                               std::list<SPATH_ROAD>& others, std::list<SPATH_ROAD>& toDevice)
{
    std::string destination;
    for (const SPATH_ROAD& road : roads) {
        if (EndsAt(road, device)) {
            toDevice.push_back(road);
            // The destination is overwritten on each match, so the last match wins. Neither output
            // list is cleared first.
            destination = road.dest.oid;
        } else {
            others.push_back(road);
        }
    }
    return destination;
}
