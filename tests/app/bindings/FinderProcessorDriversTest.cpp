/*
 * Sets a CFinderProcessorDrivers as the processor-driver seam and checks that it reaches the
 * driver installed for a processor's model, and falls back for a model no module serves. It then
 * reads back the calls the host recorded.
 */
#include "app/bindings/FinderProcessorDrivers.h"
#include "devices/processors/ProcessorDriverFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

TEST_F(ProcessorDriverTest, TheFinderReachesTheDriverOfAProcessorsModelThroughItsSeam)
{
    Install(PROCESSOR_TEST_DRIVER, "test.so");
    List({"test.so"});
    manager = std::make_unique<CProcessorMgr>(folder.Folder());
    // The lambda dereferences manager on each call, so the drivers use whichever manager the
    // fixture holds at that moment.
    CFinderProcessorDrivers drivers([this]() -> CProcessorMgr& { return *manager; });
    SetSPathProcessorDrivers(&drivers);
    Host().answers.channelCounts = "3";

    ISPathProcessorDrivers& seam = SPathProcessorDrivers();
    EXPECT_EQ(seam.AddProcessor("TestProc", "KOLM_PROCESSOR.1", "<area/>"), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(seam.GetChannelCounts("KOLM_PROCESSOR.1", 2), 3);
    seam.RemoveProcessor("KOLM_PROCESSOR.1");
    // A model that no module serves, as the seam's stand-in answers it.
    EXPECT_EQ(seam.AddProcessor("Velmora Bex7", "KOLM_PROCESSOR.2", ""), RESULT_STATUS(MODULE_SERVER, 0x1001));
    EXPECT_EQ(seam.GetChannelCounts("KOLM_PROCESSOR.2", 2), 1);
    // Cleared before the checks so that the global seam does not point at the local drivers once
    // they go out of scope.
    SetSPathProcessorDrivers(nullptr);

    // Each list has one element: the host saw the add, the channel query for channel 2 and the
    // removal, all for KOLM_PROCESSOR.1 and none for the unserved model.
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(6)), ElementsAre(ElementsAre("KOLM_PROCESSOR.1", "<area/>")));
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(24)),
        ElementsAre(ElementsAre("KOLM_PROCESSOR.1", "{CollectChannel=2}", "[(ChannelCounts,)]")));
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(7)), ElementsAre(ElementsAre("KOLM_PROCESSOR.1")));
}
