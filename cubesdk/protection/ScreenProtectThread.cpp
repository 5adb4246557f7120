/*
 * Runs a wall's screen protection on a thread of its own. StartScreenProtect copies the wall's
 * current record and starts a thread with a fresh stop event. RunScreenProtect then announces,
 * waits out the notice period and runs the anti-ageing lists. The thread clears the running flag
 * at its end, which tells Start whether a joinable thread is still busy or can be joined and
 * replaced.
 */
#include "cubesdk/protection/ScreenProtectThread.h"

#include "cubesdk/protection/AntiAging.h"
#include "cubesdk/walls/CubeSdkEvents.h"
#include "cubesdk/walls/CubeWall.h"
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::string_view kAdvanceNotify = "AutoScreenProtect_AdvanceNotify";
constexpr std::string_view kEnd = "AutoScreenProtect_End";

// True when the stop came within the seconds.
bool StopWithin(CEvent& stop, int32_t seconds)
{
    // Negative seconds wait 0 ms. The 64-bit product keeps large values such as INT32_MAX seconds
    // from overflowing.
    return GetClock().WaitForEvent(stop, std::chrono::milliseconds(int64_t{std::max(seconds, 0)} * 1000));
}

void RunList(CCubeWall& wall, const std::string& target, const std::vector<CUBE_OPERATION_ITEM>& operations)
{
    DEVICE_CMD_RESULT_LIST results;
    wall.RunOperationList(target, operations, results);
}

void RunAntiAging(CCubeWall& wall, const AUTO_SCREEN_PROTECT& record, const std::vector<std::string>& lcdCubes,
    CEvent& stop)
{
    // Any protectMode other than 1 protects one cube after the other.
    const bool allAtOnce = record.protectMode == 1;
    uint32_t number = 1;
    for (const std::string& cubeId : lcdCubes) {
        // number counts every LCD cube 1-based in wall order, skipped ones included. E.g. cubes A,
        // B, C with cubeindex {2} run only B. An empty cubeindex runs every cube.
        if (!allAtOnce && !record.cubeindex.empty() && !record.cubeindex.contains(number++))
            continue;
        RunList(wall, allAtOnce ? std::string() : cubeId, AntiAgingOpenList(record));
        // A stop during the run time closes anti-ageing on all cubes and ends the run. When the
        // time passes without a stop, nothing is closed and the next cube starts.
        if (StopWithin(stop, record.runTime)) {
            RunList(wall, std::string(), AntiAgingCloseList(record));
            return;
        }
        if (allAtOnce)
            return;
    }
}

} // namespace

void RunScreenProtect(CCubeWall& wall, const AUTO_SCREEN_PROTECT& record, CEvent& stop)
{
    const std::vector<std::string> lcdCubes = LcdCubeIds(wall);
    if (lcdCubes.empty()) {
        // No LCD cubes: running is cleared so the next start can join this thread, and no events
        // are sent.
        wall.ScreenProtect().running = false;
        return;
    }
    SendCubeSdkEvent(kAdvanceNotify);
    if (!StopWithin(stop, record.advanceNofiyTime))
        RunAntiAging(wall, record, lcdCubes, stop);
    // Cleared first, so that a start which follows the announcement runs anew.
    wall.ScreenProtect().running = false;
    SendCubeSdkEvent(kEnd);
}

void StartScreenProtect(CCubeWall& wall)
{
    WALL_SCREEN_PROTECT& protect = wall.ScreenProtect();
    std::lock_guard lock(protect.lock);
    if (protect.thread.joinable()) {
        if (protect.running)
            return;
        protect.thread.join();
    }
    // A new event for each run, held by shared pointer in the thread, so it outlives the next
    // replacement of protect.stopEvent.
    protect.stopEvent = std::make_shared<CEvent>(false, false);
    protect.running = true;
    // Copied by value, so later changes to the shared record do not reach a run in progress;
    // without a record the defaults are used.
    const AUTO_SCREEN_PROTECT record = protect.record ? *protect.record : AUTO_SCREEN_PROTECT{};
    // The wall is captured by reference, so it must outlive the thread.
    protect.thread =
        CProgramThread([&wall, record, stop = protect.stopEvent] { RunScreenProtect(wall, record, *stop); });
}
