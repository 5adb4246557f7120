/*
 * Runs CWallWndMgr's list operations from one table of cases. Each case fills a fresh list, runs
 * one operation and turns its result into text compared with the expected string. The hooks are
 * created switched off and turned on by SetNormal(true) only after filling, so the push counts in
 * the results cover just the operation. The fill helpers build windows with clients, sizes, signal
 * roads, hops, missing keys, desktop modes and output channels, which the search and collect
 * operations select by. One case also checks the free function HasRoadToEndpoint.
 */
#include "wall/walls/WallWndMgr.h"

#include "spath/graph/SignalTypes.h"
#include "wall/support/CapturingBridgeHooks.h"
#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// One table entry: fill builds the list and expected is the text run must return.
struct LIST_CASE {
    const char* name;
    std::function<void(CWallWndMgr&)> fill;
    // Runs the operation and describes what it gave; the hooks count the pushes of the run only.
    std::function<std::string(CWallWndMgr&, CapturingBridgeHooks&)> run;
    std::string expected;
};

void PrintTo(const LIST_CASE& listCase, std::ostream* out)
{
    *out << listCase.name;
}

// Windows 1 to 4: 1 and 4 of client X, 2 and 3 of client Y.
void FourWindowsOfTwoClients(CWallWndMgr& list)
{
    for (const auto& [id, client] : {std::pair{1, "X"}, {2, "Y"}, {3, "Y"}, {4, "X"}})
        list.AddWindow(MakeWindow(id, client));
}

// Window 1 has no size, window 2 does; both end on DEV.
void SizelessAndSizedWindowOnDevice(CWallWndMgr& list)
{
    for (int id : {1, 2}) {
        WINDOW_PTR window = MakeWindow(id);
        window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "DEV"));
        // Zero width and height make window 1 count as having no size.
        if (id == 1)
            window->wndrect = {10, 10, 0, 0};
        list.AddWindow(std::move(window));
    }
}

// Window 1 passes DEV with its output carrying IP video, window 2 ends on DEV.
void HopAndDestinationOnDevice(CWallWndMgr& list)
{
    WINDOW_PTR hop = MakeWindow(1);
    // DEV appears only as a hop whose output carries ST_IPVIDEO; the road ends on OTHER.
    hop->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "OTHER", 0, {MakeHop("DEV", ST_IPVIDEO)}));
    WINDOW_PTR end = MakeWindow(2);
    end->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "DEV"));
    list.AddWindow(std::move(hop));
    list.AddWindow(std::move(end));
}

// Window 1 misses only K, window 2 misses K and L, window 3 misses nothing.
void WindowsMissingKeys(CWallWndMgr& list)
{
    const std::set<std::string> keys[] = {{"K"}, {"K", "L"}, {}};
    for (int id : {1, 2, 3}) {
        WINDOW_PTR window = MakeWindow(id);
        // names holds the keys a window still misses, one set per window id.
        window->names = keys[id - 1];
        list.AddWindow(std::move(window));
    }
}

// Joins ids with commas in the set's ascending order; an empty set gives "".
std::string IdsOf(const std::set<int>& ids)
{
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

std::string Found(const INNER_ZOLT_WINDOW* window)
{
    return window ? std::to_string(window->id) : "none";
}

// A filter with no types behaves differently from no filter, as the two hop cases show.
const std::set<int> kIpVideo{ST_IPVIDEO};
const std::set<int> kNoTypes;

const LIST_CASE kListCases[] = {
    {"OrderByClientPutsOtherClientsFirstLastOneFirst", FourWindowsOfTwoClients,
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         WINDOW_REF_LIST ordered;
         list.OrderWindowsByClient("X", ordered);
         return IdsOf(ordered);
     },
     "3,2,1,4"},
    {"OrderByClientLeavesOutTheExcludedIds", FourWindowsOfTwoClients,
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         WINDOW_REF_LIST ordered;
         const std::set<int> excluded{2, 4};
         list.OrderWindowsByClient("X", ordered, &excluded);
         return IdsOf(ordered);
     },
     "3,1"},
    {"FindByIdsGivesTheExistingOnesInListOrder", FourWindowsOfTwoClients,
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         WINDOW_REF_LIST found;
         list.FindWindowsByIds({4, 9, 2}, found);
         return IdsOf(found);
     },
     "2,4"},
    {"FindByIdsStopsOnceEveryIdWasFound",
     [](CWallWndMgr& list) {
         for (int id : {2, 3, 2})
             list.AddWindow(MakeWindow(id));
     },
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         WINDOW_REF_LIST found;
         list.FindWindowsByIds({2, 3}, found);
         return IdsOf(found);
     },
     "2,3"},
    {"TakeByUnknownIdAnswersNullAndStillPushes", FourWindowsOfTwoClients,
     [](CWallWndMgr& list, CapturingBridgeHooks& hooks) {
         const WINDOW_PTR taken = list.TakeWindowById(7);
         return Found(taken.get()) + " pushed " + std::to_string(hooks.SendCount()) + " left " + IdsOf(list.Windows());
     },
     "none pushed 1 left 1,2,3,4"},
    {"TakeByHandleTakesTheFirstWindowOfThatHandle",
     [](CWallWndMgr& list) {
         // Windows 2 and 3 share handle 10001; only the first of them is taken.
         for (int id : {1, 2, 3}) {
             WINDOW_PTR window = MakeWindow(id);
             window->devhandle = id == 1 ? 10000 : 10001;
             list.AddWindow(std::move(window));
         }
     },
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         const WINDOW_PTR taken = list.TakeWindowByHandle(10001);
         return Found(taken.get()) + " left " + IdsOf(list.Windows());
     },
     "2 left 1,3"},
    {"FindByDeviceSkipsAWindowWithoutSize", SizelessAndSizedWindowOnDevice,
     [](CWallWndMgr& list, CapturingBridgeHooks&) { return Found(list.FindWindowByDevice("DEV")); }, "2"},
    {"FindUsingDeviceTakesAWindowWithoutSize", SizelessAndSizedWindowOnDevice,
     [](CWallWndMgr& list, CapturingBridgeHooks&) { return Found(list.FindWindowUsingDevice("DEV")); }, "1"},
    {"FindByDeviceWithTheFilterSkipsAHopLeavingAsIpVideo", HopAndDestinationOnDevice,
     [](CWallWndMgr& list, CapturingBridgeHooks&) { return Found(list.FindWindowByDevice("DEV", &kIpVideo)); }, "2"},
    {"FindByDeviceWithAnEmptyFilterCountsEveryHop", HopAndDestinationOnDevice,
     [](CWallWndMgr& list, CapturingBridgeHooks&) { return Found(list.FindWindowByDevice("DEV", &kNoTypes)); }, "1"},
    {"FindByDeviceFindsASourceAndNothingForAnUnusedDevice", HopAndDestinationOnDevice,
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         return Found(list.FindWindowByDevice("KOLM_SIGNAL.s1")) + " " + Found(list.FindWindowByDevice("NONE"));
     },
     "1 none"},
    {"NoLongerMissingTakesOnlyWindowsLeftWithoutKeys", WindowsMissingKeys,
     [](CWallWndMgr& list, CapturingBridgeHooks& hooks) {
         OWNED_WINDOW_LIST taken;
         list.TakeWindowsNoLongerMissing("K", taken);
         const INNER_ZOLT_WINDOW& twoKeys = *list.Windows().front();
         return "taken " + IdsOf(taken) + " left " + IdsOf(list.Windows()) + " keys of 2: " + *twoKeys.names.begin() +
                " pushed " + std::to_string(hooks.SendCount());
     },
     "taken 1 left 2,3 keys of 2: L pushed 0"},
    {"OverlapNeedsMoreThanTouchingEdgesAndTheSameDesktopMode",
     [](CWallWndMgr& list) {
         // 1 touches the rectangle's left edge, 2 and 3 reach one pixel into it, 3 on another desktop.
         for (const auto& [id, left, mode] : {std::tuple{1, 100, 0u}, {2, 101, 0u}, {3, 101, 1u}}) {
             WINDOW_PTR window = MakeWindow(id);
             window->wndrect = {left, 0, 100, 100};
             window->WallDesktopmode = mode;
             list.AddWindow(std::move(window));
         }
     },
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         std::set<int> ids;
         list.CollectIdsOverlapping({{200, 0, 100, 100}}, 0, ids);
         return IdsOf(ids);
     },
     "2"},
    {"ModeCloseTakesAudioAndVideoWindowsByTheirSwitches",
     [](CWallWndMgr& list) {
         // 1 ends on an AUDIO channel, 2 on a video channel, 3 has no road.
         for (int id : {1, 2, 3}) {
             WINDOW_PTR window = MakeWindow(id);
             if (id != 3) {
                 window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "AUDIO_MATRIX"));
                 window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "DEV"));
                 window->spathroad.back().dest.channeloutput = id == 1 ? ST_AUDIO : 7;
             }
             list.AddWindow(std::move(window));
         }
     },
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         std::string text;
         // Each pair is audio switches, then video switches. -1 takes every window of that kind:
         // audio picks window 1 and video picks window 2. Switches 4, 0 and 5 take neither, and
         // window 3 has no road, so it is never taken.
         for (const auto& [audio, video] : {std::pair{std::set<int>{-1, 4}, std::set<int>{}},
                                           {std::set<int>{4}, std::set<int>{-1}},
                                           {std::set<int>{0}, std::set<int>{5}},
                                           {std::set<int>{-1}, std::set<int>{-1}}}) {
             std::set<int> ids;
             list.CollectIdsForModeClose(audio, video, ids);
             text += "[" + IdsOf(ids) + "]";
         }
         return text;
     },
     "[1][2][][1,2]"},
    {"RoadToEndpointMatchesTheDeviceOnItsChannelOrAny",
     [](CWallWndMgr& list) {
         WINDOW_PTR window = MakeWindow(1);
         window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "DEV", 3));
         list.AddWindow(std::move(window));
     },
     [](CWallWndMgr& list, CapturingBridgeHooks&) {
         std::string text;
         // The road ends on DEV channel 3, so -1 and 3 match and 4 does not. The source oid is no
         // endpoint and does not match.
         for (const auto& [oid, channel] : {std::pair{"DEV", -1}, {"DEV", 3}, {"DEV", 4}, {"KOLM_SIGNAL.s1", -1}}) {
             SPATH_ENDPOINT endpoint;
             endpoint.oid = oid;
             endpoint.channel = channel;
             text += HasRoadToEndpoint(*list.Windows().front(), endpoint) ? '1' : '0';
         }
         return text;
     },
     "1100"},
};

class WallWndMgrListTest : public ::testing::TestWithParam<LIST_CASE> {};

TEST_P(WallWndMgrListTest, Operation)
{
    // Switched off so pushes made while filling are not counted.
    CapturingBridgeHooks hooks(false);
    CWallWndMgr list;
    GetParam().fill(list);
    hooks.SetNormal(true);
    EXPECT_EQ(GetParam().run(list, hooks), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WallWndMgrListTest, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
