#pragma once

#include "core/logs/LogTableStore.h"
#include "core/messages/DeviceReports.h"
#include "platform/Singleton.h"

// The event log, table eventTable.
class CEventManager : public CSingleton<CEventManager>, public CLogTableStore {
public:
    CEventManager();

    // True when the row was written. A closed store writes nothing and answers false.
    bool Insert(const EVENT_INFO& event);
};
