/*
 * Writes warning rows. After each insert it counts the table and broadcasts an overflow message
 * while the table holds more than kMaxRows rows, at most once per kAnnounceIntervalMs. The
 * announced flag and the time of the last announcement are shared between report threads under
 * overflowLock_.
 */
#include "core/logs/WarnManager.h"

#include "core/messages/BroadcastPoster.h"
#include "core/messages/ServerMessages.h"
#include "platform/Clock.h"

CWarnManager::CWarnManager()
    : CLogTableStore(CLogTable("warnTable",
          {{"MsgTime", "varchar not null"}, {"DeviceName", "varchar"}, {"DeviceType", "unsigned char"},
              {"Slot", "unsigned int"}, {"MsgId", "unsigned int"}, {"MsgCode", "unsigned int"},
              {"MsgDescb", "varchar"}, {"ExtContent", "varchar"}, {"MsgLevel", "unsigned int"},
              {"MsgType", "unsigned int"}, {"MsgStatus", "unsigned int"}, {"UserType", "unsigned int"}}))
{
}

bool CWarnManager::Insert(const WARN_INFO& warn)
{
    if (!IsOpened())
        return false;
    const int result = InsertRow(LogTimeText(warn.MsgTime), warn.DeviceName, warn.DeviceType,
        int64_t{warn.Slot}, int64_t{warn.MsgId}, int64_t{warn.MsgCode}, warn.MsgDescb, warn.ExtContent,
        int64_t{warn.MsgLevel}, int64_t{warn.MsgType}, int64_t{warn.MsgStatus}, int64_t{warn.UserType});
    // This runs whether or not the insert succeeded.
    CheckOverflow();
    return result == 0;
}

void CWarnManager::CheckOverflow()
{
    std::lock_guard lock(overflowLock_);
    if (!CountExceeded()) {
        // Dropping back to the limit or below re-arms the announcement, so the next overflow is
        // announced at once.
        overflowAnnounced_ = false;
        return;
    }
    const uint64_t now = TickCountMs();
    // Example: announced at 5000 ms, an insert at 5800 ms stays silent, while one at 6001 ms
    // announces again, since 1001 exceeds 1000.
    if (overflowAnnounced_ && now - lastAnnouncementMs_ > kAnnounceIntervalMs)
        overflowAnnounced_ = false;
    if (overflowAnnounced_)
        return;
    lastAnnouncementMs_ = now;
    overflowAnnounced_ = true;
    VMSG_PTR message = std::make_unique<MSG_WARNCOUNTOVERFLOW>();
    PostBroadcastMessage(message);
}

bool CWarnManager::CountExceeded()
{
    int count = 0;
    // A failed count query counts as not exceeded.
    return QueryInt(Table().CountSql(), count) == 0 && count > kMaxRows;
}
