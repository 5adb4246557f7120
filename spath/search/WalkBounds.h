#pragma once

#include "platform/ResultStatus.h"
#include "spath/graph/SourceCandidates.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CSPathVistor;
struct SPATH_WALK_STATE;

// What a walk level ran into below it: the path devices and the held-back sources its result depended on.
struct SPATH_LEVEL_TRACE {
    CSPathDevice* device = nullptr;
    SPATH_DEVICE_SET onPath;
    SPATH_DEVICE_SET avoided;
    SPATH_PORT_SET refused;
    SPATH_DEVICE_SET scratch;
    // A rule refusal below emptied the extra road list.
    bool clearedExtras = false;
    // Depends on more than the above (the nesting cap, a fan-out sub-walk, the hub past its first output).
    bool unrecordable = false;
};

// A walk level as the memory of failed levels knows it. The level's output enters only as far as it decides the
// level's candidates, so that sibling outputs that offer the same inputs share what one of them learned.
struct SPATH_LEVEL_KEY {
    uint64_t target = 0;
    uint64_t nameSet = 0;
    CSPathDevice* device = nullptr;
    // The hub's output channel (-1 for other devices): past its first output the hub stays off the path, so its
    // outputs do not stand for each other.
    int hubChannel = -1;
    // The output: without a link it offers nothing; in use, only the input it carries (current); otherwise the
    // inputs it lists (none: every input).
    bool linked = false;
    bool inUse = false;
    int current = -1;
    const std::set<int>* listed = nullptr;
    // Flags of the output that steer the level: its link is wide; a processor output carries EP; the node is a
    // processor's output whose smallest signal type is IPVIDEO.
    bool wide = false;
    bool epOutput = false;
    bool processorIpVideo = false;
    bool callerWide = false;
    bool mayRetry = true;
    bool nameSetFlag = false;
    bool subWalk = false;
    SPATH_PAIR_CHOICE pairChoice;

    bool operator<(const SPATH_LEVEL_KEY& other) const;
};

struct SPATH_LEVEL_FAILURE {
    RESULT_STATUS result;
    uint64_t epoch = 0;
    SPATH_LEVEL_TRACE trace;
};

// Keeps the walks of one entry-point call (the outermost driver or walk) finite on any graph: a nesting cap,
// a budget of walk levels, and a memory of failed levels that are not walked again while nothing they depended
// on was taken back.
class CSPathWalkBounds : public ISPathClassifyWatch {
public:
    static constexpr int kNestingCap = 512;
    static constexpr uint64_t kLevelsPerElement = 64;

    // A new entry-point call from the named start device.
    void Reset(const CSPathVistor& visitor, const std::string& startName);
    // The walk levels that one entry-point call may spend on the graph: a fixed number per device and input.
    static uint64_t Budget(const CSPathVistor& visitor);

    // Walk levels: false when nested too deep or out of budget (the level then answers no road).
    bool Admits();
    // Counts one level walked; false once the budget is spent (said once on the debugger output).
    bool Spend();
    void EnterLevel(SPATH_LEVEL_TRACE& trace);
    // Hands what the level ran into to the level that called it. Held-back sources that are not in the level's
    // own exclusion sets were excluded by its walk itself, which would do so again.
    void LeaveLevel(const SPATH_DEVICE_SET& avoided, const SPATH_PORT_SET& refused);
    SPATH_LEVEL_TRACE* CurrentTrace() { return traces_.empty() ? nullptr : traces_.back(); }

    // Drivers: each gives its walks a target of their own; a new name set changes what the walks see.
    void EnterDriver();
    void LeaveDriver();
    void NewNameSet();
    SPATH_LEVEL_KEY MakeKey(const SPATH_NODE& node, CSPathDevice* device, const SPATH_WALK_STATE& state) const;

    // A failure remembered for the key that still holds for the state; null otherwise. What it depended on
    // becomes part of what the calling level depends on.
    const SPATH_LEVEL_FAILURE* Recall(const SPATH_LEVEL_KEY& key, const SPATH_WALK_STATE& state);
    void Remember(SPATH_LEVEL_KEY key, RESULT_STATUS result, SPATH_LEVEL_TRACE trace);
    // Reservations of finished sub-walks or used devices were taken back: what failed before may succeed now.
    void Relax() { ++epoch_; }

    void OnPath(CSPathDevice* device) override;
    void OnAvoided(CSPathDevice* device) override;
    void OnRefused(CSPathDevice* device, int channel);
    void OnScratch(CSPathDevice* device);

    // Storage in which the levels sort their candidates, one level after the other.
    SPATH_BUCKET_LIST buckets;

private:
    struct DriverTarget {
        uint64_t target;
        uint64_t nameSet;
    };

    uint64_t budget_ = 0;
    uint64_t levels_ = 0;
    bool exhausted_ = false;
    std::string startName_;
    uint64_t epoch_ = 0;
    uint64_t serials_ = 0;
    std::vector<DriverTarget> drivers_;
    std::vector<SPATH_LEVEL_TRACE*> traces_;
    std::map<SPATH_LEVEL_KEY, SPATH_LEVEL_FAILURE> failures_;
};

// Gives a driver's walks a target of their own while it runs.
class SPathDriverScope {
public:
    explicit SPathDriverScope(CSPathWalkBounds& bounds) : bounds_(bounds) { bounds_.EnterDriver(); }
    ~SPathDriverScope() { bounds_.LeaveDriver(); }
    SPathDriverScope(const SPathDriverScope&) = delete;
    SPathDriverScope& operator=(const SPathDriverScope&) = delete;

private:
    CSPathWalkBounds& bounds_;
};

// Walk levels of every search since the count was last set to 0.
uint64_t& SPathWalkLevelCount();
