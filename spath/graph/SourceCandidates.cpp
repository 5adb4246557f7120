/*
 * Sorts the live sources of a device's inputs into priority buckets and flattens them into one
 * ordered candidate list. CollectSourceCandidates fills a classify context with the caller's sets,
 * and ClassifyInputs takes one input or every inport. ClassifyInput filters the input link and
 * drops dead sources from it, and ClassifySource chooses each source's bucket, list and end. The
 * buckets persist across the inputs of one call, so candidates of several inputs interleave by
 * priority. CheckLoopInputs tells whether a loop input of this device is fed from a reachable or
 * used device.
 */
#include "spath/graph/SourceCandidates.h"

#include "core/options/BexSPAsEp.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/InportRule.h"

namespace {

// Buckets of a source that the rows below do not place.
constexpr size_t kCubeBucket = 0;
constexpr size_t kVirtualBucket = 1;
constexpr size_t kNameSetBucket = 4;
constexpr size_t kSignalBucket = 5;
constexpr size_t kLateVirtualBucket = 6;

// The bucket of a device source by where its device stands (used, reachable, behind a cube loop).
size_t DeviceBucket(bool known, bool preferred, bool loopSeen, bool late)
{
    // A used device goes to 1 when preferred with no loop seen, else 3; an unused one goes to 2
    // when preferred with no loop, else 7 when late or behind a loop, else 5. Example: unused,
    // preferred, loop seen gives 7.
    if (known)
        return preferred && !loopSeen ? 1 : 3;
    if (preferred && !loopSeen)
        return 2;
    return late || loopSeen ? 7 : 5;
}

// With atBack false the entry goes ahead of every earlier entry, so of two entries pushed to the
// front the later one comes first.
void Place(SPATH_CANDIDATE_DEQUE& list, const SPATH_CANDIDATE& entry, bool atBack)
{
    if (atBack)
        list.push_back(entry);
    else
        list.push_front(entry);
}

} // namespace

void AppendBuckets(const SPATH_BUCKET_LIST& buckets, SPATH_CANDIDATE_LIST& candidates)
{
    // Sums every list first so that one reserve covers all the appends.
    size_t count = candidates.size();
    for (const SPATH_BUCKET& bucket : buckets)
        count += bucket.first.size() + bucket.second.size();
    candidates.reserve(count);
    for (const SPATH_BUCKET& bucket : buckets) {
        if (!bucket.first.empty())
            bucket.first.AppendTo(candidates);
        if (!bucket.second.empty())
            bucket.second.AppendTo(candidates);
    }
}

void ClearBuckets(SPATH_BUCKET_LIST& buckets)
{
    for (SPATH_BUCKET& bucket : buckets) {
        bucket.first.clear();
        bucket.second.clear();
    }
}

void CSPathDevice::CollectSourceCandidates(int input, bool preferDirect, const SPATH_DEVICE_SET& reachable,
                                           const SPATH_DEVICE_SET& avoided, const SPATH_DEVICE_SET& used,
                                           SPATH_CANDIDATE_LIST& candidates)
{
    SPATH_CLASSIFY_CONTEXT context;
    context.preferDirect = preferDirect;
    context.reachable = &reachable;
    context.avoided = &avoided;
    context.used = &used;
    // Buckets start empty and are sized only once an input passes its filters, so with no such
    // input nothing is appended.
    SPATH_BUCKET_LIST buckets;
    ClassifyInputs(input, context, buckets);
    AppendBuckets(buckets, candidates);
}

void CSPathDevice::ClassifyInputs(int input, const SPATH_CLASSIFY_CONTEXT& context, SPATH_BUCKET_LIST& buckets)
{
    // Input -1 means every inport; an input with no link adds nothing.
    if (input != -1) {
        if (inport_link_channel* link = FindInportLink(input))
            ClassifyInput(input, *link, context, buckets);
        return;
    }
    for (auto& [channel, link] : inports)
        ClassifyInput(channel, link, context, buckets);
}

void CSPathDevice::ClassifyInput(int input, inport_link_channel& link, const SPATH_CLASSIFY_CONTEXT& context,
                                 SPATH_BUCKET_LIST& buckets)
{
    // A wide input that carries no loop signal is taken only when the calling level's output is
    // wide.
    if (link.wide && !Carries(link.support, ST_LOOP) && !context.wide)
        return;
    std::vector<SPATH_NODE> gone;
    if (type == RT_UNITWND || type == RT_BHPROCDISPLAY) {
        // A window or display area takes an input only while the output that feeds it is free.
        const SPATH_NODE* last = nullptr;
        for (const SPATH_NODE& source : link.sources) {
            if (IsLiveSource(source))
                last = &source;
            else
                gone.push_back(source);
        }
        // Computed before the prune, since pruning may change the sources that last points into;
        // with no live source or no output link the window counts as busy.
        const bool free = last && last->GetLink() && last->GetLink()->useCount == 0;
        PruneSources(link, gone);
        // Emptied so the second pass does not prune these sources again.
        gone.clear();
        if (!free)
            return;
    }
    if (context.epFlag && !SPAsEpFlag() && Carries(link.support, ST_EP))
        return;
    // resize keeps what earlier inputs of this call put in the buckets.
    buckets.resize(kSPathBucketCount);
    const int sourceCount = inportRule ? inportRule->GetSourceCount(input) : 0;
    // A false answer means a streamer took over and stops this input; dead sources after it stay
    // in the link.
    for (const SPATH_NODE& source : link.sources) {
        if (!IsLiveSource(source))
            gone.push_back(source);
        else if (!ClassifySource(input, link, source, sourceCount, context, buckets))
            break;
    }
    PruneSources(link, gone);
}

bool CSPathDevice::ClassifySource(int input, inport_link_channel& link, const SPATH_NODE& source, int sourceCount,
                                  const SPATH_CLASSIFY_CONTEXT& context, SPATH_BUCKET_LIST& buckets)
{
    CSPathDevice* const device = source.GetDevicePtr();
    if (device && InSet(context.visited, device)) {
        if (context.watch)
            context.watch->OnPath(device);
        return true;
    }
    const CSPathDevice* const hub = visitor->ipVideoDevice.get();
    const bool ipVideo = Carries(link.support, ST_IPVIDEO);
    const SPATH_CANDIDATE entry{input, link.SmallestSignalType(), &source};
    // Virtual sources (nonzero matchMode) go to the front of bucket 1 while the level may retry,
    // else to the back of bucket 6; other signal sources go to bucket 5, at the front only on an
    // IP-video link from a device other than the hub.
    if (source.sourceType == RT_SIGNAL) {
        if (source.matchMode != 0)
            Place(buckets[context.mayRetry ? kVirtualBucket : kLateVirtualBucket].second, entry, !context.mayRetry);
        else
            Place(buckets[kSignalBucket].second, entry, !(ipVideo && device != hub));
        return true;
    }

    const std::shared_ptr<dynamic_outport_link>& output = source.GetLink();
    // A used output counts its own routes; an idle one counts the rule's sources, e.g. useCount 0
    // with sourceCount 2 gives 2 and the first list.
    const int routes = output && output->useCount > 0 ? output->useCount : sourceCount;
    if (InSet(context.streamers, device)) {
        // Every bucket is dropped so that this entry is the only candidate.
        buckets.assign(1, SPATH_BUCKET());
        buckets[0].first.push_back(entry);
        return false;
    }
    if (InSet(context.avoided, device)) {
        if (context.watch)
            context.watch->OnAvoided(device);
        return true;
    }
    // Example: limit 2 with 3 routes skips the source; limit 0 never skips, but negative routes
    // always do.
    if ((link.limit > 0 && link.limit < routes) || routes < 0)
        return true;

    bool loopSeen = false;
    bool wideLoop = false;
    const bool cubeHit = source.CheckCubeInput(context.reachable, context.used, loopSeen, wideLoop);
    const bool late = device->type == RT_LABEL_BOX || Carries(link.support, ST_LOOP) || Carries(link.support, ST_EP);
    size_t bucket = cubeHit ? kCubeBucket
                            : DeviceBucket(InSet(context.used, device),
                                           context.preferDirect && InSet(context.reachable, device), loopSeen, late);
    // A name-set model overrides every other bucket, the cube bucket included.
    if (context.nameSet && context.nameSet->count(device->model) > 0)
        bucket = kNameSetBucket;

    if (routes > 0) {
        buckets[bucket].first.push_back(entry);
        return true;
    }
    // Idle sources go to the back unless an IP-video link brings them from a non-hub device while
    // this device is not the hub or the source lacks an IP-video input; interfaces and loops
    // decide by width instead.
    bool atBack = !(ipVideo && device != hub && (this != hub || !device->ipVideoInput));
    if (type == RT_UNITINTERFACE)
        atBack = link.wide;
    else if (type == RT_UNITLOOP)
        atBack = wideLoop;
    Place(buckets[bucket].second, entry, atBack);
    return true;
}

bool CSPathDevice::CheckLoopInputs(const SPATH_DEVICE_SET* reachable, const SPATH_DEVICE_SET* used, bool& loopSeen,
                                   bool& wide, const dynamic_outport_link& output)
{
    // Resets loopSeen on each call, so after a false result it reflects the last input checked;
    // wide keeps the width of the last loop input seen.
    const auto fedFromKnown = [&](inport_link_channel& link) {
        loopSeen = false;
        if (!Carries(link.support, ST_LOOP))
            return false;
        wide = link.wide;
        loopSeen = true;
        bool known = false;
        std::vector<SPATH_NODE> gone;
        for (const SPATH_NODE& source : link.sources) {
            if (!IsLiveSource(source)) {
                gone.push_back(source);
                continue;
            }
            CSPathDevice* device = source.GetDevicePtr();
            // One live source in either set is enough; dead sources met before it are pruned.
            if (device && (InSet(reachable, device) || InSet(used, device))) {
                known = true;
                break;
            }
        }
        PruneSources(link, gone);
        return known;
    };
    // With no listed available inputs every inport is checked; otherwise only listed inputs that
    // have a link.
    if (output.availableInputs.empty()) {
        for (auto& [input, link] : inports)
            if (fedFromKnown(link))
                return true;
        return false;
    }
    for (int input : output.availableInputs)
        if (inport_link_channel* link = FindInportLink(input); link && fedFromKnown(*link))
            return true;
    return false;
}
