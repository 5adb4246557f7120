/*
 * Drives upstream walks into a start device: DriveWalks collects the start device's source
 * candidates and runs the walk member named by the walk kind on each in turn, until one yields
 * roads that the start device's rules accept. A failed walk or a refused road drops the steps
 * reserved for that candidate and empties the caller's road list. A refusal that blames a device
 * goes into the drive's avoided or refused sets through Exclude, and when that adds something new
 * the same candidate is walked again. The start device stays in the visited set while the loop
 * runs, and each Seek method only picks the walk kind and the input.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/GenSPathHeadwater.h"
#include "spath/graph/SPathVistor.h"
#include "spath/rules/InportRule.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/WalkLevel.h"

namespace {

// Completes the dest of every road at the candidate's input of the start device and puts each road to the
// start device's rules, until one refuses. A virtual start device takes each road's last hop as its dest.
RESULT_STATUS CheckAtStart(CSPathDevice& start, int input, SPATH_ROAD_LIST& roads, SPATH_BLAME& blame)
{
    // One generator over the whole road list serves every CheckSource call below.
    CGenSPathHeadwater1 generator(&roads);
    for (SPATH_ROAD& road : roads) {
        SPATH_ENDPOINT& dest = road.dest;
        // For a start device that is not imported, the brace assignment further down replaces the
        // whole endpoint, including the type and channel set here.
        dest.type = start.type;
        if (!start.imported) {
            dest.channel = input;
            // A road with no hops ends at its source, so the dest copies the source's output type,
            // name and model.
            if (road.routing.empty()) {
                dest.channeloutput = road.src.channeloutput;
                dest.oid = road.src.oid;
                dest.model = road.src.model;
                continue;
            }
            const SPATH_ROUTING& last = road.routing.back();
            dest = {last.oid, last.type, last.inport, last.inportoutput, last.model};
            // The last hop has become the dest, so it leaves the routing. Such a start device runs
            // no rule check.
            road.routing.pop_back();
            continue;
        }
        dest.oid = start.name;
        dest.channel = input;
        dest.model = start.model;
        // blame.input becomes the last hop's input, or -1 for a road without hops; -1 later makes
        // the driver stop instead of excluding.
        const SPATH_UPSTREAM upstream = RoadUpstream(road, blame.input);
        dest.channeloutput = upstream.outportSignalType;
        const RESULT_STATUS answer =
            start.CheckSource(input, dest.channeloutput, -1, 0, upstream, &generator, &blame.device);
        // The first refusal returns at once and leaves the remaining roads unchecked.
        if (answer.Failed())
            return answer;
    }
    return kSPathFound;
}

// The models that a preview device's input rule accepts, for walks whose candidates it feeds.
void FillNameSet(const CSPathDevice& upstream, SPATH_NAME_SET& names)
{
    // Cleared first so that a non-preview upstream leaves an empty set, which StateFor treats as
    // no model restriction.
    names.clear();
    if (upstream.type != RT_PREVIEW || !upstream.inportRule)
        return;
    SPATH_MODEL_SET models;
    upstream.inportRule->ListModels(models, 0);
    names.insert(models.begin(), models.end());
}

// Records a refusal that blames a device; true when it excluded something new, so that walking the same
// candidate again may go elsewhere.
bool Exclude(const SPATH_DRIVE& drive, const SPATH_CANDIDATE& candidate, RESULT_STATUS answer, const SPATH_BLAME& blame)
{
    // These two answers blame the whole device. The bool is whether it was newly avoided, so a
    // repeat refusal lets the driver move on.
    if (answer == kSPathModelRefused || answer == kSPathBudgetUsed)
        return drive.avoided->insert(blame.device.get()).second;
    if (answer == kSPathInputBusy) {
        // A busy input marks the start's own input of this candidate as refused. Returning false
        // advances the loop, and later candidates at that input are skipped unless they are the
        // walk's target.
        drive.refused->insert({drive.start.get(), candidate.input});
        return false;
    }
    // Any other refusal marks only the blamed device's input.
    return drive.refused->insert({blame.device.get(), blame.input}).second;
}

template <class Kind>
RESULT_STATUS DriveWalks(CSPathVistor& visitor, const typename Kind::Target& target, const SPATH_DRIVE& drive,
                         int input, bool preferDirect)
{
    // The search's bounds are shared with every level of the walks run below; they get name-set
    // changes and step drops.
    const SPathSearchEntry entry(drive.start->name);
    CSPathWalkBounds& bounds = entry.Search().bounds;
    const SPathDriverScope scope(bounds);
    SPATH_CANDIDATE_LIST candidates;
    drive.start->CollectSourceCandidates(input, preferDirect, *drive.reachable, *drive.avoided, *drive.used,
                                         candidates);
    // Only an insertion made here is undone at the end, so a start already on the path stays
    // there.
    const bool entered = drive.visited->insert(drive.start.get()).second;
    SPATH_DEVICE_SET streamers, others;
    SPATH_NAME_SET names;
    SPATH_STEP_LIST steps;
    bool ownSubWalk = false;
    RESULT_STATUS result = kSPathNoRoad;
    // The name set is refilled only when the upstream type differs from the previous candidate's:
    // for preview, preview, DVS it is filled twice.
    int previousType = 0;
    // next advances on a skip, a failed walk, or an exclusion that added nothing; otherwise the
    // same candidate is walked again with the larger exclusion sets.
    for (size_t next = 0; next < candidates.size();) {
        const SPATH_CANDIDATE& candidate = candidates[next];
        const std::shared_ptr<CSPathDevice> upstream = candidate.source->GetDevice();
        // A candidate whose own device is avoided would walk the same refused road again.
        if ((drive.skipped && drive.skipped->count(candidate.input) > 0) ||
            (!IsWalkTarget(target, candidate) && drive.refused->count({drive.start.get(), candidate.input}) > 0) ||
            (upstream && drive.avoided->count(upstream.get()) > 0)) {
            ++next;
            continue;
        }
        if (upstream && upstream->type != previousType) {
            FillNameSet(*upstream, names);
            bounds.NewNameSet();
            previousType = upstream->type;
        }
        // A fresh scratch set for each candidate; the other sets and the step list persist across
        // candidates.
        SPATH_DEVICE_SET scratch;
        SPATH_WALK_STATE state = WalkStateOf(drive);
        state.preferDirect = preferDirect;
        // A caller's flag lets the extra walks of a fan-out report into the caller; otherwise the
        // driver's own flag is used.
        state.subWalk = drive.subWalk ? drive.subWalk : &ownSubWalk;
        state.steps = &steps;
        state.streamers = &streamers;
        state.others = &others;
        state.nameSet = &names;
        state.scratch = &scratch;
        // Calls the kind's member through its pointer; the sub-walk context carries the start and
        // this candidate, with no start channel.
        result = (visitor.*Kind::kWalk)(target, {drive.start, &candidate, -1}, *candidate.source, state);
        // result keeps this failure, so when every candidate fails the last failure is returned;
        // with no candidate walked it stays kSPathNoRoad.
        if (result.Failed()) {
            DropSteps(steps, bounds);
            drive.roads->clear();
            ++next;
            continue;
        }
        SPATH_BLAME blame;
        result = CheckAtStart(*drive.start, candidate.input, *drive.roads, blame);
        if (result.Succeeded()) {
            // The reservations pass to the caller and survive this call.
            drive.steps->splice(drive.steps->end(), steps);
            break;
        }
        DropSteps(steps, bounds);
        drive.roads->clear();
        // Nothing to exclude: no other candidate would fare better.
        if (!blame.device || blame.input == -1)
            break;
        if (!Exclude(drive, candidate, result, blame))
            ++next;
    }
    // Runs on every exit from the loop, whether it broke or ran out of candidates.
    if (entered)
        drive.visited->erase(drive.start.get());
    return result;
}

} // namespace

RESULT_STATUS CSPathVistor::SeekLabelBoxRoadsAtInput(const SPathLabelBoxTarget& target, const SPATH_DRIVE& drive)
{
    return DriveWalks<SPathLabelBoxWalk>(*this, target, drive, drive.input, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekLabelBoxRoads(const SPathLabelBoxTarget& target, const SPATH_DRIVE& drive)
{
    return DriveWalks<SPathLabelBoxWalk>(*this, target, drive, -1, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekDecoderRoadsAtInput(const SPathDecoderTarget& target, const SPATH_DRIVE& drive)
{
    return DriveWalks<SPathDecoderWalk>(*this, target, drive, drive.input, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekDecoderRoads(const SPathDecoderTarget& target, const SPATH_DRIVE& drive)
{
    return DriveWalks<SPathDecoderWalk>(*this, target, drive, -1, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekNodeRoadsAtInput(const SPathNodeTarget& target, const SPATH_DRIVE& drive)
{
    return DriveWalks<SPathNodeWalk>(*this, target, drive, drive.input, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekNodeRoads(const SPathNodeTarget& target, const SPATH_DRIVE& drive)
{
    return DriveWalks<SPathNodeWalk>(*this, target, drive, -1, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekSignalRoadsAtInput(const SPATH_DRIVE& drive, const SPathSignalTarget& target)
{
    return DriveWalks<SPathSignalWalk>(*this, target, drive, drive.input, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekSignalRoads(const SPATH_DRIVE& drive, const SPathSignalTarget& target)
{
    return DriveWalks<SPathSignalWalk>(*this, target, drive, -1, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekNodeChannelRoads(const SPATH_DRIVE& drive, const SPathSiblingTarget& target)
{
    return DriveWalks<SPathNodeChannelWalk>(*this, target, drive, -1, drive.preferDirect);
}

RESULT_STATUS CSPathVistor::SeekDeviceChannelRoads(const SPATH_DRIVE& drive, const SPathPortTarget& target)
{
    // This walk never prefers direct sources, whatever the drive says.
    return DriveWalks<SPathDeviceChannelWalk>(*this, target, drive, -1, false);
}
