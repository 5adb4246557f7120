#pragma once

#include "core/ServerConfigScope.h"
#include "model/records/CreateWndParam.h"
#include "model/records/UserRecords.h"
#include "model/records/WndOpResult.h"
#include "support/FakeClock.h"
#include "tests/modules/PreviewTestModuleHost.h"
#include "wall/special/PreviewWall.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WallTestBed.h"

#include <initializer_list>
#include <list>
#include <string>
#include <vector>

// The test preview module's record, reset by every bed.
PREVIEW_TEST_MODULE_HOST& PreviewModuleHost();

// SERVERCONFIG.xml and the work path in a temporary folder while it lives, and the test module's record reset;
// the options registered meanwhile go with it.
class PreviewWorkPath {
public:
    PreviewWorkPath();
    ~PreviewWorkPath();
    PreviewWorkPath(const PreviewWorkPath&) = delete;
    PreviewWorkPath& operator=(const PreviewWorkPath&) = delete;

    // Copies the module into the work path as the preview module.
    void PlaceModule(const char* module) const;

private:
    ServerConfigScope config_;
    std::string previousWorkPath_;
};

// A preview wall over the test bed's fakes, with SERVERCONFIG.xml and the work path in a temporary folder; the
// signals "KOLM_SIGNAL.s1" to "s3" exist and the device window handles start again at 0xE00001. Routes end at
// channels of the preview device kPreview, whose own hop is the last of each route.
struct PreviewWallBed {
    static constexpr const char* kPreview = "KOLM_PREVIEW.p";

    PreviewWallBed();

    // Copies the module (when one is given) into the work path as the preview module, then runs Init.
    RESULT_STATUS Init(const char* module = PREVIEW_TEST_MODULE);
    // A preview request for the signal.
    static INNER_CREATE_WND_PARAM Request(const std::string& signal, int index = 0);
    static INNER_ONLINE_USER_RESOURCE Client(const std::string& oid, const std::string& address = {});
    // The finder can route the signal through the hops given to the channel of kPreview.
    void AddRoute(const std::string& signal, int channel, std::initializer_list<SPATH_ROUTING> hops = {});
    // Sends the requests to the preview wall through the request dispatcher, as the client; the wall's answer.
    WALL_WND_OPRESULT<WND_OPRESULT_INDEX> Open(const INNER_ONLINE_USER_RESOURCE& client,
                                               std::list<INNER_CREATE_WND_PARAM> requests);
    // Takes the window out of the list and closes it.
    void Close(int id);
    INNER_ZOLT_WINDOW* Window(int id);
    std::vector<std::string> Messages() const { return WindowMessageLines(*bed.fakes.broadcaster); }
    std::vector<std::string> ModuleCalls(const std::string& prefix) const;

    PreviewWorkPath workPath;
    FakeClock clock;
    CWallTestBed bed;
    CFakePathFinder& ledger = *bed.fakes.finder;
    CPreviewWall wall{bed.multiWall};
};
