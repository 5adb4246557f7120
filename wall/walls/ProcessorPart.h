#pragma once

#include "model/records/RoadRecords.h"
#include "store/rows/AuxiliaryData.h"
#include "wall/walls/SourcePoint.h"

#include <list>
#include <map>
#include <set>
#include <string>

// A further processor that shows the same part of a window.
struct WND_PART_TERMINAL {
    // Low 16 bits of the hops' inports.
    std::set<int> inports;
    std::string processor;
    // The source signal's parameters for this processor, from the parameter files.
    PARAM_LIST params;
    // Input channel -> the output channels it feeds (low 16 bits of the hops' outports).
    std::map<int, std::set<int>> outputs;
};

// One processor's share of a window, built from the window's roads.
struct WND_PROCESSOR_PART {
    // The processor input that receives the window's signal.
    int collectChannel = -1;
    // The processor input that receives its audio.
    int audioChannel = -1;
    // As the road writes it.
    std::string processor;
    std::string model;
    // The road's source oid, or for a road without a source its first hop as "<oid>_i<inport>_o<outport>".
    std::string sourceName;
    int deviceType = 0;
    // The signal type that enters the processor.
    int signalType = 0;
    // Outports below 0xF0000000.
    std::set<int> outports;
    std::set<int> audioOutports;
    // The sources that the part lists, in first-seen order.
    std::list<SPATH_ENDPOINT> sources;
    // Every source seen, listed or not: its size is the processor's source count.
    std::set<SPATH_ENDPOINT, ENDPOINT_LESS> sourceMap;
    // A road of the window ends at this processor.
    bool destination = false;
    // Sent with the processor's commands.
    std::map<std::string, std::string> params;
    // The processor's parameters from the parameter files.
    PARAM_LIST paramList;
    // The source signal's parameters for this processor (destination parts only).
    PARAM_LIST messagePairs;
    // The window was not opened on this processor itself.
    bool notOpened = false;
    // The road passes a processor decollator at or before this processor: the picture is split 2 by 2.
    bool decollator = false;
    // By processor oid.
    std::map<std::string, WND_PART_TERMINAL> terminals;
};

// A window's processor parts, one per processor oid, in ordinal order of the oid.
using WND_PROCESSOR_PART_SET = std::map<std::string, WND_PROCESSOR_PART>;
