/*
 * Tests how driver modules are loaded, unloaded and refused. Unloading calls slot 1 once and
 * closes the module but keeps the binding, whose operations then fail. Offline debug keeps the
 * module loaded until the manager itself is destroyed. Batches go through slots 2 and 3. A null
 * slot disables only its own operation. Each UnservedModuleTest case leaves a listed file
 * unusable, and the manager must keep an entry without a module.
 */
#include "devices/processors/ProcessorDriverFixture.h"
#include "devices/processors/ProcessorOperations.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

} // namespace

TEST_F(ProcessorDriverTest, UnloadingCallsSlotOneOnceAndClosesTheModule)
{
    CProcessorMgr& processors = BindTestDriver();
    ASSERT_TRUE(IsLoaded("test.so"));

    processors.UnloadProcessorDrivers();
    // A second unload finds nothing loaded and calls slot 1 no more.
    processors.UnloadProcessorDrivers();

    EXPECT_EQ(Host().CallsOf(1).size(), 1u);
    EXPECT_FALSE(IsLoaded("test.so"));
    // The binding stays, to an entry without module.
    ExpectEveryOperationAnswersUntouched(processors, kNotFound);
    // Without a module, batches fail with status 1. The count is 0 rather than the 1 of an unbound
    // id, because the binding remains.
    EXPECT_EQ(processors.BeginBatch(), RESULT_STATUS(MODULE_SERVER, 1));
    EXPECT_EQ(processors.GetChannelCounts("P1", 3), 0);
    EXPECT_FALSE(processors.ShowAllWin("P1"));
    // Destroying the manager after an unload does not call slot 1 again.
    manager.reset();
    EXPECT_EQ(Host().CallsOf(1).size(), 1u);
}

TEST_F(ProcessorDriverTest, AModuleThatOfflineDebugKeptLoadedIsUnloadedWithTheManager)
{
    CProcessorMgr& processors = BindTestDriver();
    // With offline on, the explicit unload skips slot 1 and keeps the module. Destroying the
    // manager unloads it even though offline is still on at that point.
    SetOffline(true);
    processors.UnloadProcessorDrivers();
    EXPECT_TRUE(Host().CallsOf(1).empty());
    EXPECT_TRUE(IsLoaded("test.so"));

    manager.reset();
    EXPECT_EQ(Host().CallsOf(1).size(), 1u);
    EXPECT_FALSE(IsLoaded("test.so"));
}


TEST_F(ProcessorDriverTest, ABatchFailsWhenADriverAnswersNonZero)
{
    CProcessorMgr& processors = BindTestDriver();
    EXPECT_EQ(processors.BeginBatch(), kDone);
    // EndBatch(true, 7) reaches slot 3 as "7", "true", with the two arguments in reverse order.
    EXPECT_EQ(processors.EndBatch(true, 7), kDone);
    Host().answers.batchAnswer = 5;
    // Any non-zero driver answer turns both batch calls into status 1; the value 5 does not appear
    // in the result.
    EXPECT_EQ(processors.BeginBatch(), RESULT_STATUS(MODULE_SERVER, 1));
    EXPECT_EQ(processors.EndBatch(false, 0), RESULT_STATUS(MODULE_SERVER, 1));

    EXPECT_EQ(Host().CallsOf(2).size(), 2u);
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(3)), ElementsAre(ElementsAre("7", "true"), ElementsAre("0", "false")));
}

TEST_F(ProcessorDriverTest, ANullSlotCountsAsADriverWithoutModuleForItsOperation)
{
    // The null slots are set before binding, so the module is loaded with slots 2, 9 and 13 empty.
    // Slot 14 still serves OpenWindowAlt.
    Host().answers.nullSlots = {2, 9, 13};
    CProcessorMgr& processors = BindTestDriver();
    DEVICE_CMD_RESULT record = CallerRecord();

    EXPECT_EQ(processors.OpenWindow("P1", {0, 0, 8, 8}, 1, 10001, 2, {}, record), kNotFound);
    EXPECT_EQ(record.status, CallerRecord().status);
    EXPECT_EQ(processors.BeginBatch(), RESULT_STATUS(MODULE_SERVER, 1));
    EXPECT_FALSE(processors.ShowAllWin("P1"));
    EXPECT_EQ(processors.OpenWindowAlt("P1", {0, 0, 8, 8}, 1, 10001, 2, {}, record), kDone);
    EXPECT_EQ(Host().CallsOf(14).size(), 1u);
}


namespace {

struct UNSERVED_CASE {
    const char* name;
    // Runs before the manager is built; it shapes the folder's driver.so and the host's answers.
    void (*prepare)(const TempDir& folder, PROCESSOR_TEST_DRIVER_ANSWERS& answers);
};

void PrintTo(const UNSERVED_CASE& c, std::ostream* out)
{
    *out << c.name;
}

class UnservedModuleTest : public ProcessorDriverTest, public testing::WithParamInterface<UNSERVED_CASE> {};

} // namespace

TEST_P(UnservedModuleTest, TheEntryStaysWithoutModuleAndServesNoDriver)
{
    // Runs before List and the manager, so the manager loads whatever this case left in the
    // folder.
    GetParam().prepare(folder, Host().answers);
    List({"driver.so"});
    CProcessorMgr processors(folder.Folder());

    // The listed file still makes one entry, even though it could not be served.
    ASSERT_EQ(processors.Entries().size(), 1u);
    EXPECT_FALSE(processors.Entries().front()->module.IsOpen());
    EXPECT_FALSE(IsLoaded("driver.so"));
    EXPECT_EQ(processors.AddProcessor("TestProc", "P1", "params"), kNotFound);
    EXPECT_EQ(processors.BeginBatch(), RESULT_STATUS(MODULE_SERVER, 1));
    // No case records any driver call, not even the ones where the module itself opened.
    EXPECT_THAT(Host().Calls(), IsEmpty());
}

// MissingFile writes nothing, NotAModule writes plain text, NoEntryPoint copies
// NOT_A_PROCESSOR_DRIVER, DriverDeclines sets fillAnswer to false, and NoDriverName empties the
// driver name.
INSTANTIATE_TEST_SUITE_P(Cases, UnservedModuleTest,
    testing::Values(UNSERVED_CASE{"MissingFile", [](const TempDir&, PROCESSOR_TEST_DRIVER_ANSWERS&) {}},
        UNSERVED_CASE{"NotAModule",
            [](const TempDir& folder, PROCESSOR_TEST_DRIVER_ANSWERS&) {
                WriteFileBytes(folder.File("driver.so"), "MZ this is no module");
            }},
        UNSERVED_CASE{"NoEntryPoint",
            [](const TempDir& folder, PROCESSOR_TEST_DRIVER_ANSWERS&) {
                std::filesystem::copy_file(NOT_A_PROCESSOR_DRIVER, folder.File("driver.so"));
            }},
        UNSERVED_CASE{"DriverDeclines",
            [](const TempDir& folder, PROCESSOR_TEST_DRIVER_ANSWERS& answers) {
                std::filesystem::copy_file(PROCESSOR_TEST_DRIVER, folder.File("driver.so"));
                answers.fillAnswer = false;
            }},
        UNSERVED_CASE{"NoDriverName",
            [](const TempDir& folder, PROCESSOR_TEST_DRIVER_ANSWERS& answers) {
                std::filesystem::copy_file(PROCESSOR_TEST_DRIVER, folder.File("driver.so"));
                answers.driverName.clear();
            }}),
    [](const testing::TestParamInfo<UNSERVED_CASE>& info) { return std::string(info.param.name); });
