/*
 * Manages the lifetime of one walk level. The constructor enters the level into the bounds and
 * puts the device on the visited path. Prepare gathers the node's candidates and sets up the
 * level's exclusions, and StateFor builds the state each candidate's recursion receives. HoldFor
 * and Succeed move reservations, and Finish, also run by the destructor, takes back what the level
 * added to the shared sets. Local copies of the avoided, refused and pair-choice sets keep a
 * recursion's additions from reaching the caller.
 */
#include "spath/search/WalkLevel.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"

#include <algorithm>

namespace {

// Pair index of an input of a paired device: inputs 1 and 2 form pair 0, 3 and 4 pair 1, and so on.
long long PairOf(int input)
{
    // For example, inputs 1 and 2 give 0, and inputs 3 and 4 give 1.
    return (static_cast<unsigned>(input) - 1u) / 2u;
}

} // namespace

CSPathWalkLevel::CSPathWalkLevel(const SPATH_NODE& node, const std::shared_ptr<CSPathDevice>& device,
                                 const SPATH_WALK_STATE& state, CSPathWalkBounds& bounds)
    : node(node), device(*device), held_(device), bounds_(bounds), avoided_(*state.avoided), refused_(*state.refused),
      visited_(state.visited), streamers_(state.streamers), others_(state.others)
{
    // The trace must name the device before EnterLevel receives it.
    trace.device = device.get();
    bounds_.EnterLevel(trace);
    // The hub past its first output is not recorded on the path, so what fails below it depends on the path.
    if (IsHub(device.get()) && node.channel != 1)
        trace.unrecordable = true;
    else if (const auto [at, added] = visited_->insert(device.get()); added)
        onPath_ = at;
}

CSPathWalkLevel::~CSPathWalkLevel()
{
    Finish();
}

bool CSPathWalkLevel::IsHub(const CSPathDevice* device)
{
    // A null device is never the hub.
    return device && device == device->visitor->ipVideoDevice.get();
}

void CSPathWalkLevel::Prepare(const SPATH_WALK_STATE& state)
{
    SPATH_CLASSIFY_CONTEXT context{.preferDirect = state.preferDirect,
                                   .wide = state.callerWide,
                                   .mayRetry = state.mayRetry,
                                   .reachable = state.reachable,
                                   .avoided = state.avoided,
                                   .used = state.used,
                                   .visited = state.visited,
                                   .nameSet = state.nameSet,
                                   .streamers = state.classification1,
                                   .watch = &bounds_};
    node.CollectCandidates(context, *state.subWalk, candidates, bounds_.buckets);

    // The pair choice maps a device to the input chosen for it earlier on the path. With input 3
    // chosen, pairIndex_ is 1, so StateFor lets input 4 through and passes over input 1.
    paired_ = EqualsNoCase(device.model, kRQM520xModel);
    if (paired_ && state.pairChoice)
        if (const auto chosen = state.pairChoice->find(&device); chosen != state.pairChoice->end())
            pairIndex_ = PairOf(chosen->second);

    // DVS and preview devices go into the streamers set; other devices go into the others set only
    // when this level put them on the path. Finish takes only DVS devices back out of the
    // streamers set.
    if (device.type == RT_DVS || device.type == RT_PREVIEW)
        inStreamers_ = streamers_->insert(&device).second;
    else if (onPath_) {
        if (const auto [at, added] = others_->insert(&device); added)
            inOthers_ = at;
    }

    // Only a level with candidates holds its output.
    if (!candidates.empty())
        step_ = std::make_unique<SPATH_STEP>(node);
    nameSetFlag_ = state.nameSetFlag;
    const std::shared_ptr<dynamic_outport_link>& link = node.GetLink();
    // Passed down as the caller-wide flag of every recursion.
    wide_ = link && link->wide;
    const bool ipVideo = std::any_of(candidates.begin(), candidates.end(),
                                     [](const SPATH_CANDIDATE& entry) { return entry.signalType == ST_IPVIDEO; });
    // Copies taken at entry: what the recursions of IP-video candidates and paired devices add stays with them.
    if (ipVideo || paired_) {
        // Outside the hub, these copies accumulate refusals across the level's candidates.
        localAvoided_ = *state.avoided;
        localRefused_ = *state.refused;
    }
}

bool CSPathWalkLevel::StateFor(const SPATH_CANDIDATE& candidate, bool target, const SPATH_WALK_STATE& state,
                               SPATH_WALK_STATE& down)
{
    const int input = candidate.input;
    const int signalType = candidate.signalType;
    CSPathDevice* upstream = candidate.source->GetDevicePtr();
    SPATH_DEVICE_SET* avoided = state.avoided;
    SPATH_PORT_SET* refused = state.refused;
    if (signalType == ST_IPVIDEO) {
        // At the hub the copies are refreshed for each IP-video candidate, so one candidate's
        // refusals don't reach the next.
        if (IsHub(&device)) {
            localAvoided_ = *state.avoided;
            localRefused_ = *state.refused;
        }
        avoided = &localAvoided_;
        refused = &localRefused_;
    }
    // The source type falls back to the device's type the first time a candidate is tried.
    if (node.sourceType == 0)
        node.sourceType = device.type;
    // A processor's VLINK or APP candidate is passed over when the node's link carries IP video as
    // its smallest type.
    if (node.sourceType == RT_PROCESSOR && (signalType == ST_VLINK || signalType == ST_APP)) {
        const std::shared_ptr<dynamic_outport_link>& link = node.GetLink();
        if (link && link->SmallestSignalType() == ST_IPVIDEO)
            return false;
    }
    SPATH_PAIR_CHOICE* pairs = state.pairChoice;
    if (paired_) {
        if (pairIndex_ != -1 && pairIndex_ != PairOf(input))
            return false;
        // Each candidate gets its own pair map recording this input, and a fresh avoided copy that
        // overrides any IP-video copy.
        localPairs_ = *state.pairChoice;
        localPairs_[&device] = input;
        pairs = &localPairs_;
        localAvoided_ = *state.avoided;
        avoided = &localAvoided_;
    }
    if (upstream && avoided->count(upstream) > 0) {
        bounds_.OnAvoided(upstream);
        return false;
    }
    // This test reads the caller's refused set, not the local copy; the walk's target is exempt.
    if (!target && state.refused->count({&device, input}) > 0) {
        bounds_.OnRefused(&device, input);
        return false;
    }
    if ((signalType == ST_IPVIDEO || signalType == ST_IPVIDEO_4K) && state.nameSet && !state.nameSet->empty() &&
        upstream) {
        const bool inSet = state.nameSet->count(upstream->model) > 0;
        // A path may pass one model of the set on an IP-video link: a second such upstream goes
        // into the caller's avoided set and is skipped.
        if (state.nameSetFlag && inSet) {
            state.avoided->insert(upstream);
            return false;
        }
        nameSetFlag_ = state.nameSetFlag || inSet;
    }
    // The copy keeps every other container of the caller; the recursion's steps collect in the
    // level until Succeed or Finish.
    down = state;
    down.steps = &levelSteps_;
    down.avoided = avoided;
    down.refused = refused;
    down.callerWide = wide_;
    down.mayRetry = mayRetryHere_;
    down.nameSetFlag = nameSetFlag_;
    down.pairChoice = pairs;
    return true;
}

void CSPathWalkLevel::HoldFor(const SPATH_CANDIDATE& candidate, const SPATH_WALK_STATE& state)
{
    // The previous candidate's steps and roads go first, so only this candidate's reservation and
    // results remain.
    DropSteps(levelSteps_, bounds_);
    state.roads->clear();
    step_->Reserve(candidate.input);
}

void CSPathWalkLevel::Succeed(const SPATH_WALK_STATE& state)
{
    // Moving step_ empties it, so Finish has no own hold left to reset after a success.
    levelSteps_.push_back(std::move(step_));
    state.steps->splice(state.steps->end(), levelSteps_);
}

void CSPathWalkLevel::AvoidDeadEnd(const SPATH_NODE& node, CSPathDevice& device, const SPATH_WALK_END& end,
                                   const SPATH_WALK_STATE& state)
{
    // A device is avoided only when it isn't the named end device, its link isn't busy and no
    // sub-route used it.
    if (&device != end.named && !node.IsLinkBusy() && state.used->count(&device) == 0)
        state.avoided->insert(&device);
}

void CSPathWalkLevel::Finish()
{
    // Makes a second call, such as the destructor's after an explicit one, do nothing.
    if (finished_)
        return;
    finished_ = true;
    // The level's own hold is part of the path; holds of finished sub-walks are taken back.
    step_.reset();
    DropSteps(levelSteps_, bounds_);
    if (onPath_)
        visited_->erase(*onPath_);
    if (inStreamers_ && device.type == RT_DVS)
        streamers_->erase(&device);
    if (inOthers_)
        others_->erase(*inOthers_);
    // The bounds get the caller's sets referenced at construction, not the local copies.
    bounds_.LeaveLevel(avoided_, refused_);
}
