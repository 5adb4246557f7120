#pragma once

#include "model/records/ResourceRecords.h"
#include "spath/graph/SPathRoads.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// The baseline of the installation's rows: the same records as a plain map from each device to the names of
// what feeds it, searched breadth first, and use counts kept in a plain map.
using RAW_UPSTREAM = std::unordered_map<std::string, std::vector<std::string>>;

RAW_UPSTREAM BuildRawUpstream(const std::vector<ZOLT_RESOURCE_PTR>& records);
// The devices on the shortest way from the display device up to the source, or none.
std::vector<std::string> FindRawPath(const RAW_UPSTREAM& upstream, const std::string& display,
                                     const std::string& source);
// Counts every hop of the roads up (or down).
void CountRawUses(std::map<std::pair<std::string, int>, int>& uses, const SPATH_ROAD_LIST& roads, int step);
