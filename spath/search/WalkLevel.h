#pragma once

#include "platform/ResultStatus.h"
#include "spath/search/WalkBounds.h"
#include "spath/search/WalkKinds.h"
#include "spath/search/WalkState.h"

#include <memory>
#include <optional>

class CSPathVistor;

inline constexpr RESULT_STATUS kSPathFound(MODULE_SPATH, 0);
inline constexpr RESULT_STATUS kSPathNoRoad(MODULE_SPATH, 0x1003);
inline constexpr RESULT_STATUS kSPathUnknownSignal(MODULE_SPATH, 0x1002);
inline constexpr RESULT_STATUS kSPathModelRefused(MODULE_SPATH, 0x1005);
inline constexpr RESULT_STATUS kSPathInputBusy(MODULE_SPATH, 0x1006);
inline constexpr RESULT_STATUS kSPathBudgetUsed(MODULE_SPATH, 0x1007);
inline constexpr RESULT_STATUS kSPathNoSource(MODULE_SPATH, 0x1004);

// The device that a rule refusal blames, with the input through which it feeds (-1 for a road's source).
struct SPATH_BLAME {
    std::shared_ptr<CSPathDevice> device;
    int input = -1;
};

// The end level of a walk: one road whose source is the node (a decoder level may instead hold the input its
// end test named, with a hop of its own).
RESULT_STATUS EndWalk(const SPATH_NODE& node, const SPATH_WALK_END& end, const SPATH_WALK_STATE& state);

// Destroys the steps; taking back reservations of a finished sub-walk lets failed levels be walked again.
void DropSteps(SPATH_STEP_LIST& steps, CSPathWalkBounds& bounds);

// The element that feeds a road's open end: its last hop, or its source; input is the hop's input, or -1.
SPATH_UPSTREAM RoadUpstream(const SPATH_ROAD& road, int& input);

// One level of an upstream walk: the node to be fed, its device, and what the level keeps while it tries its
// candidates. The path sets hold the device while the level lives.
class CSPathWalkLevel {
public:
    CSPathWalkLevel(const SPATH_NODE& node, const std::shared_ptr<CSPathDevice>& device, const SPATH_WALK_STATE& state,
                    CSPathWalkBounds& bounds);
    ~CSPathWalkLevel();
    CSPathWalkLevel(const CSPathWalkLevel&) = delete;
    CSPathWalkLevel& operator=(const CSPathWalkLevel&) = delete;

    // The candidates, the pair choice, the level's own step and the copies of the exclusion sets.
    void Prepare(const SPATH_WALK_STATE& state);
    // The state a candidate's recursion gets, or false when the candidate is passed over. The walk's own target
    // is never refused.
    bool StateFor(const SPATH_CANDIDATE& candidate, bool target, const SPATH_WALK_STATE& state,
                  SPATH_WALK_STATE& down);
    // Moves the node's hold to the candidate's input after emptying what the last candidate left.
    void HoldFor(const SPATH_CANDIDATE& candidate, const SPATH_WALK_STATE& state);
    // Joins the extra roads of a fan-out sub-walk behind the level's roads.
    void JoinExtraRoads(int input, const SPATH_ROAD_LIST& extra, const SPATH_WALK_STATE& state) const;
    // Completes the level's hop and puts every road to the device's rules.
    RESULT_STATUS CheckRoads(const SPATH_CANDIDATE& candidate, const SPATH_WALK_STATE& state, SPATH_BLAME& blame);
    // After a refusal by the rules: a busy input stays out of the search, and a road from the hub is walked once
    // more with the blamed device avoided. True to walk the candidate again.
    bool Retry(const SPATH_CANDIDATE& candidate, const SPATH_BLAME& blame, const SPATH_WALK_STATE& state);
    // The level's step and the steps below it go to the caller.
    void Succeed(const SPATH_WALK_STATE& state);
    // A dead end whose output is free for any input is avoided from now on.
    static void AvoidDeadEnd(const SPATH_NODE& node, CSPathDevice& device, const SPATH_WALK_END& end,
                             const SPATH_WALK_STATE& state);
    // Ends the level: its reservations released, its device off the path.
    void Finish();

    const SPATH_NODE& node;
    CSPathDevice& device;
    SPATH_CANDIDATE_LIST candidates;
    RESULT_STATUS result = kSPathNoRoad;
    SPATH_LEVEL_TRACE trace;

private:
    // The IP-video hub: never real, and the one device whose refusals a level retries.
    static bool IsHub(const CSPathDevice* device);

    std::shared_ptr<CSPathDevice> held_;
    CSPathWalkBounds& bounds_;
    std::unique_ptr<SPATH_STEP> step_;
    SPATH_STEP_LIST levelSteps_;
    SPATH_DEVICE_SET localAvoided_;
    SPATH_PORT_SET localRefused_;
    SPATH_PAIR_CHOICE localPairs_;
    bool mayRetryHere_ = true;
    bool nameSetFlag_ = false;
    bool wide_ = false;
    bool paired_ = false;
    int pairIndex_ = -1;
    // Where the level put its device into the path sets, for taking it out again without a search.
    std::optional<SPATH_DEVICE_SET::iterator> onPath_;
    bool inStreamers_ = false;
    std::optional<SPATH_DEVICE_SET::iterator> inOthers_;
    const SPATH_DEVICE_SET& avoided_;
    const SPATH_PORT_SET& refused_;
    SPATH_DEVICE_SET* visited_;
    SPATH_DEVICE_SET* streamers_;
    SPATH_DEVICE_SET* others_;
    bool finished_ = false;
};
