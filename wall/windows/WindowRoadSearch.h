#pragma once

#include "model/records/RoadRecords.h"

#include <cstdint>
#include <list>
#include <set>
#include <string>

// Searches over one window's roads, by the device at their end. Destination ids compare ignoring case; "after the
// bar" compares only the part of a typed id after its first bar.

// The first road to the device, after the bar, or null. The last road up to and including it whose source is a
// signal goes to signalRoad when one is asked for (it stays as it was when there is none).
const SPATH_ROAD* FindRoadToDevice(const std::list<SPATH_ROAD>& roads, const std::string& device,
                                   const SPATH_ROAD** signalRoad = nullptr);
// The first road whose whole destination id names the device, or null.
const SPATH_ROAD* FindRoadToDeviceId(const std::list<SPATH_ROAD>& roads, const std::string& device);
// Adds the destination channel (16 bits) of every road to the device, after the bar.
void CollectDestinationChannels(const std::list<SPATH_ROAD>& roads, const std::string& device,
                                std::set<uint16_t>& channels);
// Writes the signal type into every road's first hop input, or into the destination of a road without hops.
void SetRoadsSignalType(std::list<SPATH_ROAD>& roads, int signalType);
// Roads to other devices go to the end of others; roads to the device, after the bar, are copied to the end of
// toDevice. Answers the destination id of the last road to the device, empty when none.
std::string SplitRoadsByDevice(const std::list<SPATH_ROAD>& roads, const std::string& device,
                               std::list<SPATH_ROAD>& others, std::list<SPATH_ROAD>& toDevice);
