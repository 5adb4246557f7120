#pragma once

#include "model/records/RoadRecords.h"
#include "platform/ResultStatus.h"
#include "spath/SPathApi.h"

#include <list>
#include <set>
#include <string>
#include <utility>

class CMultiWall;

// The effective source of a road: its last hop that has a type and an output channel, else its source end point
// when that names something; false when there is none.
bool GetRoadSource(const SPATH_ROAD& road, SPATH_SOURCE& source);
// Turns a window's roads into its sources (each once, each an existing resource) and where they go: a
// destination channel other than -1 into the channel set when one is given, else the destination into the
// device set when one is given. 0x10001:0x2006 (and no sources) for a source that does not exist, 0x10001:0x3003
// when no road yields a source.
RESULT_STATUS ConvertWindowRoads(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads,
                                 std::list<SPATH_SOURCE>& sources, std::set<std::string>* destinationDevices,
                                 std::set<std::pair<std::string, int>>* destinationChannels);
// The signal type the roads record for the device: at a road's end, else at a hop's input; 0 when none.
int GetDeviceOutputSignalType(const std::list<SPATH_ROAD>& roads, const std::string& deviceOid);
// The processor window type for the first road's signal: VLINK WT_DVP, APP WT_DAP; otherwise a type still 0
// becomes WT_DSP for the kinds 4 and 6 and the kind itself for any other.
void ChooseProcessorWindowType(CMultiWall& multiWall, int& type, const std::list<SPATH_ROAD>& roads, int kind);
// Whether the first road carries a DP or Dual-Link signal to its end or into one of its processors.
bool HasDpOrDualLinkSignal(const std::list<SPATH_ROAD>& roads);
// Whether the managed device carries audio, as a whole or on that port.
bool IsAudioDevice(CMultiWall& multiWall, const std::string& deviceOid);
bool IsAudioPort(CMultiWall& multiWall, const std::string& deviceOid, int port);
// The roads as results and messages show them: for processor and matrix-device windows, one road per display
// end, decollator and source, without distributor, display and pseudo-output hops, and with audio matrices
// standing for their processors; other windows' roads as they are.
void ExportWindowRoads(const std::list<SPATH_ROAD>& roads, int windowType, std::list<SPATH_ROAD>& out);
