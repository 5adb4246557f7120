/*
 * Implements the walls' processor interface over the process-wide CProcessorMgr. Most methods
 * forward directly. Some first convert containers where the two interfaces differ: a set of
 * outputs becomes a list, PARAM_LIST entries become processor items and appended items are copied
 * back, and an accepted-channel map becomes a map of window-id sets. Both batch-ending methods
 * call the manager's EndBatch, with different second arguments.
 */
#include "app/bindings/ProcessorMgrNeighbour.h"

#include "devices/processors/ProcessorMgr.h"

#include <cstddef>
#include <iterator>

// The :: qualifier calls the free function; an unqualified name would resolve to this member and
// recurse.
void CProcessorMgrNeighbour::FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers)
{
    ::FillProcessorEventHandlers(handlers);
}

void CProcessorMgrNeighbour::UnloadProcessorDrivers()
{
    CProcessorMgr::GetInstance().UnloadProcessorDrivers();
}

RESULT_STATUS CProcessorMgrNeighbour::SwitchChannel(const std::string& processor, int channel,
                                                    const std::set<int>& outputs, DEVICE_CMD_RESULT& result)
{
    // The set's ascending order becomes the list's order, and the set already rules out
    // duplicates.
    const std::list<int32_t> outputList(outputs.begin(), outputs.end());
    return CProcessorMgr::GetInstance().SwitchChannel(processor, channel, outputList, result);
}

RESULT_STATUS CProcessorMgrNeighbour::ReleaseChannel(const std::string& processor, int channel,
                                                     const std::set<int>& values, DEVICE_CMD_RESULT& result)
{
    // The manager takes the set as it is, with no conversion.
    return CProcessorMgr::GetInstance().ReleaseChannel(processor, channel, values, result);
}

namespace {

PROCESSOR_ITEM_LIST ItemsOf(const PARAM_LIST& list)
{
    PROCESSOR_ITEM_LIST items;
    for (const XML_OID_VALUE& item : list)
        items.emplace_back(item.oid, item.value);
    return items;
}

} // namespace

RESULT_STATUS CProcessorMgrNeighbour::OpenWindow(const std::string& processor, const WND_RECT& rect, uint32_t style,
                                                 int handle, int windowType, const PROCESSOR_PARAMS& params,
                                                 DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().OpenWindow(processor, rect, style, handle, windowType, params, result);
}

RESULT_STATUS CProcessorMgrNeighbour::MoveWindow(const std::string& processor, int handle, const WND_RECT& rect,
                                                 uint32_t style, int windowType, const PROCESSOR_PARAMS& params,
                                                 DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().MoveWindow(processor, handle, rect, style, windowType, params, result);
}

RESULT_STATUS CProcessorMgrNeighbour::CloseWindow(const std::string& processor, int handle, DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().CloseWindow(processor, handle, result);
}

RESULT_STATUS CProcessorMgrNeighbour::SetWindowParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                                      const PARAM_LIST& list, DEVICE_CMD_RESULT& result)
{
    // The manager receives a converted copy of the list; the caller's list is unchanged.
    return CProcessorMgr::GetInstance().SetWindowParams(processor, params, ItemsOf(list), result);
}

RESULT_STATUS CProcessorMgrNeighbour::SendUserDefinedMsg(const std::string& processor, int handle, uint32_t& style,
                                                         int windowType, const PROCESSOR_PARAMS& params,
                                                         PARAM_LIST& pairs, DEVICE_CMD_RESULT& result)
{
    PROCESSOR_ITEM_LIST items = ItemsOf(pairs);
    // The count is taken before the call, so any items the manager appends can be told apart from
    // the given ones.
    const size_t given = items.size();
    const RESULT_STATUS status =
        CProcessorMgr::GetInstance().SendUserDefinedMsg(processor, handle, style, windowType, params, items, result);
    // What the manager appended stays with the caller's pairs.
    for (auto item = std::next(items.begin(), static_cast<std::ptrdiff_t>(given)); item != items.end(); ++item)
        pairs.push_back({item->first, item->second});
    return status;
}

RESULT_STATUS CProcessorMgrNeighbour::WinImageStop(const std::string& processor, int handle, int windowType,
                                                   int collectChannel, bool active, int signalType, uint32_t& style,
                                                   bool sendAnyway, DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().WinImageStop(processor, handle, windowType, collectChannel, active, signalType,
                                                     style, sendAnyway, result);
}

RESULT_STATUS CProcessorMgrNeighbour::WinImageSetTop(const std::string& processor, int handle, uint32_t& style,
                                                     int windowType, int signalType, DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().WinImageSetTop(processor, handle, style, windowType, signalType, result);
}

bool CProcessorMgrNeighbour::ShowAllWin(const std::string& processor)
{
    return CProcessorMgr::GetInstance().ShowAllWin(processor);
}

RESULT_STATUS CProcessorMgrNeighbour::ShowAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().ShowAllWindows(processor, result);
}

RESULT_STATUS CProcessorMgrNeighbour::ReleaseSignalChannels(const SPATH_ACCEPTED_MAP& channels,
                                                            DEVICE_CMD_RESULT& result)
{
    std::map<std::string, std::set<int>> windowIds;
    for (const auto& [processor, numbers] : channels)
        windowIds[processor].insert(numbers.begin(), numbers.end());
    return CProcessorMgr::GetInstance().SendWindowIds(windowIds, result);
}

RESULT_STATUS CProcessorMgrNeighbour::BeginBatch()
{
    return CProcessorMgr::GetInstance().BeginBatch();
}

RESULT_STATUS CProcessorMgrNeighbour::EndBatch(bool flag)
{
    // Passes 0 as the manager's second argument; CallDriversEnd passes the caller's value instead.
    return CProcessorMgr::GetInstance().EndBatch(flag, 0);
}

RESULT_STATUS CProcessorMgrNeighbour::CloseAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().CloseAllWindows(processor, result);
}

RESULT_STATUS CProcessorMgrNeighbour::OpenWindowEx(const std::string& processor, const WND_RECT& rect, uint32_t style,
                                                   int handle, int windowType, const PROCESSOR_PARAMS& params,
                                                   DEVICE_CMD_RESULT& result)
{
    // The Ex form goes to the manager's OpenWindowAlt.
    return CProcessorMgr::GetInstance().OpenWindowAlt(processor, rect, style, handle, windowType, params, result);
}

RESULT_STATUS CProcessorMgrNeighbour::SetSignalParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                                      DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().SetSignalParams(processor, params, result);
}

RESULT_STATUS CProcessorMgrNeighbour::SetAudioParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                                     DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().SetAudioParams(processor, params, result);
}

RESULT_STATUS CProcessorMgrNeighbour::AddProcessor(const std::string& driver, const std::string& processor,
                                                   const std::string& params)
{
    return CProcessorMgr::GetInstance().AddProcessor(driver, processor, params);
}

void CProcessorMgrNeighbour::RemoveProcessor(const std::string& processor)
{
    CProcessorMgr::GetInstance().RemoveProcessor(processor);
}

RESULT_STATUS CProcessorMgrNeighbour::CallDriversEnd(int32_t value, bool flag)
{
    // The same EndBatch call as EndBatch above, but with the caller's value as the second
    // argument.
    return CProcessorMgr::GetInstance().EndBatch(flag, value);
}
