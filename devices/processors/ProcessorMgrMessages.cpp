/*
 * Implements the manager's calls that pass user-defined messages, parameter maps and command
 * queries to a processor's driver. Most go through CallWrapped, but the window-image calls build
 * their own item lists and answer kProcessorDone whatever the driver returns. SendParams answers
 * success once past the common checks, even without a slot. DriverSupportsCommand reads the
 * driver's command list and decides whether WinImageStop changes the style.
 */
#include "devices/processors/ProcessorMgr.h"

#include "devices/processors/ProcessorMgrCalls.h"
#include "model/helpers/DecimalInt.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr uint32_t kActiveStyle = 0x20;

// Slot 20 with the items, after the pair that every user-defined message ends with.
RESULT_STATUS SendItems(decltype(ProcessorDriverTable::SendUserDefinedMsg) send, const std::string& processor,
                        int handle, uint32_t& style, int kind, const PROCESSOR_PARAM_MAP& params,
                        PROCESSOR_ITEM_LIST& items, DEVICE_CMD_RESULT& result)
{
    // Appended to the list the caller passed, so the caller of SendUserDefinedMsg sees the extra
    // item afterwards.
    items.emplace_back("SVR.NoUserDefinedMsg", "");
    return send(processor, handle, &style, kind, params, items, result);
}

PROCESSOR_ITEM SignalTypeItem(int signalType)
{
    return {"type", GetSignalTypeName(static_cast<uint32_t>(signalType))};
}

} // namespace

bool CProcessorMgr::DriverSupportsCommand(const std::string& processor, const std::string& command) const
{
    PROCESSOR_TEXT_LIST commands;
    const ProcessorDriverEntry* entry = FindEntry(processor);
    // Without a binding or a slot the list stays empty, so the answer is false; whether the module
    // is open is not checked here.
    if (const auto list = entry ? entry->Slot(&ProcessorDriverTable::ListCommands) : nullptr)
        list(processor, "Window", commands);
    return std::ranges::any_of(commands, [&](const std::string& listed) { return EqualsNoCase(listed, command); });
}

bool CProcessorMgr::ShowAllWin(const std::string& processor)
{
    if (!FindEntry(processor))
        return false;
    // Offline, a bound processor is taken to support the command without asking its driver.
    return OfflineDebugIsOn() || DriverSupportsCommand(processor, "ShowAllWin");
}

int CProcessorMgr::GetChannelCounts(const std::string& processor, int channel)
{
    const ProcessorDriverEntry* entry = FindEntry(processor);
    if (!entry)
        return 1;
    if (OfflineDebugIsOn())
        return 2;
    const auto count = entry->Slot(&ProcessorDriverTable::GetChannelCounts);
    if (!count)
        return 0;
    // The item is seeded so the driver can fill in its value; the result record is local and
    // dropped.
    PROCESSOR_ITEM_LIST items{{"ChannelCounts", ""}};
    DEVICE_CMD_RESULT result;
    count(processor, {{"CollectChannel", std::to_string(channel)}}, items, result);
    // Matched in any case: a driver answering ("channelcounts", "4") gives 4.
    const auto answer = std::ranges::find_if(items, [](const PROCESSOR_ITEM& item) {
        return EqualsNoCase(item.first, "ChannelCounts");
    });
    return answer == items.end() ? 0 : DecimalToInt32(answer->second);
}

RESULT_STATUS CProcessorMgr::SendUserDefinedMsg(const std::string& processor, int handle, uint32_t& style, int kind,
                                                const PROCESSOR_PARAM_MAP& params, PROCESSOR_ITEM_LIST& items,
                                                DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::SendUserDefinedMsg, result, [&](auto send) {
        return SendItems(send, processor, handle, style, kind, params, items, result);
    });
}

RESULT_STATUS CProcessorMgr::WinImageSetTop(const std::string& processor, int handle, uint32_t& style, int kind,
                                            int signalType, DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::SendUserDefinedMsg, result, [&](auto send) {
        PROCESSOR_ITEM_LIST items{{"WinImageSetTop", ""}, SignalTypeItem(signalType)};
        // The driver's status is dropped; the caller gets kProcessorDone once past the checks.
        SendItems(send, processor, handle, style, kind, {}, items, result);
        return kProcessorDone;
    });
}

RESULT_STATUS CProcessorMgr::WinImageStop(const std::string& processor, int handle, int kind, int collectChannel,
                                          bool setActive, int signalType, uint32_t& style, bool sendAnyway,
                                          DEVICE_CMD_RESULT& result)
{
    return CallWrapped(processor, &ProcessorDriverTable::SendUserDefinedMsg, result, [&](auto send) {
        PROCESSOR_ITEM_LIST items{{"CollectChannel", std::to_string(collectChannel)}, SignalTypeItem(signalType)};
        if (DriverSupportsCommand(processor, "WinImageStop")) {
            // style is the caller's variable and the driver gets its address: with style 0x21,
            // setActive false gives 0x01, and true leaves 0x21.
            style = setActive ? style | kActiveStyle : style & ~kActiveStyle;
            SendItems(send, processor, handle, style, kind, {}, items, result);
        } else if (sendAnyway) {
            // Sent with style as the caller gave it.
            SendItems(send, processor, handle, style, kind, {}, items, result);
        } else {
            // The command is neither listed nor forced, so success is reported without calling the
            // driver.
            ReportProcessorSuccess(result);
        }
        return kProcessorDone;
    });
}

RESULT_STATUS CProcessorMgr::SendParams(PROCESSOR_PARAMS_SLOT ProcessorDriverTable::*member,
                                        const std::string& processor, const PROCESSOR_PARAM_MAP& params, bool send,
                                        DEVICE_CMD_RESULT& result) const
{
    RESULT_STATUS status;
    const ProcessorDriverEntry* entry = EntryToCall(processor, result, status);
    if (!entry)
        return status;
    if (const PROCESSOR_PARAMS_SLOT slot = entry->Slot(member); slot && send)
        slot(processor, params, result);
    return kProcessorDone;
}

RESULT_STATUS CProcessorMgr::SetSignalParams(const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                             DEVICE_CMD_RESULT& result)
{
    // Only a map with a "signal" key reaches the driver; otherwise only the common checks run.
    return SendParams(&ProcessorDriverTable::SetSignalParams, processor, params, params.contains("signal"), result);
}

RESULT_STATUS CProcessorMgr::SetAudioParams(const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                            DEVICE_CMD_RESULT& result)
{
    return SendParams(&ProcessorDriverTable::SetAudioParams, processor, params, true, result);
}

RESULT_STATUS CProcessorMgr::SetWindowParams(const std::string& processor, const PROCESSOR_PARAM_MAP&,
                                             const PROCESSOR_ITEM_LIST&, DEVICE_CMD_RESULT& result)
{
    RESULT_STATUS status;
    // The map and list are not used; the common checks alone decide the answer.
    return EntryToCall(processor, result, status) ? kProcessorDone : status;
}
