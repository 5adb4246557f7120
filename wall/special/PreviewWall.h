#pragma once

#include "core/options/LocalSysOpt.h"
#include "core/server/RequestWalls.h"
#include "model/records/CreateWndParam.h"
#include "model/records/UserRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "spath/SPathApi.h"
#include "wall/special/PreviewModule.h"
#include "wall/walls/WallWndMgr.h"
#include "wall/windows/WindowScoped.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

class CMultiWall;

// The working sets of one open on the preview wall, and the sources of each request once its roads were
// converted.
struct PREVIEW_OPEN {
    WORKING_SET_LIST created;
    WORKING_SET_LIST replaced;
    std::map<const INNER_CREATE_WND_PARAM*, std::list<SPATH_SOURCE>> sources;
};

// The preview wall "PREVIEW_ID": each window routes a source to a free channel of a preview device, and the
// preview server module streams it at a URL. Windows of the same sources share one channel, one stream and one
// counter of the windows showing it. Lock order: the window list's lock, then the finder's.
class CPreviewWall : public CSingleton<CPreviewWall> {
public:
    // Over the process's multi-wall manager, or the given one.
    CPreviewWall();
    explicit CPreviewWall(CMultiWall& multiWall);

    // The four options, the module from the work path, the observers; always 0x10001:0.
    RESULT_STATUS Init();
    // Shut-down: un-initialises and releases the preview module when one is loaded.
    void ReleasePreviewModule();
    bool HasPreviewModule() const { return module_ != nullptr; }
    // An open as the request dispatcher runs it, holding the list's lock and the finder's until it goes; null
    // without the module.
    std::unique_ptr<IPreviewPlacement> BeginPreviewPlacement();

    // The steps of an open; the caller holds the list's lock exclusively, then the finder's. Served requests
    // leave the list.
    void ReuseMatchingWindows(std::list<INNER_CREATE_WND_PARAM>& requests, PREVIEW_OPEN& open,
                              WND_STATUSTREE_LIST& results);
    void BuildNewWindows(std::list<INNER_CREATE_WND_PARAM>& requests, PREVIEW_OPEN& open,
                         WND_STATUSTREE_LIST& results);
    // Takes other clients' windows, the last first, then the client's own, while requests remain.
    void ReplaceWindows(const INNER_ONLINE_USER_RESOURCE& client, std::list<INNER_CREATE_WND_PARAM>& requests,
                        PREVIEW_OPEN& open, WND_STATUSTREE_LIST& results);
    // 0x10001:1 when a new window failed.
    RESULT_STATUS ApplyWindows(const INNER_ONLINE_USER_RESOURCE& client, PREVIEW_OPEN& open,
                               WND_STATUSTREE_LIST& results);

    // Closes entries taken out of the list; their results are dropped. Takes the finder's lock and the list's:
    // the caller holds neither.
    void CloseWindows(WORKING_SET_LIST& entries);
    void CloseWindowsOfDevices(const std::set<std::string>& oids);
    // Observers: deleted preview devices and processors, modified preview devices.
    void OnResourcesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnPreviewDevicesModified(const std::list<ZOLT_RESOURCE_PTR>& resources);

    CWallWndMgr& Windows() { return *windows_; }
    // True when no preview window uses the device, a hop that leaves it as IP video not counting. Does not wait
    // for the list's lock: a busy list counts as using the device.
    bool IsDeviceFree(const std::string& oid);

private:
    // The request's sources, converted from its roads on first use, with the automatic-selection device as its
    // destination; false (the result given, the request erased) when the conversion fails.
    bool ConvertRequest(std::list<INNER_CREATE_WND_PARAM>::iterator& request,
                        std::list<INNER_CREATE_WND_PARAM>& requests, PREVIEW_OPEN& open,
                        WND_STATUSTREE_LIST& results);
    void StopPreview(const INNER_ZOLT_WINDOW& window);

    CMultiWall& multiWall_;
    std::unique_ptr<CWallWndMgr> windows_ = std::make_unique<CWallWndMgr>();
    std::string autoSelectDevice_;
    std::unique_ptr<PREVIEW_MODULE> module_;
    std::array<std::shared_ptr<CLocalSysOpt>, 4> options_;
};

// A text names this host when it begins with "127." or is "localhost", ignoring case.
bool IsLocalAddress(const std::string& text);
// A URL on this host is watched at the client's address instead, when that is given and not local itself.
void RewritePreviewUrlHost(const INNER_ONLINE_USER_RESOURCE& client, std::string& url);
