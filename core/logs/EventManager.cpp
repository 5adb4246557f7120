/*
 * Defines the nine written columns of the event log and writes one event row per call, with its
 * time converted to UTC text.
 */
#include "core/logs/EventManager.h"

CEventManager::CEventManager()
    : CLogTableStore(CLogTable("eventTable",
          {{"MsgTime", "varchar not null"}, {"DeviceName", "varchar"}, {"DeviceType", "unsigned char"},
              {"Slot", "unsigned int"}, {"MsgCode", "unsigned int"}, {"MsgId", "unsigned int"},
              {"ExptType", "unsigned int"}, {"MsgDescb", "varchar"}, {"ExtContent", "varchar"}}))
{
}

bool CEventManager::Insert(const EVENT_INFO& event)
{
    if (!IsOpened())
        return false;
    // The values follow the constructor's column order, in which MsgCode comes before MsgId,
    // unlike in the warning table; the unsigned fields are widened to int64_t for binding.
    return InsertRow(LogTimeText(event.MsgTime), event.DeviceName, event.DeviceType, int64_t{event.Slot},
               int64_t{event.MsgCode}, int64_t{event.MsgId}, int64_t{event.ExptType}, event.MsgDescb,
               event.ExtContent)
        == 0;
}
