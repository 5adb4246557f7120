/*
 * Builds the messages that processor events send from walls, and posts them one at a time. Each
 * builder allocates a fresh message, sets the code for its kind and copies in the given fields.
 * The caller owns the message until PostWallMessage wraps it in a one-item list for the
 * broadcaster.
 */
#include "wall/events/ProcessorEventMessages.h"

#include "core/messages/MessageCodes.h"

std::unique_ptr<DISPLAY_DEVICE_ON_OFFLINE_MSG> MakeDisplayDeviceMsg(bool online, const std::string& processor,
                                                                    const std::string& text,
                                                                    const std::list<GRID_INDEX>& cells)
{
    auto message = std::make_unique<DISPLAY_DEVICE_ON_OFFLINE_MSG>();
    // Online and offline share one message type and differ only in this code.
    message->code = online ? MESSAGE_DISPLAY_DEVICE_ONLINE : MESSAGE_DISPLAY_DEVICE_OFFLINE;
    message->processor = processor;
    message->text = text;
    message->cells = cells;
    return message;
}

std::unique_ptr<MSG_CHANGE_WND_STYLE> MakeChangeStyleMsg(const std::string& wallKey, int windowId, uint32_t style,
                                                         uint32_t mask)
{
    auto message = std::make_unique<MSG_CHANGE_WND_STYLE>();
    message->code = MESSAGE_CHANGE_WINDOW_STYLE;
    message->wallid = wallKey;
    message->wndid = windowId;
    message->style = style;
    message->mask = mask;
    return message;
}

std::unique_ptr<MSG_AUDIO_VOLUME_CHANGED> MakeAudioVolumeMsg(const std::string& wallKey, int windowId, uint16_t volume)
{
    auto message = std::make_unique<MSG_AUDIO_VOLUME_CHANGED>();
    message->code = MESSAGE_AUDIOVOLUME_CHANGED;
    message->wallid = wallKey;
    message->wndid = windowId;
    message->volume = volume;
    return message;
}

void PostWallMessage(IWallBroadcaster& broadcaster, VMSG_PTR message)
{
    // The local list is destroyed when this returns, along with whatever the broadcaster leaves in
    // it.
    VMSG_LIST messages;
    messages.push_back(std::move(message));
    broadcaster.PostMessages(messages);
}
