/*
 * Handles processor events that flag, clear or reopen a wall's windows by key: a display device, a
 * source channel or a whole processor. Handlers that need the event's device text accept only
 * CProEventMsg records and ignore all others. Flagging and forgetting keys run under a shared lock
 * of the window list. Reopening takes the windows out under an exclusive lock and reopens them
 * after that lock is released.
 */
#include "wall/events/ProcessorEvents.h"

#include "platform/Text.h"
#include "wall/events/ProcessorEventMessages.h"
#include "wall/walls/DisplayDeviceKeys.h"
#include "wall/walls/Wall.h"

#include <mutex>
#include <shared_mutex>

namespace {

void ReopenWindowsNoLongerMissing(CWall& wall, const std::string& key)
{
    OWNED_WINDOW_LIST reopened;
    {
        // The exclusive lock covers only taking the windows out of the list; ReopenEventWindows
        // runs after the scope ends, without the lock held.
        std::unique_lock listGuard(wall.Windows().Lock());
        wall.Windows().TakeWindowsNoLongerMissing(key, reopened);
    }
    ReopenEventWindows(reopened, wall);
}

// The device of an online or offline event changes the wall only when the wall's areas show it.
void OnDisplayDeviceEvent(CWall& wall, const std::string& processor, CProSdkMsg& event, bool online)
{
    // Events of any other record type carry no device text and are ignored.
    const auto* reported = dynamic_cast<const CProEventMsg*>(&event);
    if (!reported)
        return;
    const std::string& device = reported->DeviceText();
    const std::list<GRID_INDEX> cells = CollectDisplayCells(wall, device);
    // A device that feeds none of the wall's display cells changes nothing and posts no message.
    if (cells.empty())
        return;
    if (online) {
        ReopenWindowsNoLongerMissing(wall, device);
    } else {
        std::shared_lock listGuard(wall.Windows().Lock());
        AddKeyForDisplayRoad(wall.Windows().Windows(), device);
    }
    PostWallMessage(*wall.Neighbours().broadcaster,
                    MakeDisplayDeviceMsg(online, processor, reported->DisplayText(), cells));
}

} // namespace

std::list<GRID_INDEX> CollectDisplayCells(const CWall& wall, const std::string& device)
{
    std::list<GRID_INDEX> cells;
    // A wall without a resource record has no display cells.
    if (!wall.GetWallResource())
        return cells;
    for (const WALL_PROC_AREA& area : wall.GetWallResource()->pro) {
        for (const SIGNAL_BOARD& display : area.display) {
            // The match ignores case, and every matching board adds its cube, in area order, so
            // one device may yield several cells.
            if (EqualsNoCase(display.ip, device))
                cells.push_back(display.cube);
        }
    }
    return cells;
}

void OnDisplayDeviceOffline(CWall& wall, const std::string& processor, CProSdkMsg& event)
{
    OnDisplayDeviceEvent(wall, processor, event, false);
}

void OnDisplayDeviceOnline(CWall& wall, const std::string& processor, CProSdkMsg& event)
{
    OnDisplayDeviceEvent(wall, processor, event, true);
}

void FlagWindowsOfChannelGroup(CWall& wall, const std::string& processor, CProSdkMsg& event)
{
    const auto* reported = dynamic_cast<const CProEventMsg*>(&event);
    if (!reported)
        return;
    std::shared_lock listGuard(wall.Windows().Lock());
    // The event's kind is cut to its low 8 bits before it is passed on.
    AddKeyForSourceChannel(wall.Windows().Windows(), processor, static_cast<uint8_t>(reported->kind),
                           reported->DeviceText());
}

void ReopenWindowsOfKey(CWall& wall, const std::string&, CProSdkMsg& event)
{
    if (const auto* reported = dynamic_cast<const CProEventMsg*>(&event))
        ReopenWindowsNoLongerMissing(wall, reported->DeviceText());
}

void FlagWindowsOfProcessor(CWall& wall, const std::string& processor, CProSdkMsg&)
{
    std::shared_lock listGuard(wall.Windows().Lock());
    AddKeyForSignal(wall.Windows().Windows(), processor);
}

void ReopenWindowsOfProcessor(CWall& wall, const std::string& processor, CProSdkMsg&)
{
    // The processor name itself is the key of the windows to reopen.
    ReopenWindowsNoLongerMissing(wall, processor);
}

void ForgetProcessorKey(CWall& wall, const std::string& processor, CProSdkMsg&)
{
    std::shared_lock listGuard(wall.Windows().Lock());
    RemoveDeviceKeyFromWindows(wall.Windows().Windows(), processor);
}
