#pragma once

#include "core/logs/AlarmEventReport.h"
#include "core/logs/EventManager.h"
#include "core/messages/ServerMessages.h"
#include "core/logs/WarnManager.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "core/RecordingSink.h"
#include "support/FakeClock.h"
#include "support/RawSqlite.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The warning and event logs on files in a temporary folder, the time zone UTC, a fake clock, the broadcaster
// running with a recording sink, and report hooks that record their calls. Tests wait for every message they
// cause, so none is left queued for the next test in the same process.
class DeviceLogTest : public testing::Test {
protected:
    struct HOOK_CALL {
        const void* source;
        const void* record;
    };

    void SetUp() override
    {
        if (const char* zone = std::getenv("TZ"))
            previousZone_ = zone;
        setenv("TZ", "UTC", 1);
        tzset();
        ASSERT_TRUE(CWarnManager::GetInstance().Open(WarnFile()));
        ASSERT_TRUE(CEventManager::GetInstance().Open(EventFile()));
        CZOLTMsgBroadcaster::GetInstance().SetSink(sink);
        CZOLTMsgBroadcaster::GetInstance().Start();
        CAlarmEventReport::GetInstance().SetHooks(
            [this](const void* source, const WARN_INFO* warn) { return Record(warnCalls, source, warn); },
            [this](const void* source, const EVENT_INFO* event) { return Record(eventCalls, source, event); });
    }

    void TearDown() override
    {
        CAlarmEventReport::GetInstance().SetHooks(nullptr, nullptr);
        CZOLTMsgBroadcaster::GetInstance().Stop();
        CZOLTMsgBroadcaster::GetInstance().SetSink(nullptr);
        CWarnManager::GetInstance().Close();
        CEventManager::GetInstance().Close();
        if (previousZone_)
            setenv("TZ", previousZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    std::string WarnFile() const { return folder.File("warn.sql"); }
    std::string EventFile() const { return folder.File("event.sql"); }

    // Adds rows of warnings to reach a count quickly.
    void SeedWarnings(int count)
    {
        ASSERT_EQ(CWarnManager::GetInstance().Execute(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO warnTable(MsgTime) SELECT '2024-01-01 00:00:00' FROM n;",
                      count),
            0);
    }

    // Reports the record on the test's source, waits for its message and answers the copy that it carried.
    template <class MSG, class INFO>
    std::optional<INFO> ReportAndCatchCopy(const INFO& info)
    {
        std::optional<INFO> copy;
        sink->inspect = [&copy](const VMSG& message) {
            if (const auto* carrier = dynamic_cast<const MSG*>(&message))
                copy = carrier->info;
        };
        Report(&info);
        EXPECT_TRUE(sink->WaitFor(1));
        sink->inspect = nullptr;
        return copy;
    }

    void Report(const WARN_INFO* warn) { CAlarmEventReport::GetInstance().ReportWarn(warn, &kSource); }
    void Report(const EVENT_INFO* event) { CAlarmEventReport::GetInstance().ReportEvent(event, &kSource); }

    // The hook was called once, with the test's source and the reported record itself.
    static void ExpectOneHookCall(const std::vector<HOOK_CALL>& calls, const void* record)
    {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].source, &kSource);
        EXPECT_EQ(calls[0].record, record);
    }

    std::string WarnCount() const { return RawColumn(WarnFile(), "SELECT COUNT(*) FROM warnTable;").at(0); }

    std::vector<HOOK_CALL> WarnCalls()
    {
        std::lock_guard lock(mutex_);
        return warnCalls;
    }

    // What the processor driver layer passes: the reporting processor's identifier.
    static inline const std::string kSource = "KOLM_PROCESSOR.1";

    TempDir folder;
    FakeClock clock;
    std::shared_ptr<CRecordingSink> sink = std::make_shared<CRecordingSink>();
    std::vector<HOOK_CALL> warnCalls;
    std::vector<HOOK_CALL> eventCalls;

private:
    int Record(std::vector<HOOK_CALL>& calls, const void* source, const void* record)
    {
        std::lock_guard lock(mutex_);
        calls.push_back({source, record});
        return 0;
    }

    std::mutex mutex_;
    std::optional<std::string> previousZone_;
};
