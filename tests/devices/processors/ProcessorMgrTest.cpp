/*
 * Tests the binding and dispatch of CProcessorMgr. Unknown driver names stay unbound, whether
 * offline or not. Binding hands the parameters to slot 6, and each record operation passes its
 * arguments to its slot and takes the driver's note and status into the caller's record. Offline
 * debug short-circuits everything to success without calling the driver. The remaining tests cover
 * removal through slot 7, CloseAllWindows, operations with nothing to send, and window ids spread
 * over the bound processors.
 */
#include "devices/processors/ProcessorDriverFixture.h"
#include "devices/processors/ProcessorOperations.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

} // namespace

TEST_F(ProcessorDriverTest, AProcessorWithoutBindingIsNotFoundAlsoOffline)
{
    // A local manager over a folder with no processor.xml written, so no driver name is known.
    CProcessorMgr processors(folder.Folder());
    for (const bool offline : {false, true}) {
        SetOffline(offline);
        // Offline debug does not bind an unknown name either; compare the known "TestProc" further
        // down.
        EXPECT_EQ(processors.AddProcessor("Unknown", "P1", "x"), kNotFound);
        ExpectEveryOperationAnswersUntouched(processors, kNotFound);
        // An unbound id answers a channel count of 1, has no ShowAllWin, and sending window ids to
        // it leaves the caller's record alone.
        EXPECT_EQ(processors.GetChannelCounts("P1", 3), 1);
        EXPECT_FALSE(processors.ShowAllWin("P1"));
        DEVICE_CMD_RESULT record = CallerRecord();
        EXPECT_EQ(processors.SendWindowIds({{"P1", {5}}}, record), kDone);
        EXPECT_EQ(record.status, CallerRecord().status);
    }
}

TEST_F(ProcessorDriverTest, AddingAProcessorBindsItAndHandsItsParametersToTheDriver)
{
    CProcessorMgr& processors = BindTestDriver();
    // Slot 6 received the processor id and its parameter text.
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(6)), ElementsAre(ElementsAre("P1", "params")));

    Host().answers.status = kDriverStatus;
    // "P2" answers 0 rather than the 1 of an unbound id, so the binding holds even though the
    // driver answered kDriverStatus.
    EXPECT_EQ(processors.AddProcessor("TestProc", "P2", "other"), kDriverStatus);
    EXPECT_EQ(processors.GetChannelCounts("P2", 1), 0);
}

TEST_F(ProcessorDriverTest, EachOperationHandsItsSlotTheArgumentsAndTheCallersRecord)
{
    CProcessorMgr& processors = BindTestDriver();
    for (const PROCESSOR_OPERATION& operation : RecordOperations()) {
        // Resetting per operation makes Calls() hold exactly that operation's call.
        Host().Reset();
        Host().answers.status = kDriverStatus;
        Host().answers.resultNote = "written by the driver";
        DEVICE_CMD_RESULT record = CallerRecord();

        const RESULT_STATUS answer = operation.call(processors, record);

        // Rows marked false in the table (WinImageSetTop, SetSignalParams, SetAudioParams) return
        // kDone even though the record takes the driver's status.
        EXPECT_EQ(answer, operation.passesStatus ? kDriverStatus : kDone) << operation.name;
        const std::vector<DRIVER_CALL> calls = Host().Calls();
        ASSERT_EQ(calls.size(), 1u) << operation.name;
        EXPECT_EQ(calls.front().slot, operation.slot) << operation.name;
        EXPECT_EQ(calls.front().args, operation.args) << operation.name;
        EXPECT_EQ(record.note, "written by the driver") << operation.name;
        EXPECT_EQ(record.status, kDriverStatus) << operation.name;
    }
}

TEST_F(ProcessorDriverTest, OfflineDebugReportsSuccessInTheRecordWithoutCallingTheDriver)
{
    CProcessorMgr& processors = BindTestDriver();
    // Clears the binding call so the final emptiness check covers only the offline part.
    Host().Reset();
    SetOffline(true);

    for (const auto* operations : {&RecordOperations(), &OtherOperations()}) {
        for (const PROCESSOR_OPERATION& operation : *operations) {
            DEVICE_CMD_RESULT record = CallerRecord();
            EXPECT_EQ(operation.call(processors, record), kDone) << operation.name;
            EXPECT_EQ(record.status, kDone) << operation.name;
            EXPECT_EQ(record.note, "the caller's") << operation.name;
        }
    }
    // The offline answers are 2 channels and a ShowAllWin of true.
    EXPECT_EQ(processors.GetChannelCounts("P1", 3), 2);
    EXPECT_TRUE(processors.ShowAllWin("P1"));
    EXPECT_EQ(processors.BeginBatch(), kDone);
    EXPECT_EQ(processors.EndBatch(true, 0), kDone);
    DEVICE_CMD_RESULT record = CallerRecord();
    EXPECT_EQ(processors.SendWindowIds({{"P1", {5}}}, record), kDone);
    EXPECT_EQ(record.status, kDone);
    // A known driver binds without being asked; removing unbinds without asking it either.
    EXPECT_EQ(processors.AddProcessor("TestProc", "P2", "x"), kDone);
    processors.RemoveProcessor("P2");
    EXPECT_THAT(Host().Calls(), IsEmpty());

    SetOffline(false);
    // Once offline is off again, "P2" answers the 1 of an unbound id, because the offline removal
    // did unbind it.
    EXPECT_EQ(processors.GetChannelCounts("P2", 3), 1);
}

TEST_F(ProcessorDriverTest, AfterRemovingTheProcessorItsOperationsAreNotFound)
{
    CProcessorMgr& processors = BindTestDriver();
    processors.RemoveProcessor("P1");
    // The second removal finds nothing to unbind, so slot 7 is called once.
    processors.RemoveProcessor("P1");

    EXPECT_THAT(ArgumentsOf(Host().CallsOf(7)), ElementsAre(ElementsAre("P1")));
    ExpectEveryOperationAnswersUntouched(processors, kNotFound);
    EXPECT_EQ(processors.GetChannelCounts("P1", 3), 1);
}


TEST_F(ProcessorDriverTest, CloseAllWindowsCopiesTheDriversStatusIntoTheRecord)
{
    CProcessorMgr& processors = BindTestDriver();
    Host().answers.status = kDriverStatus;
    DEVICE_CMD_RESULT record = CallerRecord();

    EXPECT_EQ(processors.CloseAllWindows("P1", record), kDriverStatus);

    EXPECT_EQ(record.status, kDriverStatus);
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(17)), ElementsAre(ElementsAre("P1")));
}


TEST_F(ProcessorDriverTest, OperationsWithNothingToSendSucceedWithoutACall)
{
    CProcessorMgr& processors = BindTestDriver();
    Host().Reset();
    DEVICE_CMD_RESULT record;

    // None of these calls reaches the driver. SetSignalParams with only "AudioChannels" sends
    // nothing, although "signal" was sent in the operation table, and an empty window list sends
    // nothing as well.
    EXPECT_EQ(processors.ReleaseChannel("P1", 4, {1}, record), kDone);
    EXPECT_EQ(processors.SetWindowParams("P1", {}, {{"a", "b"}}, record), kDone);
    EXPECT_EQ(processors.SetSignalParams("P1", {{"AudioChannels", "2"}}, record), kDone);
    EXPECT_THAT(Host().Calls(), IsEmpty());
}

TEST_F(ProcessorDriverTest, WindowIdsGoToTheBoundProcessorsOneByOne)
{
    CProcessorMgr& processors = BindTestDriver();
    DEVICE_CMD_RESULT record;

    // "P2" is not bound, so its id is skipped. P1's ids go out one call each in ascending order,
    // whatever the order given.
    EXPECT_EQ(processors.SendWindowIds({{"P1", {6, 5}}, {"P2", {1}}}, record), kDone);

    EXPECT_THAT(ArgumentsOf(Host().CallsOf(28)), ElementsAre(ElementsAre("P1", "5", "3"), ElementsAre("P1", "6", "3")));
}
