#pragma once

#include "core/logs/LogTableStore.h"
#include "core/messages/DeviceReports.h"
#include "platform/Singleton.h"

#include <cstdint>
#include <mutex>

// The warning log, table warnTable. While the table holds more than 1000 rows, each insert may announce the
// overflow, at most once a second; rows are never deleted.
class CWarnManager : public CSingleton<CWarnManager>, public CLogTableStore {
public:
    static constexpr int kMaxRows = 1000;
    static constexpr uint64_t kAnnounceIntervalMs = 1000;

    CWarnManager();

    // True when the row was written. A closed store writes nothing and answers false.
    bool Insert(const WARN_INFO& warn);
    // Runs after every executed insert.
    void CheckOverflow();
    // True when the table holds more than 1000 rows; false on a database error.
    bool CountExceeded();

private:
    // Reports arrive on several threads.
    std::mutex overflowLock_;
    bool overflowAnnounced_ = false;
    uint64_t lastAnnouncementMs_ = 0;
};
