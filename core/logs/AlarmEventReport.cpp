/*
 * Takes device warnings and events, hands each to the installed hook, stores it in the warning or
 * event log and broadcasts a message copied from it. ReportWarn and ReportEvent share one template
 * that differs only in the message type, the hook and the log store. The hooks are read without a
 * lock, so SetHooks has to run before reports arrive.
 */
#include "core/logs/AlarmEventReport.h"

#include "core/logs/EventManager.h"
#include "core/logs/WarnManager.h"
#include "core/messages/BroadcastPoster.h"
#include "core/messages/ServerMessages.h"

#include <memory>
#include <utility>

namespace {

template <class INFO>
int IgnoreReport(const void*, const INFO*)
{
    return 0;
}

// The message holds a copy made before the hook sees the record; a message the broadcaster refuses is deleted here.
template <class MSG, class INFO, class HOOK, class STORE>
void Report(const INFO* info, const void* source, const HOOK& hook, STORE& store)
{
    if (!info)
        return;
    VMSG_PTR message = std::make_unique<MSG>(*info);
    hook(source, info);
    store.Insert(*info);
    PostBroadcastMessage(message);
}

} // namespace

CAlarmEventReport::CAlarmEventReport()
{
    SetHooks(nullptr, nullptr);
}

void CAlarmEventReport::SetHooks(WARN_HOOK warn, EVENT_HOOK event)
{
    // An empty function is replaced by IgnoreReport, so Report can call the hook without checking
    // it.
    warnHook_ = warn ? std::move(warn) : WARN_HOOK(&IgnoreReport<WARN_INFO>);
    eventHook_ = event ? std::move(event) : EVENT_HOOK(&IgnoreReport<EVENT_INFO>);
}

void CAlarmEventReport::ReportWarn(const WARN_INFO* warn, const void* source)
{
    Report<MSG_WARN_INFO>(warn, source, warnHook_, CWarnManager::GetInstance());
}

void CAlarmEventReport::ReportEvent(const EVENT_INFO* event, const void* source)
{
    Report<MSG_EVENT_INFO>(event, source, eventHook_, CEventManager::GetInstance());
}

RESULT_STATUS CAlarmEventReport::Release()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}
