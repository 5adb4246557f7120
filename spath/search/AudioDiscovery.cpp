/*
 * Finds the devices that take a source's audio out, and sorts targets by where their audio comes
 * from. FindAudioProcessors gathers, under each bare device name, the input channels per signal
 * that each candidate device has for the source. GroupTargets takes the first table entry as the
 * audio device. It puts each target into a group named by the device or audio matrix its audio
 * passes, and walks from that matrix when the target's own name does not settle the group.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/SearchState.h"
#include "spath/search/TargetForms.h"

namespace {

// A distributor qualifies by type alone. Any other device qualifies when it is not a display and
// IsBex5800Or5000Model accepts its model.
bool IsAudioCandidate(const CSPathDevice& device)
{
    return device.type == RT_BHPROCDISTRIBUTOR ||
           (device.type != RT_BHPROCDISPLAY && IsBex5800Or5000Model(device.model));
}

// The group of a target whose roads from the audio device pass an audio processor h: h itself, or its audio
// matrix when h has an audio port, unless the road passes h without its matrix and passes one such processor.
bool GroupOfAudioRoads(const SPATH_ROAD_LIST& roads, std::string& group)
{
    // The first road that holds an audio processor decides the group, reading its hops from the
    // target end back.
    for (const SPATH_ROAD& road : roads)
        for (auto hop = road.routing.rbegin(); hop != road.routing.rend(); ++hop) {
            const std::string bare(BareName(hop->oid));
            if (!IsAudioProcessorName(bare))
                continue;
            group = bare;
            if (!HasAudioProcessorPort(bare))
                return true;
            const std::string audio = MakeSPathAudioKey(bare);
            int processors = 0;
            bool throughMatrix = false;
            for (const SPATH_ROUTING& other : road.routing) {
                throughMatrix = throughMatrix || other.oid == audio;
                // A road through h and through h's audio key is grouped under the key. A road
                // through h alone, with h as its only audio-processor hop of processor type, stays
                // under h.
                if (other.type == RT_PROCESSOR && IsAudioProcessorName(other.oid))
                    ++processors;
            }
            if (throughMatrix || processors != 1)
                group = audio;
            return true;
        }
    // Without such a processor, the last device of the first road brings the audio, when the road has two hops.
    if (roads.empty() || roads.front().routing.size() < 2)
        return false;
    group = roads.front().routing.back().oid;
    return true;
}

template <class Form>
bool GroupTargets(CSPathVistor& visitor, const SPATH_SOURCE& source, typename Form::Groups& groups,
                  const typename Form::Targets& targets, const SPATH_AUDIO_TABLE& table)
{
    const auto& [processor, channels] = *table.begin();
    for (const auto& target : targets) {
        const std::string bare(BareName(Form::Name(target)));
        std::string group;
        // A target that is itself an audio device of the table, or an audio processor, names its
        // group without a search.
        if (table.count(bare) > 0) {
            group = bare;
        } else if (IsAudioProcessorName(bare)) {
            group = HasAudioProcessorPort(bare) ? MakeSPathAudioKey(bare) : bare;
        } else {
            typename Form::Targets one;
            Form::Add(one, target);
            SPATH_ROAD_LIST roads;
            const auto audio = channels.find(ST_AUDIO);
            if (audio == channels.end()) {
                Form::Search(visitor, source, one, roads);
                return false;
            }
            const std::shared_ptr<CSPathDevice> matrix = visitor.FindDevice(MakeSPathAudioKey(processor));
            SPATH_SEARCH_STATE state;
            // The walk starts at the processor's audio matrix on its first audio channel and
            // reaches only this one target. Any failure here fails the whole grouping.
            if (!matrix || audio->second.empty() ||
                Form::Walk(visitor, state.Sets(), roads, matrix, *audio->second.begin(), one).Failed() ||
                !GroupOfAudioRoads(roads, group))
                return false;
        }
        Form::Add(groups[group], target);
    }
    // Empty targets give no groups, so the result is false.
    return !groups.empty();
}

} // namespace

RESULT_STATUS CSPathVistor::FindAudioProcessors(std::string& distributorName, const std::string& sourceName,
                                                int signalType, SPATH_AUDIO_TABLE& table)
{
    table.clear();
    for (const auto& [name, device] : devices) {
        if (!IsAudioCandidate(*device))
            continue;
        SPATH_CHANNEL_TABLE channels;
        if (!device->FindSignalInput(sourceName, signalType, channels) || channels.empty())
            continue;
        // When several distributors qualify, the last one in device-name order is kept. When none
        // qualifies, distributorName is left as it was.
        if (device->type == RT_BHPROCDISTRIBUTOR)
            distributorName = name;
        // A device of the same bare name keeps the channels it brought first.
        table[std::string(BareName(name))].merge(channels);
    }
    return RESULT_STATUS(MODULE_SPATH, 0);
}

bool CSPathVistor::GroupTargetsByAudioDevice(const SPATH_SOURCE& source, SPATH_SCOPE_GROUPS& groups,
                                             const SPATH_SCOPE_SET& scope, const SPATH_AUDIO_TABLE& table)
{
    // An empty table is refused first, because GroupTargets reads its first entry.
    return !table.empty() && GroupTargets<SPathScopeForm>(*this, source, groups, scope, table);
}

bool CSPathVistor::GroupTargetsByAudioDeviceAlt(const SPATH_SOURCE& source, SPATH_TARGET_GROUPS& groups,
                                                const SPATH_TARGET_MAP& targets, const SPATH_AUDIO_TABLE& table)
{
    return !table.empty() && GroupTargets<SPathTargetForm>(*this, source, groups, targets, table);
}
