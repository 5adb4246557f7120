#pragma once

#include "spath/graph/SwitchPlan.h"
#include "wall/walls/ProcessorPart.h"

#include <map>
#include <set>
#include <string>

class CMultiWall;

// The audio that a road's audio hops bring to a processor: its audio input and outputs.
struct PROCESSOR_AUDIO_ENTRY {
    int input = -1;
    std::set<int> outputs;
};
// By the processor's name.
using PROCESSOR_AUDIO_ENTRIES = std::map<std::string, PROCESSOR_AUDIO_ENTRY>;
// Parts by part key: "<model>@<processor>", or the model alone for the models whose processors share one part.
using PROCESSOR_PARTS_BY_KEY = std::map<std::string, WND_PROCESSOR_PART>;

// Whether a part lists its sources: IP video only when no map is given or the map notes the part's collect
// channel on its processor; VLINK and APP always; any other signal type never.
bool KeepsPartSources(const SPATH_ACCEPTED_MAP* signalChannels, const WND_PROCESSOR_PART& part);
// Adds one road's processor hops (and a processor at its end) to the parts.
void AddRoadToProcessorParts(CMultiWall& multiWall, const SPATH_ROAD& road, PROCESSOR_AUDIO_ENTRIES& audioEntries,
                             PROCESSOR_PARTS_BY_KEY& partsByKey, const SPATH_ACCEPTED_MAP* signalChannels);
// Rebuilds the window's processor parts from its roads. The collector, when given, receives every processor of a
// part or terminal; with the parameter flag the parameter files fill the parts' empty parameter lists.
void BuildProcessorParts(CMultiWall& multiWall, std::set<std::string>* collector,
                         const SPATH_ACCEPTED_MAP* signalChannels, const std::list<SPATH_ROAD>& roads,
                         bool withParameters, const std::string& parameterFile, WND_PROCESSOR_PART_SET& out);
