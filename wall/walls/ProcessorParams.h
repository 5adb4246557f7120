#pragma once

#include "model/records/RoadRecords.h"
#include "wall/walls/ProcessorPart.h"

#include <list>
#include <map>
#include <string>

class CMultiWall;

// The parameters sent with a processor's commands.
using PROCESSOR_PARAMS = std::map<std::string, std::string>;

// Appends the signal block of one source: "{signal_handle=<handle>,model=<model>,<key>=<value>...,channel=<n>,};",
// with the model, parameters and channel value the source's kind calls for (a processor source in the AP form for
// a Quil target, else as a decoder). The processor drivers read this text as it stands. False, and nothing
// written, for a source whose record is missing or that is no device.
bool BuildSignalParamText(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads, const SPATH_ENDPOINT& source,
                          const std::string& processorModel, int handle, const std::list<int>& channels,
                          std::string& text);
// The "signal" blocks of a processor's sources, one per source resource in natural order of the resource names,
// handles counted from 0; an IP-video window's roads then follow that order. Answers the number of blocks.
int BuildProcessorSignalParams(CMultiWall& multiWall, PROCESSOR_PARAMS& params,
                               const std::list<SPATH_ENDPOINT>& sources, std::list<SPATH_ROAD>& roads, int signalType,
                               const std::string& processorModel);
// A processor part's parameters: its signal blocks, "type", "collect", "CollectChannel", "outport" and
// "terminal". Answers the number of signal blocks.
int MakeProcessorPartParams(CMultiWall& multiWall, std::list<SPATH_ROAD>& roads, const WND_PROCESSOR_PART& part,
                            const std::map<std::string, WND_PART_TERMINAL>& terminals, PROCESSOR_PARAMS& params);
// The same with one given source under the given handle.
void MakeSingleSignalParams(CMultiWall& multiWall, PROCESSOR_PARAMS& params, const std::list<SPATH_ROAD>& roads,
                            const WND_PROCESSOR_PART& part, const std::map<std::string, WND_PART_TERMINAL>& terminals,
                            int handle, const SPATH_ENDPOINT& source);
