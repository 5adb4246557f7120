/*
 * Routes broadcast messages by code through the kRoutes table: resource changes to the frame,
 * window changes to the canvas. The first row whose code matches decides, and a class check guards
 * the window messages before anything is posted. Posting runs under lock_, the same lock Detach
 * takes, so Detach waits for a post that is in progress and the targets cannot be cleared halfway
 * through one.
 */
#include "gui/shell/frame/MainFrameSink.h"

#include "core/messages/MessageCodes.h"
#include "gui/shell/seams/WindowMessages.h"
#include "wall/windows/ClearWindowMessage.h"
#include "wall/windows/WindowMessages.h"

#include <array>

namespace {

enum class RECEIVER { Frame, Canvas };

// One route: the broadcast code it matches, the window that gets it, the window message number it
// is posted as, and the class the message must have.
struct MESSAGE_ROUTE {
    uint32_t code;
    RECEIVER receiver;
    int number;
    bool (*isOfClass)(const VMSG&);
};

template <class Message>
bool IsA(const VMSG& message)
{
    return dynamic_cast<const Message*>(&message) != nullptr;
}

// The resource codes accept any class because OnResourceEvent casts for itself and drops anything
// that is not a resource message.
bool AnyClass(const VMSG&)
{
    return true;
}

constexpr std::array<MESSAGE_ROUTE, 9> kRoutes{{
    {MESSAGE_ADD_RESOURCE, RECEIVER::Frame, WM_RESOURCE_EVENT, &AnyClass},
    {MESSAGE_MODIFY_RESOURCE, RECEIVER::Frame, WM_RESOURCE_EVENT, &AnyClass},
    {MESSAGE_DELETE_RESOURCE, RECEIVER::Frame, WM_RESOURCE_EVENT, &AnyClass},
    {MESSAGE_MOVE_RESOURCE, RECEIVER::Frame, WM_RESOURCE_EVENT, &AnyClass},
    {MESSAGE_OPEN_WINDOW, RECEIVER::Canvas, WM_WND_OPENED, &IsA<MSG_OPEN_WND>},
    {MESSAGE_MOVE_WINDOW, RECEIVER::Canvas, WM_WND_MOVED, &IsA<MSG_MOVE_WND>},
    {MESSAGE_CLOSE_WINDOW, RECEIVER::Canvas, WM_WND_CLOSED, &IsA<MSG_CLOSE_WND>},
    {MESSAGE_REPLACED_WINDOW, RECEIVER::Canvas, WM_WND_REPLACED, &IsA<MSG_REPLACED_WND>},
    {MESSAGE_CLEAR_WINDOW, RECEIVER::Canvas, WM_WND_CLEARED, &IsA<MSG_CLEAR_WND>},
}};

} // namespace

CMainFrameSink::CMainFrameSink(QObject* frame, QObject* canvas) : frame_(frame), canvas_(canvas) {}

void CMainFrameSink::OnBroadcastMessage(VMSG_PTR& message) noexcept
{
    if (!message)
        return;
    for (const MESSAGE_ROUTE& route : kRoutes) {
        if (route.code != message->code)
            continue;
        // Returns rather than trying later rows: a message of the wrong class is not posted and
        // stays with the broadcaster.
        if (!route.isOfClass(*message))
            return;
        // Held across the post, so Detach cannot clear frame_ or canvas_ while one is being used.
        std::lock_guard guard(lock_);
        PostMessageRetry(route.receiver == RECEIVER::Frame ? frame_ : canvas_, route.number, message);
        return;
    }
}

// Takes the same lock as OnBroadcastMessage, so it returns only after any post in progress has
// finished.
void CMainFrameSink::Detach()
{
    std::lock_guard guard(lock_);
    frame_ = nullptr;
    canvas_ = nullptr;
}
