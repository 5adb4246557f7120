/*
 * Stress tests that drive processor-manager calls and event handlers from several threads at once,
 * then count what reached the test driver or the journal. The first test has one thread add and
 * remove "P2" while three other threads call into the manager. The second has three threads
 * deliver events through the handler registered at 0x2001 while the main thread swaps the
 * installed walls between none and the recording walls. Each test joins every thread before it
 * checks anything, so the counts cover finished work only.
 */
#include "devices/processors/ProcessorDriverFixture.h"
#include "devices/processors/ProcessorEventFixture.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

class ProcessorMgrThreads : public ProcessorDriverTest {};
class ProcessorEventThreads : public ProcessorEventTest {};

constexpr int kProcessorRounds = 100;

} // namespace

TEST_F(ProcessorMgrThreads, ProcessorsComeAndGoWhileOtherThreadsUseThem)
{
    // The manager is shared by reference with every lambda below, so it has to outlive the
    // threads; the joins before the checks make sure of that.
    CProcessorMgr& processors = BindTestDriver();
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int round = 0; round < kProcessorRounds; ++round) {
            processors.AddProcessor("TestProc", "P2", "x");
            processors.RemoveProcessor("P2");
        }
    });
    for (int user = 0; user < 3; ++user) {
        threads.emplace_back([&] {
            for (int round = 0; round < kProcessorRounds; ++round) {
                DEVICE_CMD_RESULT record;
                // P2 may or may not exist at this moment, because the first thread adds and
                // removes it concurrently.
                processors.OpenWindow("P2", {0, 0, 4, 4}, 1, 10001, 2, {}, record);
                processors.GetChannelCounts("P1", 1);
                processors.BeginBatch();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // The expected counts follow from the rounds: kind 6 is expected 100 + 1 = 101 times, kind 7
    // is expected 100 times, and kind 2 is expected 3 users × 100 rounds = 300 times.
    EXPECT_EQ(Host().CallsOf(6).size(), kProcessorRounds + 1u);
    EXPECT_EQ(Host().CallsOf(7).size(), size_t{kProcessorRounds});
    EXPECT_EQ(Host().CallsOf(2).size(), 3u * kProcessorRounds);
}

TEST_F(ProcessorEventThreads, RowsRunOnTheDriversThreadsWhileTheWallsAreInstalledAndRemoved)
{
    constexpr int kEvents = 20;
    std::vector<std::thread> drivers;
    for (int driver = 0; driver < 3; ++driver) {
        drivers.emplace_back([&] {
            CProEventMsg event = Event(CProEventMsg::kAnyKind);
            for (int round = 0; round < kEvents; ++round)
                handlers.at(0x2001)("P1", event);
        });
    }
    for (int round = 0; round < kEvents; ++round) {
        // Alternating 20 times between no walls and the recording walls makes installs and
        // removals overlap the drivers' event deliveries.
        InstallProcessorEventWalls(nullptr);
        InstallProcessorEventWalls(walls);
    }
    for (std::thread& driver : drivers)
        driver.join();

    const std::vector<std::string> lines = Journal();
    // Three drivers × 20 events give 60 report lines, however the swaps fall. A "free" lock state
    // would mean a wall handler ran while nobody held that wall's lock.
    EXPECT_EQ(std::ranges::count(lines, std::string("report event P1 D7")), 3 * kEvents);
    EXPECT_EQ(std::ranges::count(lines, std::string("W1 OnDisplayDeviceOnline P1 free")), 0);
}
