/*
 * Drives one device controller manager from four threads at once and then checks that it still
 * works. Two threads switch and release the same plans over and over. A third modifies a matrix
 * record and replaces the scripts. A fourth removes and re-adds the second matrix, and adds and
 * removes a processor. After all threads join, a last switch on both matrices must return the
 * script's delay and log a successful switch.
 */
#include "devices/controllers/DeviceControllerMgr.h"
#include "devices/FakeControllerHost.h"
#include "devices/LoopbackUdpPeer.h"
#include "devices/processors/ProcessorMgr.h"
#include "devices/TestMatrixScripts.h"
#include "model/vocabulary/ResourceTypes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Rounds for the two switching threads and for the thread that modifies the record and replaces
// the scripts.
constexpr int kRounds = 50;
// Each matrix added starts a script worker, a process of its own.
constexpr int kDeviceRounds = 5;

// Switches and releases run on their own threads while the resources and the scripts change on others.
TEST(DeviceControllerThreads, SwitchesRunWhileDevicesAndScriptsChange)
{
    TempDir folder;
    CProcessorMgr processors(folder.Folder());
    FakeControllerHost host;
    const std::string script
        = ScriptProducing("'A' + inputs[0]", "const string sp = '^-^'; const uint nSwitchDelay = 5;");
    host.scripts["M"] = script;
    FakeObserverRegistry registry;
    CDeviceControllerMgr devices({[&]() -> IResourceObserverRegistry& { return registry; },
                                  [&]() -> CProcessorMgr& { return processors; }, host.Lookup()});
    devices.Init();
    LoopbackUdpPeer first, second;
    // The kept matrix stays registered the whole time, while the changing one is deleted and
    // re-added; each talks to its own loopback UDP peer.
    const ZOLT_RESOURCE_PTR kept = DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "M", first.Url());
    const ZOLT_RESOURCE_PTR changing = DeviceRecord(RT_MATRIX, "KOLM_MATRIX.2", "M", second.Url());
    // The processor record gets no URL and is only briefly registered in the device thread, so
    // most switches name a device that is absent.
    const ZOLT_RESOURCE_PTR processor = DeviceRecord(RT_PROCESSOR, "KOLM_PROCESSOR.1", "Velmora Bex5800");
    registry.Tell("add", kept);
    registry.Tell("add", changing);

    std::vector<std::thread> threads;
    for (int user = 0; user < 2; ++user) {
        threads.emplace_back([&] {
            const DEVICE_SWITCH_PLANS plans{
                {"KOLM_MATRIX.1", {{1, {2}}}}, {"KOLM_MATRIX.2", {{3, {4}}}}, {"KOLM_PROCESSOR.1", {{1, {2}}}}};
            for (int round = 0; round < kRounds; ++round) {
                int32_t delay = 0;
                // Results and delays are not checked inside the threads; only the state left after
                // the join is asserted.
                devices.Switch(plans, 0, &delay);
                devices.Release(plans, 0);
            }
        });
    }
    threads.emplace_back([&] {
        for (int round = 0; round < kRounds; ++round) {
            registry.Tell("modify", kept);
            devices.UpdateScripts({{"m", script}});
        }
    });
    threads.emplace_back([&] {
        for (int round = 0; round < kDeviceRounds; ++round) {
            // Each round ends with the changing matrix added and the processor deleted, so the
            // final switch finds both matrices.
            registry.Tell("delete", changing);
            registry.Tell("add", changing);
            registry.Tell("add", processor);
            registry.Tell("delete", processor);
        }
    });
    for (std::thread& thread : threads)
        thread.join();

    int32_t delay = 0;
    // The final plans leave out the processor, which the device thread leaves deleted.
    devices.Switch({{"KOLM_MATRIX.1", {{1, {2}}}}, {"KOLM_MATRIX.2", {{3, {4}}}}}, 0, &delay);
    // 5 is the nSwitchDelay the script declares.
    EXPECT_EQ(delay, 5);
    // The script outputs 'A' + inputs[0], so KOLM_MATRIX.2's plan with 3 gives "A3".
    EXPECT_NE(host.Logged().find("\nswitch(ok): A3"), std::string::npos);
}

} // namespace
