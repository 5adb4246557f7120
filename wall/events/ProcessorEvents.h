#pragma once

#include "devices/processors/ProSdkMsg.h"
#include "model/records/WallGeometry.h"
#include "wall/walls/WallWndMgr.h"
#include "wall/windows/WindowScoped.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CWall;

// What a processor's events do on one wall that shows it. Each handler takes the wall (its lock held shared by the
// dispatch), the processor's name and the event, and ignores an event of the wrong class.

// Device events: the windows' display-device keys, and the windows that no longer miss anything opened again.
void OnDisplayDeviceOffline(CWall& wall, const std::string& processor, CProSdkMsg& event);     // 0x2002
void OnDisplayDeviceOnline(CWall& wall, const std::string& processor, CProSdkMsg& event);      // 0x2001
void FlagWindowsOfChannelGroup(CWall& wall, const std::string& processor, CProSdkMsg& event);  // 0x2004
void ReopenWindowsOfKey(CWall& wall, const std::string& processor, CProSdkMsg& event);         // 0x2003
void FlagWindowsOfProcessor(CWall& wall, const std::string& processor, CProSdkMsg& event);     // 0x2006
void ReopenWindowsOfProcessor(CWall& wall, const std::string& processor, CProSdkMsg& event);   // 0x2005
void ForgetProcessorKey(CWall& wall, const std::string& processor, CProSdkMsg& event);         // 0x2007

// Window events: windows the processor opened, moved, closed or restyled by itself, and its volume changes.
void OnProcessorWindowOpened(CWall& wall, const std::string& processor, CProSdkMsg& event);   // 0x3000
void OnProcessorWindowChanged(CWall& wall, const std::string& processor, CProSdkMsg& event);  // 0x3001
void OnProcessorWindowStyle(CWall& wall, const std::string& processor, CProSdkMsg& event);    // 0x3002
void OnProcessorWindowClosed(CWall& wall, const std::string& processor, CProSdkMsg& event);   // 0x3003
void OnProcessorAudioVolume(CWall& wall, const std::string& processor, CProSdkMsg& event);    // 0x3004

// The cells of the wall's processor areas whose display items name the device (ignoring case), in list order.
std::list<GRID_INDEX> CollectDisplayCells(const CWall& wall, const std::string& device);

// Opens again, on their processors, windows taken out of the wall's list: those that open go back to the end of
// the list with their ids, the others are released, closed and announced closed. The caller holds neither the
// list's lock nor the finder's.
void ReopenEventWindows(OWNED_WINDOW_LIST& windows, CWall& wall);

// Adopts a window the processor opened: its roads built from the event, an id of the first range, MSG_OPEN_WND,
// and the end of the list. A window without roads is dropped unannounced. The caller holds the list's lock
// exclusively.
void CreateProcessorEventWindow(const CProOpenWndMsg& event, CWall& wall, const std::string& processor);
// The road builders by window type; each appends to the window's roads.
void BuildDapWindowRoad(const CProOpenWndMsg& event, const std::string& processor, CWall& wall,
                        INNER_ZOLT_WINDOW& window);
void BuildDnpWindowRoad(const CProOpenWndMsg& event, const std::string& processor, CWall& wall,
                        INNER_ZOLT_WINDOW& window);
void BuildDspWindowRoads(const CProOpenWndMsg& event, const std::string& processor, CWall& wall,
                         INNER_ZOLT_WINDOW& window);

// Follows a processor's move of a window taken out of the list (the rectangle in the processor's coordinates): the
// window keeps its roads to the processor, is moved on its other processors, announced and put at the end; a window
// left without a road to the processor is closed there, released and announced closed. The caller holds the list's
// lock exclusively.
void MoveProcessorEventWindow(const std::string& processor, const WND_RECT& rect, CWall& wall, WINDOW_PTR window);
// The close entry of the handle's window when one of its roads ends at the processor: the window taken out of the
// list, its routes released; null otherwise. The caller holds the list's lock exclusively.
std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> TakeProcessorEventWindow(int handle, const std::string& processor,
                                                                   CWall& wall);
// Closes that window on its other processors and announces it closed.
void CloseProcessorEventWindow(int handle, const std::string& processor, CWall& wall);
// The new style is value | (old style & ~mask); with the on-top bit the window goes to the end of the list. The
// caller holds the list's lock exclusively; the locked form takes it.
void ApplyProcessorWindowStyle(int handle, CWall& wall, uint32_t value, uint32_t mask);
void ApplyProcessorWindowStyleLocked(int handle, CWall& wall, uint32_t value, uint32_t mask);
