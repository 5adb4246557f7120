/*
 * Implements the manager's window and channel calls, most of which resolve the processor through
 * CallWrapped and forward to one driver slot. Rectangles are converted from width and height to
 * right and bottom edges before any window slot sees them. ReleaseChannel runs only the common
 * checks. SendWindowIds bypasses EntryToCall and loops over each processor and id instead.
 */
#include "devices/processors/ProcessorMgr.h"

#include "devices/processors/ProcessorMgrCalls.h"

namespace {

// Right and bottom are sums: left 10, top 20, width 100 and height 50 become 10, 20, 110, 70.
PROCESSOR_RECT ToDriverRect(const WND_RECT& rect)
{
    return PROCESSOR_RECT{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

} // namespace

RESULT_STATUS CProcessorMgr::OpenWindowThrough(PROCESSOR_OPEN_WINDOW_SLOT ProcessorDriverTable::*member,
                                               const std::string& processor, const WND_RECT& rect, uint32_t style,
                                               int handle, int kind, const PROCESSOR_PARAM_MAP& params,
                                               DEVICE_CMD_RESULT& result)
{
    // Both open slots share one argument order, so the member pointer alone picks which is called.
    return CallWrapped(processor, member, result, [&](auto open) {
        // The driver gets an empty string second, and kind before handle, the reverse of this
        // method's order.
        return open(processor, std::string(), ToDriverRect(rect), style, kind, handle, params, result);
    });
}

RESULT_STATUS CProcessorMgr::OpenWindow(const std::string& processor, const WND_RECT& rect, uint32_t style,
                                        int handle, int kind, const PROCESSOR_PARAM_MAP& params,
                                        DEVICE_CMD_RESULT& result)
{
    return OpenWindowThrough(&ProcessorDriverTable::OpenWindow, processor, rect, style, handle, kind, params, result);
}

RESULT_STATUS CProcessorMgr::OpenWindowAlt(const std::string& processor, const WND_RECT& rect, uint32_t style,
                                           int handle, int kind, const PROCESSOR_PARAM_MAP& params,
                                           DEVICE_CMD_RESULT& result)
{
    return OpenWindowThrough(&ProcessorDriverTable::OpenWindowAlt, processor, rect, style, handle, kind, params,
                             result);
}

RESULT_STATUS CProcessorMgr::MoveWindow(const std::string& processor, int handle, const WND_RECT& rect,
                                        uint32_t style, int kind, const PROCESSOR_PARAM_MAP& params,
                                        DEVICE_CMD_RESULT& result)
{
    // The move slot takes the handle before the rect, and style, kind and params follow in the
    // same order as open.
    return CallWrapped(processor, &ProcessorDriverTable::MoveWindow, result, [&](auto move) {
        return move(processor, handle, ToDriverRect(rect), style, kind, params, result);
    });
}

RESULT_STATUS CProcessorMgr::CloseWindow(const std::string& processor, int handle, DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::CloseWindow, result,
                       [&](auto close) { return close(processor, handle, result); });
}

RESULT_STATUS CProcessorMgr::CloseAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::CloseAllWindows, result, [&](auto closeAll) {
        // Stored in the record as well as returned, so both carry the driver's status.
        result.status = closeAll(processor);
        return result.status;
    });
}

RESULT_STATUS CProcessorMgr::ShowAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::ShowAllWindows, result, [&](auto showAll) {
        // The driver gets -1 and a lone ("ShowAllWin", "") item, whatever the caller holds.
        return showAll(processor, -1, PROCESSOR_ITEM("ShowAllWin", ""), result);
    });
}

RESULT_STATUS CProcessorMgr::SwitchChannel(const std::string& processor, int channel,
                                           const std::list<int32_t>& outputs, DEVICE_CMD_RESULT& result)
{
    // outputs goes to the driver as given; an empty list is not filtered here.
    return CallWrapped(processor, &ProcessorDriverTable::SwitchChannel, result,
                       [&](auto switchChannel) { return switchChannel(processor, channel, outputs, result); });
}

RESULT_STATUS CProcessorMgr::ReleaseChannel(const std::string& processor, int, const std::set<int>&,
                                            DEVICE_CMD_RESULT& result)
{
    RESULT_STATUS status;
    // The channel and inputs are ignored: for a bound processor whose module is open, or offline,
    // this answers success without calling the driver.
    return EntryToCall(processor, result, status) ? kProcessorDone : status;
}

RESULT_STATUS CProcessorMgr::SetChannelMapping(const std::string& processor, uint32_t key, uint32_t value,
                                               DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::SetChannelMapping, result,
                       [&](auto setMapping) { return setMapping(processor, key, value, result); });
}

RESULT_STATUS CProcessorMgr::SetRouteChannel(const std::string& processor, uint32_t first, uint32_t second,
                                             DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::SetRouteChannel, result,
                       [&](auto setRoute) { return setRoute(processor, first, second, result); });
}

RESULT_STATUS CProcessorMgr::SendWindowIds(const std::map<std::string, std::set<int>>& windowIds,
                                           DEVICE_CMD_RESULT& result)
{
    // Processors without a binding are skipped silently; an empty map leaves the record untouched
    // and still answers kProcessorDone.
    for (const auto& [processor, ids] : windowIds) {
        const ProcessorDriverEntry* entry = FindEntry(processor);
        if (!entry)
            continue;
        for (const int id : ids) {
            // Checked per id, so offline the record is set once for each id rather than once in
            // all.
            if (OfflineDebugIsOn())
                ReportProcessorSuccess(result);
            else if (const auto send = entry->Slot(&ProcessorDriverTable::SendWindowId))
                send(processor, id, 3, result);
        }
    }
    return kProcessorDone;
}
