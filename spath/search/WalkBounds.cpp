/*
 * Implements the limits that keep one entry-point call's walks finite. Reset sizes a level budget
 * from the device and input counts and clears the failure memory. Admits and Spend gate each
 * level. EnterLevel and LeaveLevel keep a stack of traces, and a finished level's trace merges
 * into its caller's, so dependencies accumulate upward. Failures are stored under a
 * SPATH_LEVEL_KEY and recalled only in the same epoch, and only while the state's visited,
 * avoided, refused and scratch sets contain everything the failure depended on. Driver serials
 * enter the keys, so separate drivers or name sets never share failures.
 */
#include "spath/search/WalkBounds.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/DebugOutput.h"
#include "spath/graph/LinkChannel.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/WalkState.h"

#include <algorithm>
#include <tuple>

namespace {

// Both sets must be ordered by the outer set's comparator. An empty dependency always holds, even
// with no outer set. A null outer set with a non-empty inner set fails.
template <class Set>
bool Includes(const Set* outer, const Set& inner)
{
    if (inner.empty())
        return true;
    return outer && std::includes(outer->begin(), outer->end(), inner.begin(), inner.end(), outer->key_comp());
}

template <class Set>
void Merge(Set& into, const Set& from)
{
    into.insert(from.begin(), from.end());
}

template <class Set>
void KeepOnly(Set& hits, const Set& within)
{
    // Drops each hit that is absent from within.
    std::erase_if(hits, [&within](const auto& hit) { return within.count(hit) == 0; });
}

} // namespace

uint64_t& SPathWalkLevelCount()
{
    static uint64_t count = 0;
    return count;
}

// Devices are compared through SPathDeviceOrder rather than by pointer value. Ties fall to the
// flag tuple, then the listed inputs by content, then pairChoice.
bool SPATH_LEVEL_KEY::operator<(const SPATH_LEVEL_KEY& other) const
{
    const SPathDeviceOrder order;
    if (device != other.device)
        return order(device, other.device);
    const auto flags = [](const SPATH_LEVEL_KEY& key) {
        return std::tie(key.target, key.nameSet, key.hubChannel, key.linked, key.inUse, key.current, key.wide, key.epOutput,
                        key.processorIpVideo, key.callerWide, key.mayRetry, key.nameSetFlag, key.subWalk);
    };
    if (flags(*this) != flags(other))
        return flags(*this) < flags(other);
    // A null list compares equal to an empty one, and lists behind different pointers are compared
    // by their contents.
    static const std::set<int> none;
    const std::set<int>& listedHere = listed ? *listed : none;
    const std::set<int>& listedThere = other.listed ? *other.listed : none;
    if (listedHere != listedThere)
        return listedHere < listedThere;
    return std::lexicographical_compare(pairChoice.begin(), pairChoice.end(), other.pairChoice.begin(),
                                        other.pairChoice.end(), [&order](const auto& left, const auto& right) {
                                            if (left.first != right.first)
                                                return order(left.first, right.first);
                                            return left.second < right.second;
                                        });
}

uint64_t CSPathWalkBounds::Budget(const CSPathVistor& visitor)
{
    // For example, 3 devices with 2, 4 and 0 inputs give 1 + 3 + 6 = 10 elements, so the budget is
    // 640 levels.
    uint64_t elements = 1 + visitor.devices.size();
    for (const auto& [name, device] : visitor.devices)
        elements += device->inports.size();
    return kLevelsPerElement * elements;
}

void CSPathWalkBounds::Reset(const CSPathVistor& visitor, const std::string& startName)
{
    budget_ = Budget(visitor);
    levels_ = 0;
    exhausted_ = false;
    startName_ = startName;
    failures_.clear();
}

bool CSPathWalkBounds::Admits()
{
    // Refuses once the budget is exhausted or 512 levels are open. The current trace becomes
    // unrecordable, because its failure came from the limits and not from the graph.
    if (!exhausted_ && static_cast<int>(traces_.size()) < kNestingCap)
        return true;
    if (SPATH_LEVEL_TRACE* trace = CurrentTrace())
        trace->unrecordable = true;
    return false;
}

bool CSPathWalkBounds::Spend()
{
    // The message prints only on the first overrun. Admits then refuses, because exhausted_ is
    // set.
    if (levels_ >= budget_) {
        if (!exhausted_)
            OutputDebugString("route search from " + startName_ + " stopped after " + std::to_string(levels_) +
                              " walk levels\n");
        exhausted_ = true;
        return Admits();
    }
    ++levels_;
    // The global count is not reset by Reset, so it keeps adding up across searches.
    ++SPathWalkLevelCount();
    return true;
}

void CSPathWalkBounds::EnterLevel(SPATH_LEVEL_TRACE& trace)
{
    traces_.push_back(&trace);
}

void CSPathWalkBounds::LeaveLevel(const SPATH_DEVICE_SET& avoided, const SPATH_PORT_SET& refused)
{
    SPATH_LEVEL_TRACE& trace = *traces_.back();
    traces_.pop_back();
    // The level's own device is on the path below it whenever it is walked.
    trace.onPath.erase(trace.device);
    KeepOnly(trace.avoided, avoided);
    KeepOnly(trace.refused, refused);
    SPATH_LEVEL_TRACE* caller = CurrentTrace();
    if (!caller)
        return;
    Merge(caller->onPath, trace.onPath);
    Merge(caller->avoided, trace.avoided);
    Merge(caller->refused, trace.refused);
    Merge(caller->scratch, trace.scratch);
    // Either flag, once set anywhere below, stays set all the way up.
    caller->clearedExtras = caller->clearedExtras || trace.clearedExtras;
    caller->unrecordable = caller->unrecordable || trace.unrecordable;
}

void CSPathWalkBounds::EnterDriver()
{
    // serials_ is never reset, so every target and name-set number is distinct for the life of the
    // bounds. The name set stays 0 until NewNameSet is called.
    drivers_.push_back({++serials_, 0});
}

void CSPathWalkBounds::LeaveDriver()
{
    drivers_.pop_back();
}

void CSPathWalkBounds::NewNameSet()
{
    // With no driver active, the new name set is not recorded, and keys keep 0.
    if (!drivers_.empty())
        drivers_.back().nameSet = ++serials_;
}

SPATH_LEVEL_KEY CSPathWalkBounds::MakeKey(const SPATH_NODE& node, CSPathDevice* device,
                                         const SPATH_WALK_STATE& state) const
{
    SPATH_LEVEL_KEY key;
    if (!drivers_.empty()) {
        key.target = drivers_.back().target;
        key.nameSet = drivers_.back().nameSet;
    }
    key.device = device;
    // device must be non-null. Only the hub device's keys carry the output channel; other devices
    // keep -1.
    if (device == device->visitor->ipVideoDevice.get())
        key.hubChannel = node.channel;
    if (const std::shared_ptr<dynamic_outport_link>& link = node.GetLink()) {
        // What the level's candidate collection and candidate checks read of the output.
        key.linked = true;
        // An output in use, not carrying IPVIDEO and with no input counts offers only its current
        // input. Any other output keys by its list of available inputs.
        key.inUse = !Carries(link->support, ST_IPVIDEO) && link->useCount > 0 && link->inputCounts.empty();
        if (key.inUse)
            key.current = link->currentInput;
        else
            key.listed = &link->availableInputs;
        key.wide = link->wide;
        key.epOutput = device->type == RT_PROCESSOR && Carries(link->support, ST_EP);
        // A node's source type of 0 falls back to the device's type.
        const int sourceType = node.sourceType != 0 ? node.sourceType : device->type;
        key.processorIpVideo = sourceType == RT_PROCESSOR && link->SmallestSignalType() == ST_IPVIDEO;
    }
    key.callerWide = state.callerWide;
    key.mayRetry = state.mayRetry;
    key.nameSetFlag = state.nameSetFlag;
    // A null subWalk pointer counts as false.
    key.subWalk = state.subWalk && *state.subWalk;
    if (state.pairChoice)
        key.pairChoice = *state.pairChoice;
    return key;
}

const SPATH_LEVEL_FAILURE* CSPathWalkBounds::Recall(const SPATH_LEVEL_KEY& key, const SPATH_WALK_STATE& state)
{
    const auto found = failures_.find(key);
    if (found == failures_.end())
        return nullptr;
    const SPATH_LEVEL_FAILURE& failure = found->second;
    // A failure is stale if the epoch has moved on, or if any device or port it depended on is no
    // longer excluded in the current state.
    const bool holds = failure.epoch == epoch_ && Includes(state.visited, failure.trace.onPath) &&
                       Includes(state.avoided, failure.trace.avoided) &&
                       Includes(state.refused, failure.trace.refused) && Includes(state.scratch, failure.trace.scratch);
    if (!holds)
        return nullptr;
    // The caller inherits the failure's dependencies and clearedExtras, but not unrecordable.
    if (SPATH_LEVEL_TRACE* caller = CurrentTrace()) {
        Merge(caller->onPath, failure.trace.onPath);
        Merge(caller->avoided, failure.trace.avoided);
        Merge(caller->refused, failure.trace.refused);
        Merge(caller->scratch, failure.trace.scratch);
        caller->clearedExtras = caller->clearedExtras || failure.trace.clearedExtras;
    }
    return &failure;
}

void CSPathWalkBounds::Remember(SPATH_LEVEL_KEY key, RESULT_STATUS result, SPATH_LEVEL_TRACE trace)
{
    // Failures that depended on the limits, or that came after exhaustion, are not stored.
    if (trace.unrecordable || exhausted_)
        return;
    // Overwrites any earlier failure under the same key and stamps it with the current epoch.
    failures_[std::move(key)] = {result, epoch_, std::move(trace)};
}

void CSPathWalkBounds::OnPath(CSPathDevice* device)
{
    // Outside any level there is no trace, and the event is dropped.
    if (SPATH_LEVEL_TRACE* trace = CurrentTrace())
        trace->onPath.insert(device);
}

void CSPathWalkBounds::OnAvoided(CSPathDevice* device)
{
    if (SPATH_LEVEL_TRACE* trace = CurrentTrace())
        trace->avoided.insert(device);
}

void CSPathWalkBounds::OnRefused(CSPathDevice* device, int channel)
{
    if (SPATH_LEVEL_TRACE* trace = CurrentTrace())
        trace->refused.insert({device, channel});
}

void CSPathWalkBounds::OnScratch(CSPathDevice* device)
{
    if (SPATH_LEVEL_TRACE* trace = CurrentTrace())
        trace->scratch.insert(device);
}
