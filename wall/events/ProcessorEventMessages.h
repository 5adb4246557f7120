#pragma once

#include "model/records/WallGeometry.h"
#include "wall/walls/WallNeighbours.h"
#include "wall/windows/WindowMessages.h"

#include <cstdint>
#include <list>
#include <string>

// The messages of processor events on walls. A new message has code 0 and empty fields; its builder fills them.

// A display device of a processor went offline (0x10904) or came back (0x10905).
struct DISPLAY_DEVICE_ON_OFFLINE_MSG : VMSG {
    DISPLAY_DEVICE_ON_OFFLINE_MSG() : VMSG(0) {}

    std::string processor;
    // The display text of the event.
    std::string text;
    // The wall cells the device shows (x = column, y = row).
    std::list<GRID_INDEX> cells;
};

// The processor changed a window's style.
struct MSG_CHANGE_WND_STYLE : MSG_WND {
    uint32_t style = 0;
    uint32_t mask = 0;
};

// The processor changed a window's audio volume.
struct MSG_AUDIO_VOLUME_CHANGED : MSG_WND {
    uint16_t volume = 0;
};

std::unique_ptr<DISPLAY_DEVICE_ON_OFFLINE_MSG> MakeDisplayDeviceMsg(bool online, const std::string& processor,
                                                                    const std::string& text,
                                                                    const std::list<GRID_INDEX>& cells);
std::unique_ptr<MSG_CHANGE_WND_STYLE> MakeChangeStyleMsg(const std::string& wallKey, int windowId, uint32_t style,
                                                         uint32_t mask);
std::unique_ptr<MSG_AUDIO_VOLUME_CHANGED> MakeAudioVolumeMsg(const std::string& wallKey, int windowId,
                                                             uint16_t volume);

// Hands one message to the broadcaster.
void PostWallMessage(IWallBroadcaster& broadcaster, VMSG_PTR message);
