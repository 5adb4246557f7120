#pragma once

#include "model/records/CreateWndParam.h"
#include "model/records/UserRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "wall/walls/WallWndMgr.h"

#include <list>
#include <memory>
#include <set>
#include <string>

class CMultiWall;
class CProEventMsg;
class CProSdkMsg;

// The windows switched onto outputs of managed devices, which lie on no cube or processor wall. A window here is
// the occupation of one output: its route is occupied, the matrices on it are switched through their
// controllers and the processors it crosses are set. Lock order: the finder's lock, then the window list's.
class CMDeviceWall : public CSingleton<CMDeviceWall> {
public:
    // Over the process's multi-wall manager, or the given one.
    CMDeviceWall();
    explicit CMDeviceWall(CMultiWall& multiWall);

    // The delete observers of managed devices, cubes and processors.
    RESULT_STATUS Init();

    // Opens the requests (served ones leave the list), one result per request; takes the finder's lock.
    // 0x10001:1 when a request was not served.
    RESULT_STATUS OpenWindows(const INNER_ONLINE_USER_RESOURCE& client, std::list<INNER_CREATE_WND_PARAM>& requests,
                              WND_STATUSTREE_LIST& results);
    // The same under the finder's lock that the caller holds. The windows of the ids may be taken over by the
    // requests; the results of the windows closed for new ones go to closedResults.
    RESULT_STATUS OpenWindowsLocked(const INNER_ONLINE_USER_RESOURCE& client,
                                    std::list<INNER_CREATE_WND_PARAM>& requests, std::set<int>& ids,
                                    WND_STATUSTREE_LIST& results, WND_STATUSTREE_LIST& closedResults);
    // The administration view's open for the built-in operator, under the finder's lock that the caller holds;
    // only the results of replaced windows reach the caller.
    RESULT_STATUS OpenWindowsLocal(std::list<INNER_CREATE_WND_PARAM>& requests, WND_STATUSTREE_LIST& closedResults);

    // Closes entries taken out of the list: routes, paths and controllers released, MSG_CLOSE_WND each; nothing
    // is reported and the entries go. Takes the finder's lock: the caller holds neither it nor the list's.
    void CloseWindows(WORKING_SET_LIST& entries);
    // Closes every window whose roads end at or pass one of the devices.
    void CloseWindowsOfDevices(const std::set<std::string>& oids);
    // The delete observer: the windows of the deleted resources close.
    void OnResourcesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources);

    // Processor events. The event's device joins the display-device keys of the windows that reach the processor
    // on the event's channel group (10: any channel).
    void AddEventDevice(const std::string& processor, CProSdkMsg& event);
    // The device leaves every window's keys; a window left without keys by it is closed and applied again.
    void RemoveEventDevice(CProEventMsg& event);
    void RemoveDevice(const std::string& device);
    // The processor joins the keys of the windows that show it as a signal.
    void AddKeyForSignal(const std::string& processor);
    // Closes the windows, then applies them again with their ids and handles, announced closed and opened.
    void ReopenWindows(OWNED_WINDOW_LIST& windows);

    // Its wall identifier is empty.
    CWallWndMgr& Windows() { return *windows_; }
    // The wall key of the wall's window steps and messages: always empty.
    const std::string& WallKey() const { return wallKey_; }

private:
    // The working sets of one open: new windows, the windows they replace, and windows taken over without a
    // successor.
    struct PASS {
        WORKING_SET_LIST created;
        WORKING_SET_LIST replaced;
        WORKING_SET_LIST removed;
    };
    RESULT_STATUS BuildNewWindows(const INNER_ONLINE_USER_RESOURCE& client,
                                  std::list<INNER_CREATE_WND_PARAM>& requests, std::set<int>& ids, PASS& pass,
                                  WND_STATUSTREE_LIST& results);
    void TakeOverWindows(const INNER_ONLINE_USER_RESOURCE& client, std::list<INNER_CREATE_WND_PARAM>& requests,
                         std::set<int>& ids, PASS& pass, WND_STATUSTREE_LIST& results);
    void ApplyWindows(const INNER_ONLINE_USER_RESOURCE* client, PASS& pass, WND_STATUSTREE_LIST& results,
                      WND_STATUSTREE_LIST& closedResults);
    // CloseWindows without dropping the entries.
    void CloseEntries(WORKING_SET_LIST& entries);
    // The windows left without keys by the device are applied again.
    void ReopenWindowsNoLongerMissing(const std::string& device);

    CMultiWall& multiWall_;
    std::unique_ptr<CWallWndMgr> windows_ = std::make_unique<CWallWndMgr>();
    std::string wallKey_;
};
