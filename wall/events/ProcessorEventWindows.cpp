/*
 * Handles a processor's window events on one wall. Open and change events first pass a rectangle
 * check and an application filter. An open event for an unknown handle adopts the window, and for
 * a known handle it applies the event's style bits. A change event adopts an unknown handle,
 * leaves a window that shows an application signal as it is, and otherwise moves the window.
 * Close, style and volume events are cast to their classes, and every handler that changes or
 * reads the list takes the list lock exclusively.
 */
#include "wall/events/ProcessorEvents.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/events/ProcessorEventMessages.h"
#include "wall/walls/Wall.h"

#include <mutex>

namespace {

// An open or change event with an empty or inverted rectangle, or for a listed application, is ignored.
const CProOpenWndMsg* AcceptedWindowEvent(CWall& wall, CProSdkMsg& event)
{
    const auto* opened = dynamic_cast<const CProOpenWndMsg*>(&event);
    // A right or bottom edge at or below 0, or at or before the opposite edge, rejects the event;
    // a left and right of 100 and 100 is rejected.
    if (!opened || opened->right <= 0 || opened->bottom <= 0 || opened->right <= opened->left ||
        opened->bottom <= opened->top)
        return nullptr;
    const auto* application = dynamic_cast<const CProOpenDAPWndMsg*>(opened);
    // Only WT_DAP events are checked against the listed applications.
    if (opened->windowType == WT_DAP && application &&
        wall.Neighbours().resources->IsListedApplication(application->applicationPath))
        return nullptr;
    return opened;
}

} // namespace

void OnProcessorWindowOpened(CWall& wall, const std::string& processor, CProSdkMsg& event)
{
    const CProOpenWndMsg* opened = AcceptedWindowEvent(wall, event);
    if (!opened)
        return;
    std::unique_lock listGuard(wall.Windows().Lock());
    // A known handle's style is applied only when the event carries a nonzero mask.
    if (!wall.Windows().FindWindowByHandle(opened->handle))
        CreateProcessorEventWindow(*opened, wall, processor);
    else if (opened->styleMask != 0)
        ApplyProcessorWindowStyle(opened->handle, wall, opened->style, opened->styleMask);
}

void OnProcessorWindowChanged(CWall& wall, const std::string& processor, CProSdkMsg& event)
{
    const CProOpenWndMsg* changed = AcceptedWindowEvent(wall, event);
    if (!changed)
        return;
    std::unique_lock listGuard(wall.Windows().Lock());
    // The window is out of the list here, so each branch has to put it back or hand it on.
    WINDOW_PTR window = wall.Windows().TakeWindowByHandle(changed->handle);
    if (!window) {
        CreateProcessorEventWindow(*changed, wall, processor);
    } else if (ShowsApplicationSignal(*window, *wall.Neighbours().resources)) {
        // The window goes back unchanged, but at the end of the list.
        wall.Windows().AddWindow(std::move(window));
    } else {
        // A width and height in the processor's coordinates; MoveProcessorEventWindow places them
        // on the wall.
        const WND_RECT rect{changed->left, changed->top, changed->right - changed->left,
                            changed->bottom - changed->top};
        MoveProcessorEventWindow(processor, rect, wall, std::move(window));
    }
}

void OnProcessorWindowClosed(CWall& wall, const std::string& processor, CProSdkMsg& event)
{
    if (const auto* closed = dynamic_cast<const CProCloseWndMsg*>(&event))
        CloseProcessorEventWindow(closed->handle, processor, wall);
}

void OnProcessorWindowStyle(CWall& wall, const std::string&, CProSdkMsg& event)
{
    const auto* styled = dynamic_cast<const CProChangeStyleMsg*>(&event);
    // Events with kNoStyle or a zero mask are ignored.
    if (styled && styled->style != CProChangeStyleMsg::kNoStyle && styled->mask != 0)
        ApplyProcessorWindowStyleLocked(styled->handle, wall, styled->style, styled->mask);
}

void OnProcessorAudioVolume(CWall& wall, const std::string&, CProSdkMsg& event)
{
    const auto* volume = dynamic_cast<const CProAduioVolumeChangeMsg*>(&event);
    if (!volume)
        return;
    std::unique_lock listGuard(wall.Windows().Lock());
    // The volume is announced only for a known handle, under the window's id.
    if (const INNER_ZOLT_WINDOW* window = wall.Windows().FindWindowByHandle(volume->handle))
        PostWallMessage(*wall.Neighbours().broadcaster, MakeAudioVolumeMsg(wall.Key(), window->id, volume->volume));
}

void ApplyProcessorWindowStyle(int handle, CWall& wall, uint32_t value, uint32_t mask)
{
    CWallWndMgr& windows = wall.Windows();
    // An on-top window goes to the end of the list, which is the top of the wall.
    const bool onTop = (value & WINDOW_STYLE_TOPMOST) != 0;
    // An on-top window is taken out so that AddWindow puts it back at the end.
    WINDOW_PTR taken = onTop ? windows.TakeWindowByHandle(handle) : nullptr;
    INNER_ZOLT_WINDOW* window = onTop ? taken.get() : windows.FindWindowByHandle(handle);
    if (!window)
        return;
    // Old style 1010, mask 0011 and value 0001 give 1000 | 0001 = 1001; bits of value outside the
    // mask are set too.
    const uint32_t style = value | (static_cast<uint32_t>(window->style) & ~mask);
    window->style = static_cast<int>(style);
    PostWallMessage(*wall.Neighbours().broadcaster, MakeChangeStyleMsg(wall.Key(), window->id, style, mask));
    // Only an on-top window was taken out and needs to be added back.
    if (taken)
        windows.AddWindow(std::move(taken));
}

void ApplyProcessorWindowStyleLocked(int handle, CWall& wall, uint32_t value, uint32_t mask)
{
    std::unique_lock listGuard(wall.Windows().Lock());
    ApplyProcessorWindowStyle(handle, wall, value, mask);
}
