/*
 * Builds the roads for a signal whose audio leaves through an audio device. SearchAttachedAudio
 * finds that device and groups the targets. GroupRoads then builds each group's audio roads,
 * remote ones through RemoteRoads. When the audio road passes an EP hop, VideoRoads adds one set
 * of roads per video channel of the device. A failed group empties every route gathered so far.
 */
#include "spath/search/AttachedAudio.h"

#include "platform/Text.h"
#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/AudioGroupRoads.h"
#include "spath/search/TargetForms.h"

namespace {

// Video roads occupied while the next channel is searched, so that it finds those channels taken; released on
// every way out, without a switch plan.
class CTemporaryOccupation {
public:
    explicit CTemporaryOccupation(CSPathVistor& visitor) : visitor_(visitor) {}
    // Releasing in the destructor undoes the holds on every early return of VideoRoads.
    ~CTemporaryOccupation() { Release(); }
    CTemporaryOccupation(const CTemporaryOccupation&) = delete;
    CTemporaryOccupation& operator=(const CTemporaryOccupation&) = delete;

    void Occupy(SPATH_ROAD_LIST& roads)
    {
        CSPathVistor::OccupyRoutes1(visitor_, roads, nullptr, false);
        // The roads move out of the caller's list. A second Release returns an empty list.
        roads_.splice(roads_.end(), roads);
    }
    // Releases the roads and hands them over.
    SPATH_ROAD_LIST Release()
    {
        SPATH_ROAD_LIST roads;
        roads.swap(roads_);
        CSPathVistor::OccupyRoutes1(visitor_, roads, nullptr, true);
        return roads;
    }

private:
    CSPathVistor& visitor_;
    SPATH_ROAD_LIST roads_;
};

bool PassesEp(const SPATH_ROAD& road)
{
    for (const SPATH_ROUTING& hop : road.routing)
        if (hop.inportoutput == ST_EP)
            return true;
    return false;
}

} // namespace

template <class Form>
bool CAudioGroupSearch<Form>::VideoRoads(const typename Form::Targets& group, SPATH_ROAD_LIST& roads,
                                         const SPATH_CHANNEL_TABLE::value_type& video)
{
    // Each video channel is searched towards the device that starts the audio road. GroupRoads has
    // already made sure that roads and its first hop are non-empty.
    const SPATH_SCOPE_SET firstHop{roads.front().routing.front().oid};
    CTemporaryOccupation occupation(visitor);
    bool first = true;
    for (int channel : video.second) {
        SPATH_ROAD_LIST found;
        // The first channel runs from the processor to that hop, and its roads are put in front of
        // a copy of the audio roads. Later channels search the group directly.
        if (first) {
            SPATH_ROAD_LIST heads;
            if (!FoundRoads(visitor.SearchFromDeviceChannel(processor, channel, firstHop, heads), heads))
                return false;
            SetRoadsSource(heads, video.first, working);
            found = roads;
            PrefixRoads(heads, found);
            first = false;
        } else if (audioWindow) {
            break;
        } else if (!FoundRoads(Form::SearchChannel(visitor, processor, channel, group, found), found)) {
            return false;
        }
        if (!distributorName.empty())
            InsertDistributorHop(found, distributorName, video);
        occupation.Occupy(found);
    }
    SPATH_ROAD_LIST videoRoads = occupation.Release();
    // Outside an audio window the plain audio roads are dropped, because the first channel's set
    // already carries them behind its prefix. Inside one, they stay ahead of the video roads.
    if (!audioWindow)
        roads.clear();
    roads.splice(roads.end(), videoRoads);
    return true;
}

template <class Form>
bool CAudioGroupSearch<Form>::GroupRoads(const std::string& name, const typename Form::Targets& group,
                                         SPATH_ROAD_LIST& roads)
{
    // The group is remote when it is not the processor itself (letter case aside), or when the
    // device has an audio channel entry.
    const bool remote = !EqualsNoCase(BareName(name), processor) || audio != nullptr;
    if (remote && !RemoteRoads(name, group, roads))
        return false;
    // When a remote search leaves no road, a plain search of the group is used instead.
    if (roads.empty()) {
        if (!FoundRoads(Form::Search(visitor, working, group, roads), roads))
            return false;
        if (audio)
            SetRoadsSource(roads, ST_AUDIO, working);
    }
    const auto video = FindVideoEntry(*channels);
    if (video == channels->end() || roads.front().routing.empty())
        return false;
    if (audio && PassesEp(roads.front()))
        return VideoRoads(group, roads, *video);
    if (!audioWindow)
        SetRoadsSource(roads, video->first, working);
    return true;
}

template <class Form>
RESULT_STATUS SearchAttachedAudio(CSPathVistor& visitor, SPATH_ROAD_LIST& routes, const SPATH_SOURCE& source,
                                  const SPATH_SOURCE& working, int signalType, const typename Form::Targets& targets,
                                  bool audioWindow)
{
    CAudioGroupSearch<Form> search{visitor, working, audioWindow};
    SPATH_AUDIO_TABLE table;
    visitor.FindAudioProcessors(search.distributorName, working.name, signalType, table);
    // Two or more devices taking the audio out fail the search. No device, or targets that cannot
    // be grouped, fall back to a plain search of the given source.
    if (table.size() > 1)
        return FailRoutes(routes);
    typename Form::Groups groups;
    if (table.empty() || !Form::Group(visitor, working, groups, targets, table))
        return Form::Search(visitor, source, targets, routes);
    search.processor = table.begin()->first;
    search.channels = &table.begin()->second;
    const auto audio = FindAudioEntry(*search.channels);
    if (audio != search.channels->end())
        search.audio = &audio->second;
    // FailRoutes also drops the roads of the groups done before the failing one.
    for (const auto& [name, group] : groups) {
        SPATH_ROAD_LIST roads;
        if (!search.GroupRoads(name, group, roads))
            return FailRoutes(routes);
        routes.splice(routes.end(), roads);
    }
    return RESULT_STATUS(MODULE_SPATH, 0);
}

template RESULT_STATUS SearchAttachedAudio<SPathScopeForm>(CSPathVistor&, SPATH_ROAD_LIST&, const SPATH_SOURCE&,
                                                           const SPATH_SOURCE&, int, const SPATH_SCOPE_SET&, bool);
template RESULT_STATUS SearchAttachedAudio<SPathTargetForm>(CSPathVistor&, SPATH_ROAD_LIST&, const SPATH_SOURCE&,
                                                            const SPATH_SOURCE&, int, const SPATH_TARGET_MAP&, bool);
