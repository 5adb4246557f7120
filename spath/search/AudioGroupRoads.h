#pragma once

#include "spath/graph/SPathVistor.h"
#include "spath/search/RoadEditing.h"

#include <set>
#include <string>

// The search of one group of a window's targets for a signal that carries audio: what the group's roads need of
// the device that takes the audio out (its bare name, its channels per signal type and, when the signal reaches it
// as AUDIO, those channels), and the distributor that feeds it. Each step answers false for a failure, after which
// the search leaves no road.
template <class Form>
class CAudioGroupSearch {
public:
    CAudioGroupSearch(CSPathVistor& visitor, const SPATH_SOURCE& working, bool audioWindow)
        : visitor(visitor), working(working), audioWindow(audioWindow)
    {
    }

    // The roads of the group filed under name.
    bool GroupRoads(const std::string& name, const typename Form::Targets& group, SPATH_ROAD_LIST& roads);

    CSPathVistor& visitor;
    const SPATH_SOURCE& working;
    const bool audioWindow;
    std::string distributorName;
    std::string processor;
    const SPATH_CHANNEL_TABLE* channels = nullptr;
    const std::set<int>* audio = nullptr;

private:
    // A group whose audio comes through another device: the audio roads to that device, then on to the group.
    bool RemoteRoads(const std::string& name, const typename Form::Targets& group, SPATH_ROAD_LIST& roads);
    // The audio roads from the audio device to the device of the group: as switched now, from an output that
    // carries the signal's audio, or from the audio device's input where the signal arrives.
    bool AudioHeadRoads(const std::string& name, SPATH_ROAD_LIST& roads);
    // Roads through an EP input: the video of each video channel of the audio device, searched with the channels
    // already found held.
    bool VideoRoads(const typename Form::Targets& group, SPATH_ROAD_LIST& roads,
                    const SPATH_CHANNEL_TABLE::value_type& video);
};
