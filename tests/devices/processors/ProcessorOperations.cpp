/*
 * Shared tables of manager operations, each run against "P1". A record operation carries a name, a
 * call, the driver slot it should reach, the argument text that slot should get, and whether the
 * driver's status comes back as the result. Other operations carry only a name and a call.
 * CallerRecord returns a record that tests compare against to tell whether the manager wrote to
 * it. ExpectEveryOperationAnswersUntouched runs both tables and expects one result and an
 * unchanged record from each.
 */
#include "devices/processors/ProcessorOperations.h"

#include <gtest/gtest.h>

DEVICE_CMD_RESULT CallerRecord()
{
    DEVICE_CMD_RESULT record;
    record.note = "the caller's";
    // A note and status the test driver's answers do not use, so any write by the manager shows
    // up.
    record.status = RESULT_STATUS(MODULE_SERVER, 0x55);
    return record;
}

void ExpectEveryOperationAnswersUntouched(CProcessorMgr& processors, RESULT_STATUS expected)
{
    for (const auto* operations : {&RecordOperations(), &OtherOperations()}) {
        for (const PROCESSOR_OPERATION& operation : *operations) {
            DEVICE_CMD_RESULT record = CallerRecord();
            EXPECT_EQ(operation.call(processors, record), expected) << operation.name;
            // Compared with a fresh CallerRecord, since the record under test may have been
            // changed.
            EXPECT_EQ(record.status, CallerRecord().status) << operation.name;
            EXPECT_EQ(record.note, CallerRecord().note) << operation.name;
        }
    }
}

const std::vector<PROCESSOR_OPERATION>& RecordOperations()
{
    // Built once as a function-local static, so the returned reference stays valid for every test.
    static const std::vector<PROCESSOR_OPERATION> operations{
        {"OpenWindow",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) {
                return m.OpenWindow("P1", {10, 20, 300, 200}, 0x21, 10001, 2, {{"signal", "s"}}, r);
            },
            13, {"P1", "", "10,20,310,220", "33", "2", "10001", "{signal=s}"}},
        {"OpenWindowAlt",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) {
                return m.OpenWindowAlt("P1", {-4, 0, 8, 6}, 0x01, 10002, 3, {}, r);
            },
            14, {"P1", "", "-4,0,4,6", "1", "3", "10002", "{}"}},
        {"MoveWindow",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.MoveWindow("P1", 10001, {5, 6, 7, 8}, 1, 4, {}, r); },
            15, {"P1", "10001", "5,6,12,14", "1", "4", "{}"}},
        {"CloseWindow", [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.CloseWindow("P1", 10001, r); }, 16,
            {"P1", "10001"}},
        {"SwitchChannel", [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.SwitchChannel("P1", 4, {1, 2}, r); },
            18, {"P1", "4", "[1,2]"}},
        {"SetChannelMapping", [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.SetChannelMapping("P1", 7, 9, r); },
            19, {"P1", "7", "9"}},
        {"SendUserDefinedMsg",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) {
                uint32_t style = 0x21;
                PROCESSOR_ITEM_LIST items{{"key", "value"}};
                return m.SendUserDefinedMsg("P1", 10001, style, 2, {{"a", "b"}}, items, r);
            },
            20, {"P1", "10001", "33", "2", "{a=b}", "[(key,value),(SVR.NoUserDefinedMsg,)]"}},
        {"SetRouteChannel",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.SetRouteChannel("P1", 0x10002, 3, r); }, 23,
            {"P1", "65538", "3"}},
        {"ShowAllWindows", [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.ShowAllWindows("P1", r); }, 26,
            {"P1", "-1", "(ShowAllWin,)"}},
        {"WinImageSetTop",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) {
                uint32_t style = 0x21;
                return m.WinImageSetTop("P1", 10001, style, 2, 7, r);
            },
            20, {"P1", "10001", "33", "2", "{}", "[(WinImageSetTop,),(type,HDMI),(SVR.NoUserDefinedMsg,)]"}, false},
        {"SetSignalParams",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.SetSignalParams("P1", {{"signal", "x"}}, r); }, 29,
            {"P1", "{signal=x}"}, false},
        {"SetAudioParams",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.SetAudioParams("P1", {{"AudioChannels", "2"}}, r); },
            30, {"P1", "{AudioChannels=2}"}, false},
    };
    return operations;
}

const std::vector<PROCESSOR_OPERATION>& OtherOperations()
{
    // These rows have no slot or argument text, so they serve only where no call is made or the
    // record must stay untouched.
    static const std::vector<PROCESSOR_OPERATION> operations{
        {"CloseAllWindows", [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.CloseAllWindows("P1", r); }},
        {"WinImageStop",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) {
                uint32_t style = 0x21;
                // sendAnyway is true, so the message goes out even when the command list lacks
                // "WinImageStop".
                return m.WinImageStop("P1", 10001, 2, 5, true, 7, style, true, r);
            }},
        {"ReleaseChannel", [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.ReleaseChannel("P1", 4, {1}, r); }},
        {"SetWindowParams",
            [](CProcessorMgr& m, DEVICE_CMD_RESULT& r) { return m.SetWindowParams("P1", {}, {{"a", "b"}}, r); }},
    };
    return operations;
}
