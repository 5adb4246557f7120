/*
 * Builds the window messages a wall broadcasts and appends them to the caller's message list. Open
 * and replaced messages share one template that fills a freshly made shared window with
 * CopyWindow, and the open queue then points the working set's result at that same shared window.
 * Move messages carry the window's id, rectangle and roads converted for the window's type. Close
 * and clear messages carry only ids, the group and types. Each builder sets the code and wall id
 * itself, because a new message starts with code 0.
 */
#include "wall/windows/WindowMessages.h"

#include "core/messages/MessageCodes.h"
#include "wall/windows/RoadConversions.h"
#include "wall/windows/WindowCopies.h"
#include "wall/windows/WindowScoped.h"

namespace {

// An open or replaced message with a new copy of the window.
template <class Message>
std::unique_ptr<Message> MakeWindowCopyMsg(uint32_t code, const INNER_ZOLT_WINDOW& window, const std::string& wallKey)
{
    auto message = std::make_unique<Message>();
    message->code = code;
    message->wallid = wallKey;
    // The window is held through a shared pointer so that QueueOpenWindowMsg can hand the same
    // object to the working set's result.
    message->window = std::make_shared<ZOLT_WINDOW>();
    CopyWindow(window, *message->window);
    return message;
}

} // namespace

std::unique_ptr<MSG_CLEAR_WND> MakeClearWindowMsg(const std::string& wallKey, const std::set<int>& types)
{
    auto message = std::make_unique<MSG_CLEAR_WND>();
    message->code = MESSAGE_CLEAR_WINDOW;
    message->wallid = wallKey;
    message->types = types;
    return message;
}

std::unique_ptr<MSG_OPEN_WND> MakeOpenWindowMsg(const INNER_ZOLT_WINDOW& window, const std::string& wallKey)
{
    return MakeWindowCopyMsg<MSG_OPEN_WND>(MESSAGE_OPEN_WINDOW, window, wallKey);
}

void QueueOpenWindowMsg(VMSG_LIST& messages, const std::string& wallKey, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    std::unique_ptr<MSG_OPEN_WND> message = MakeOpenWindowMsg(*workingSet.window, wallKey);
    // This must come before the push: after the move below, message is null and its window can no
    // longer be reached.
    workingSet.statusTree->window = message->window;
    messages.push_back(std::move(message));
}

void QueueReplacedWindowMsg(const INNER_ZOLT_WINDOW& window, const std::string& replaceText,
                            const std::string& wallKey, VMSG_LIST& messages)
{
    auto message = MakeWindowCopyMsg<MSG_REPLACED_WND>(MESSAGE_REPLACED_WINDOW, window, wallKey);
    // Apart from this text and its code, a replaced message is built exactly like an open message.
    message->replacetext = replaceText;
    messages.push_back(std::move(message));
}

void QueueMoveWindowMsg(const std::string& wallKey, const INNER_ZOLT_WINDOW& window, VMSG_LIST& messages)
{
    auto message = std::make_unique<MSG_MOVE_WND>();
    message->code = MESSAGE_MOVE_WINDOW;
    message->wallid = wallKey;
    message->wndid = window.id;
    message->wndrect = window.wndrect;
    // The window type is passed along because the conversion of the roads depends on it.
    ExportWindowRoads(window.spathroad, window.type, message->spathroad);
    messages.push_back(std::move(message));
}

void QueueCloseWindowMsg(const INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey, VMSG_LIST& messages)
{
    // A replaced window gets no close message, and a working set that holds no window has nothing
    // to report.
    if (workingSet.replace || !workingSet.window)
        return;
    auto message = std::make_unique<MSG_CLOSE_WND>();
    message->code = MESSAGE_CLOSE_WINDOW;
    message->wallid = wallKey;
    message->wndid = workingSet.window->id;
    message->groupid = workingSet.window->groupid;
    message->type = workingSet.window->type;
    messages.push_back(std::move(message));
}
