#pragma once

#include "core/messages/DeviceReports.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

#include <functional>

// Hooks of a report module: the reporting source (what the reporter passes, for a processor its identifier)
// and the record.
using WARN_HOOK = std::function<int(const void* source, const WARN_INFO* warn)>;
using EVENT_HOOK = std::function<int(const void* source, const EVENT_INFO* event)>;

// Where device warnings and events enter: each is handed to its hook, written to its log and broadcast.
// Reports arrive on the driver layer's threads.
class CAlarmEventReport : public CSingleton<CAlarmEventReport> {
public:
    CAlarmEventReport();

    // What a report module installs, before reports arrive; an empty hook puts back the default, which does
    // nothing and answers 0.
    void SetHooks(WARN_HOOK warn, EVENT_HOOK event);

    // An empty record does nothing.
    void ReportWarn(const WARN_INFO* warn, const void* source);
    void ReportEvent(const EVENT_INFO* event, const void* source);

    // Releases the report module. No module is ever loaded, so nothing changes; answers 0x10001:0.
    RESULT_STATUS Release();

private:
    WARN_HOOK warnHook_;
    EVENT_HOOK eventHook_;
};
