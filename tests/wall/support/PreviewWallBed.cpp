/*
 * Sets up a preview wall for tests and drives it through the server's request path.
 * PreviewWorkPath points the process work path at a temporary configuration folder and resets the
 * test module's record; when destroyed, it restores the path and clears the registered options.
 * PreviewWallBed declares it first, so the folder is in place before the wall is built. Init
 * copies a module into that folder and initialises the wall. Open serialises requests to XML and
 * hands them to a request dispatcher that, through a temporary CPreviewOnlyWalls, sees only this
 * wall. Close, Window and ModuleCalls read or change the outcome afterwards.
 */
#include "wall/support/PreviewWallBed.h"

#include "core/options/AppEnvironment.h"
#include "core/options/SysOptMgr.h"
#include "core/server/RequestWalls.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "core/server/ZOLTSnapshotMgr.h"
#include "model/archive/XmlArchive.h"
#include "model/forms/WindowXml.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "platform/Text.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/SourcePoint.h"
#include "wall/walls/WallTexts.h"
#include "wall/walls/WndIDGenerator.h"
#include "wall/windows/WindowListSteps.h"

#include <filesystem>
#include <mutex>

extern "C" PREVIEW_TEST_MODULE_HOST* PreviewTestModuleHost()
{
    // C linkage gives the function an unmangled name. The function-local static is created on
    // first call and lives for the whole process, so its record carries over between beds unless
    // it is reset.
    static PREVIEW_TEST_MODULE_HOST host;
    return &host;
}

PREVIEW_TEST_MODULE_HOST& PreviewModuleHost()
{
    return *PreviewTestModuleHost();
}

namespace {

// Walls for the dispatcher: only the preview wall, as the walls interface hands it on.
class CPreviewOnlyWalls : public IRequestWalls {
public:
    explicit CPreviewOnlyWalls(CPreviewWall& wall) : wall_(wall) {}

    // Answers every wall id with an empty optional and every matrix-device open with
    // WALL_NOT_FOUND, so only the preview calls reach a real wall.
    std::optional<RESULT_STATUS> OpenWallWindows(const std::string&, WND_PARAM_LIST&, const ONLINE_USER_PTR&,
                                                 WND_STATUSTREE_LIST&) override
    {
        return std::nullopt;
    }
    RESULT_STATUS OpenMatrixDeviceWindows(const ONLINE_USER_PTR&, WND_PARAM_LIST&, WND_STATUSTREE_LIST&) override
    {
        return RESULT_STATUS(MODULE_SERVER, WALL_NOT_FOUND);
    }
    bool HasPreviewModule() override { return wall_.HasPreviewModule(); }
    std::unique_ptr<IPreviewPlacement> BeginPreviewPlacement() override { return wall_.BeginPreviewPlacement(); }
    void CaptureMode(MODE_RESOURCE&) override {}
    void CopyMatrixDeviceWindows(std::list<MODE_WINDOW>&) override {}
    void ApplyMode(const MODE_RESOURCE&) override {}

private:
    // Held by reference, so the preview wall must outlive this object; Open uninstalls it before
    // returning.
    CPreviewWall& wall_;
};

} // namespace

// The old path is captured in the initializer, before the body replaces it; config_ is declared
// first, so it is already built when Folder is read.
PreviewWorkPath::PreviewWorkPath() : previousWorkPath_(AppEnvironment().workPath)
{
    PreviewModuleHost().Reset();
    AppEnvironment().workPath = config_.Folder().Folder();
}

PreviewWorkPath::~PreviewWorkPath()
{
    // Runs before the members are destroyed, so the path is restored while config_ still exists.
    AppEnvironment().workPath = previousWorkPath_;
    CSysOptMgr::GetInstance().Clear();
}

void PreviewWorkPath::PlaceModule(const char* module) const
{
    // Without copy options, copy_file reports an error by throwing
    // std::filesystem::filesystem_error when the target already exists, so a module can be placed
    // only once per PreviewWorkPath.
    std::filesystem::copy_file(module, config_.Folder().File(kPreviewModuleFile));
}

PreviewWallBed::PreviewWallBed()
{
    WND_ID_RANGE& handles = CWndIDGenerator::GetInstance().Range(WND_ID_RANGE_SPECIAL_HANDLE);
    std::lock_guard guard(handles.lock);
    // Resets the special-handle range's counter and clears its freed list under the range lock.
    handles.current = 0xE00000;
    handles.freed.clear();
    for (const char* oid : {"KOLM_SIGNAL.s1", "KOLM_SIGNAL.s2", "KOLM_SIGNAL.s3"})
        bed.Put(MakeSignal(oid));
}

RESULT_STATUS PreviewWallBed::Init(const char* module)
{
    // With a null module nothing is copied, and Init runs against whatever the folder already
    // holds.
    if (module)
        workPath.PlaceModule(module);
    return wall.Init();
}

INNER_CREATE_WND_PARAM PreviewWallBed::Request(const std::string& signal, int index)
{
    INNER_CREATE_WND_PARAM request;
    request.index = index;
    request.type = WT_PREVIEW;
    // The source channel is -1 and the destination is empty, so the wall has to find the route.
    request.spathroad.push_back(SPATH_ROAD{MakeEndpoint(signal, RT_SIGNAL, -1), SPATH_ENDPOINT{}, {}});
    return request;
}

INNER_ONLINE_USER_RESOURCE PreviewWallBed::Client(const std::string& oid, const std::string& address)
{
    INNER_ONLINE_USER_RESOURCE client(1);
    client.oid = oid;
    client.address = address;
    client.priority = 5;
    return client;
}

void PreviewWallBed::AddRoute(const std::string& signal, int channel, std::initializer_list<SPATH_ROUTING> hops)
{
    SPATH_ROAD road = MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, -1), MakeEndpoint(kPreview, RT_PREVIEW, channel),
                                    hops);
    // The preview device's own hop is appended after the given hops. For example, channel 2 with
    // hops {h} gives routing h, then kPreview 2→2.
    road.routing.push_back(MakeTypedHop(kPreview, RT_PREVIEW, channel, channel));
    ledger.searchableRoads[signal].push_back(road);
}

WALL_WND_OPRESULT<WND_OPRESULT_INDEX> PreviewWallBed::Open(const INNER_ONLINE_USER_RESOURCE& client,
                                                           std::list<INNER_CREATE_WND_PARAM> requests)
{
    // All the requests travel as a single list entry under the preview wall's id.
    const std::list<WALL_WND_PARAM_LIST> request{{std::string(kPreviewWallId), std::move(requests)}};
    CXmlArchive body("request");
    body.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, request), SaveWallWndParamList);
    const std::string text = body.ToString();

    // The walls are installed only for this dispatch and cleared right after it.
    SetRequestWalls(std::make_shared<CPreviewOnlyWalls>(wall));
    CZOLTSnapshotMgr snapshot;
    CZOLTReqDispatcher dispatcher(snapshot);
    std::unique_ptr<CMD_RESULT> reply;
    std::unique_ptr<INNER_USERLOG> userLog;
    // The length is passed in UTF-16 units of the text.
    dispatcher.OpenWindowsRequest(std::make_shared<INNER_ONLINE_USER_RESOURCE>(client), text, Utf16Length(text),
                                  reply, userLog);
    SetRequestWalls(nullptr);
    // dynamic_cast on a reference throws std::bad_cast if the reply is of another type; front()
    // takes the first wall's answer, so detail must not be empty.
    return dynamic_cast<const CMD_RESULT_DETAIL<WALL_OPRESULT_LIST>&>(*reply).detail.front();
}

void PreviewWallBed::Close(int id)
{
    WORKING_SET_LIST entries;
    {
        // The close entry is built under the exclusive list lock, and that lock is released before
        // CloseWindows runs.
        std::unique_lock listGuard(wall.Windows().Lock());
        MakeCloseEntry(wall.Windows().TakeWindowById(id), entries, false);
    }
    wall.CloseWindows(entries);
}

INNER_ZOLT_WINDOW* PreviewWallBed::Window(int id)
{
    // Linear search without taking the list lock; returns nullptr when no window has the id.
    for (const WINDOW_PTR& window : wall.Windows().Windows()) {
        if (window->id == id)
            return window.get();
    }
    return nullptr;
}

std::vector<std::string> PreviewWallBed::ModuleCalls(const std::string& prefix) const
{
    std::vector<std::string> calls;
    for (const std::string& call : PreviewModuleHost().calls) {
        // rfind at position 0 acts as a starts-with test, so an empty prefix returns every call.
        if (call.rfind(prefix, 0) == 0)
            calls.push_back(call);
    }
    return calls;
}
