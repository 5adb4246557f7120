#pragma once

#include "spath/graph/SPathNode.h"
#include "spath/graph/SPathSets.h"

#include <vector>

// A source of one input as the searches list them: the input, its first signal type and the source node, which
// lives in the input link's sources while the link is not rebuilt.
struct SPATH_CANDIDATE {
    int input = -1;
    int signalType = 0;
    const SPATH_NODE* source = nullptr;
};
using SPATH_CANDIDATE_LIST = std::vector<SPATH_CANDIDATE>;

// A list of candidates that grows at both ends. Unlike a deque it allocates nothing while it is empty, which
// most lists of a walk level's buckets stay.
class SPATH_CANDIDATE_DEQUE {
public:
    void push_back(const SPATH_CANDIDATE& entry) { back_.push_back(entry); }
    void push_front(const SPATH_CANDIDATE& entry) { front_.push_back(entry); }
    bool empty() const { return front_.empty() && back_.empty(); }
    size_t size() const { return front_.size() + back_.size(); }
    // Empties the list and keeps its storage.
    void clear()
    {
        front_.clear();
        back_.clear();
    }
    // The entries in list order.
    void AppendTo(SPATH_CANDIDATE_LIST& candidates) const
    {
        candidates.insert(candidates.end(), front_.rbegin(), front_.rend());
        candidates.insert(candidates.end(), back_.begin(), back_.end());
    }

private:
    // Entries put at the front, the last one put first in the list.
    SPATH_CANDIDATE_LIST front_;
    SPATH_CANDIDATE_LIST back_;
};

// Sources sorted by priority: ten buckets, each with a first list (outputs already carrying routes) and a
// second list.
struct SPATH_BUCKET {
    SPATH_CANDIDATE_DEQUE first;
    SPATH_CANDIDATE_DEQUE second;
};
using SPATH_BUCKET_LIST = std::vector<SPATH_BUCKET>;
inline constexpr size_t kSPathBucketCount = 10;

// Bucket 0 first list first, bucket 9 second list last.
void AppendBuckets(const SPATH_BUCKET_LIST& buckets, SPATH_CANDIDATE_LIST& candidates);
// Empties every list of the buckets for the next classification, keeping their storage.
void ClearBuckets(SPATH_BUCKET_LIST& buckets);

// Told which sources the sets of a walk level held back, so that a search knows what a failed level depended on.
class ISPathClassifyWatch {
public:
    // The source's device is on the current path.
    virtual void OnPath(CSPathDevice* device) = 0;
    virtual void OnAvoided(CSPathDevice* device) = 0;

protected:
    ~ISPathClassifyWatch() = default;
};

// What one walk level knows when it sorts sources. Absent sets are empty.
struct SPATH_CLASSIFY_CONTEXT {
    // Without it the reachable set does not raise a source.
    bool preferDirect = false;
    // Set on processors whose output carries EP: their EP inputs are left out unless "SP-As-EP" is on.
    bool epFlag = false;
    // The calling level's output is wide: wide inputs may be taken.
    bool wide = false;
    // The level may still retry through the IP-video hub: virtual sources come early.
    bool mayRetry = true;
    const SPATH_DEVICE_SET* reachable = nullptr;
    const SPATH_DEVICE_SET* avoided = nullptr;
    const SPATH_DEVICE_SET* used = nullptr;
    // Devices on the current path.
    const SPATH_DEVICE_SET* visited = nullptr;
    // Models of which a path may pass one on an IP-video link.
    const SPATH_NAME_SET* nameSet = nullptr;
    // In the extra walks of a fan-out, the outer walk's streamers: one of them becomes the only candidate.
    const SPATH_DEVICE_SET* streamers = nullptr;
    ISPathClassifyWatch* watch = nullptr;
};
