/*
 * Serves as a processor driver module for tests. FillProcessorDriverTable finds the test program's
 * host record through dlsym and stores it in host. It fills the driver table with lambdas, clears
 * the slots listed in nullSlots, and hands back the host's driver name and fill answer. Every
 * lambda records its slot number and its arguments as text, then answers from the host's current
 * answers, so a test sets answers before a call and reads the calls after. host is set only in
 * FillProcessorDriverTable, so no slot may run before it.
 */
#include "tests/modules/ProcessorTestDriverHost.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

// Loaded into the processor driver tests from the work path: serves every slot that the manager calls, answers
// and records through the test program's host record.

namespace {

// Set on each fill, and dereferenced by every table lambda.
PROCESSOR_TEST_DRIVER_HOST* host = nullptr;

std::string Text(int32_t value)
{
    return std::to_string(value);
}

std::string Text(uint32_t value)
{
    return std::to_string(value);
}

// A rectangle is written left, top, right, bottom: {10,20,640,480} gives 10,20,640,480.
std::string Text(const PROCESSOR_RECT& rect)
{
    return Text(rect.left) + "," + Text(rect.top) + "," + Text(rect.right) + "," + Text(rect.bottom);
}

std::string Text(const PROCESSOR_ITEM& item)
{
    return "(" + item.first + "," + item.second + ")";
}

// Writes open, each member's text with commas between, then close, so an empty list gives just the
// two brackets. text.size() > 1 is false while only the opening bracket is there, so a member
// whose text is empty also leaves the next member without a leading comma.
template <class LIST, class FORMAT>
std::string Joined(const LIST& list, char open, char close, FORMAT&& format)
{
    std::string text(1, open);
    for (const auto& member : list)
        text += (text.size() > 1 ? "," : "") + format(member);
    return text + close;
}

// Map entries are written as key=value inside braces, for example {a=1,b=2}.
std::string Text(const PROCESSOR_PARAM_MAP& params)
{
    return Joined(params, '{', '}', [](const auto& entry) { return entry.first + "=" + entry.second; });
}

std::string Text(const PROCESSOR_ITEM_LIST& items)
{
    return Joined(items, '[', ']', [](const PROCESSOR_ITEM& item) { return Text(item); });
}

std::string Text(const std::list<int32_t>& numbers)
{
    return Joined(numbers, '[', ']', [](int32_t number) { return Text(number); });
}

// Records the call, then writes the answer's note and status into the result record and returns
// that same status, so the returned and stored statuses always match.
RESULT_STATUS Answer(int slot, std::vector<std::string> args, DEVICE_CMD_RESULT& result)
{
    host->Record(slot, std::move(args));
    result.note = host->answers.resultNote;
    result.status = host->answers.status;
    return host->answers.status;
}

RESULT_STATUS OpenWindow(int slot, const std::string& processor, const std::string& text, const PROCESSOR_RECT& rect,
                         uint32_t style, int32_t kind, int32_t handle, const PROCESSOR_PARAM_MAP& params,
                         DEVICE_CMD_RESULT& result)
{
    // Both window-opening slots share this formatting and differ only in slot number, 13 or 14.
    return Answer(slot, {processor, text, Text(rect), Text(style), Text(kind), Text(handle), Text(params)}, result);
}

ProcessorDriverTable FullTable()
{
    ProcessorDriverTable table;
    table.Unload = [] { host->Record(1, {}); };
    table.BeginBatch = [] {
        host->Record(2, {});
        return host->answers.batchAnswer;
    };
    table.EndBatch = [](int32_t value, bool flag) {
        host->Record(3, {Text(value), flag ? "true" : "false"});
        return host->answers.batchAnswer;
    };
    table.AddProcessor = [](const std::string& processor, const std::string& params) {
        host->Record(6, {processor, params});
        return host->answers.status;
    };
    table.RemoveProcessor = [](const std::string& processor) { host->Record(7, {processor}); };
    // The recorded size is that of the list the caller passed in, taken before the list is
    // replaced with the answer's commands.
    table.ListCommands = [](const std::string& processor, const std::string& group, PROCESSOR_TEXT_LIST& commands) {
        host->Record(9, {processor, group, std::to_string(commands.size())});
        commands = host->answers.commands;
    };
    table.OpenWindow = [](const std::string& processor, const std::string& text, const PROCESSOR_RECT& rect,
                          uint32_t style, int32_t kind, int32_t handle, const PROCESSOR_PARAM_MAP& params,
                          DEVICE_CMD_RESULT& result) {
        return OpenWindow(13, processor, text, rect, style, kind, handle, params, result);
    };
    table.OpenWindowAlt = [](const std::string& processor, const std::string& text, const PROCESSOR_RECT& rect,
                             uint32_t style, int32_t kind, int32_t handle, const PROCESSOR_PARAM_MAP& params,
                             DEVICE_CMD_RESULT& result) {
        return OpenWindow(14, processor, text, rect, style, kind, handle, params, result);
    };
    table.MoveWindow = [](const std::string& processor, int32_t handle, const PROCESSOR_RECT& rect, uint32_t style,
                          int32_t kind, const PROCESSOR_PARAM_MAP& params, DEVICE_CMD_RESULT& result) {
        return Answer(15, {processor, Text(handle), Text(rect), Text(style), Text(kind), Text(params)}, result);
    };
    table.CloseWindow = [](const std::string& processor, int32_t handle, DEVICE_CMD_RESULT& result) {
        return Answer(16, {processor, Text(handle)}, result);
    };
    table.CloseAllWindows = [](const std::string& processor) {
        host->Record(17, {processor});
        return host->answers.status;
    };
    table.SwitchChannel = [](const std::string& processor, int32_t input, const std::list<int32_t>& outputs,
                             DEVICE_CMD_RESULT& result) {
        return Answer(18, {processor, Text(input), Text(outputs)}, result);
    };
    table.SetChannelMapping = [](const std::string& processor, uint32_t key, uint32_t value,
                                 DEVICE_CMD_RESULT& result) {
        return Answer(19, {processor, Text(key), Text(value)}, result);
    };
    table.SendUserDefinedMsg = [](const std::string& processor, int32_t handle, uint32_t* style, int32_t kind,
                                  const PROCESSOR_PARAM_MAP& params, const PROCESSOR_ITEM_LIST& items,
                                  DEVICE_CMD_RESULT& result) {
        // style arrives as a pointer and is recorded as the value it points to, so it must not be
        // null.
        return Answer(20, {processor, Text(handle), Text(*style), Text(kind), Text(params), Text(items)}, result);
    };
    table.SetRouteChannel = [](const std::string& processor, uint32_t first, uint32_t second,
                               DEVICE_CMD_RESULT& result) {
        return Answer(23, {processor, Text(first), Text(second)}, result);
    };
    table.GetChannelCounts = [](const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                PROCESSOR_ITEM_LIST& items, DEVICE_CMD_RESULT& result) {
        // Items are recorded as passed in, then each item named ChannelCounts gets the answer's
        // text as its second value and other items are left alone.
        const RESULT_STATUS status = Answer(24, {processor, Text(params), Text(items)}, result);
        for (PROCESSOR_ITEM& item : items)
            if (item.first == "ChannelCounts")
                item.second = host->answers.channelCounts;
        return status;
    };
    table.ShowAllWindows = [](const std::string& processor, int32_t window, const PROCESSOR_ITEM& item,
                              DEVICE_CMD_RESULT& result) {
        return Answer(26, {processor, Text(window), Text(item)}, result);
    };
    table.SendWindowId = [](const std::string& processor, int32_t windowId, int32_t kind, DEVICE_CMD_RESULT& result) {
        return Answer(28, {processor, Text(windowId), Text(kind)}, result);
    };
    table.SetSignalParams = [](const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                               DEVICE_CMD_RESULT& result) { return Answer(29, {processor, Text(params)}, result); };
    table.SetAudioParams = [](const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                              DEVICE_CMD_RESULT& result) { return Answer(30, {processor, Text(params)}, result); };
    return table;
}

} // namespace

extern "C" bool FillProcessorDriverTable(ProcessorDriverTable* table, const char** driverName)
{
    // Without the host export the function returns false and leaves the table and driver name
    // untouched.
    void* const found = dlsym(RTLD_DEFAULT, kProcessorTestDriverHostExport);
    auto* findHost = reinterpret_cast<ProcessorTestDriverHostFunc*>(found);
    if (!findHost)
        return false;
    // host is set before the table is filled, since every slot called afterwards dereferences it.
    host = findHost();
    *table = FullTable();
    // Slot n is the table's n-th pointer.
    for (const int slot : host->answers.nullSlots)
        std::memset(reinterpret_cast<char*>(table) + slot * sizeof(void*), 0, sizeof(void*));
    *driverName = host->answers.driverName.c_str();
    // The returned name points into the host's string, so it stays valid only until driverName
    // changes or the answers are reset.
    return host->answers.fillAnswer;
}
