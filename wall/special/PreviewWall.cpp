/*
 * Sets up the preview wall and its small helpers. Init registers four local options with defaults,
 * loads the preview module from the work path and hooks the deletion and modification observers.
 * Shutdown un-initialises the module. The helpers stop a window's stream, test whether a device is
 * free, and move a preview URL from this host to the client's address.
 */
#include "wall/special/PreviewWall.h"

#include "core/options/AppEnvironment.h"
#include "core/options/SysOptMgr.h"
#include "model/helpers/UrlHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/SignalTypes.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WallTexts.h"

CPreviewWall::CPreviewWall() : CPreviewWall(CMultiWall::GetInstance()) {}

CPreviewWall::CPreviewWall(CMultiWall& multiWall) : multiWall_(multiWall)
{
    windows_->SetWallId(std::string(kPreviewWallId));
}

RESULT_STATUS CPreviewWall::Init()
{
    autoSelectDevice_ = std::string(kAutoSelectPreviewDevice);
    const char* const names[] = {"WALLECHO", "WALLECHOCMDPORT", "TRANSMIT", "TARN-ECHO-SVR"};
    const char* const defaults[] = {"127.0.0.1", "8030", "127.0.0.1:8030", "127.0.0.1"};
    // Names and defaults pair by index; options_ has four slots, matching both arrays.
    for (size_t i = 0; i < options_.size(); ++i) {
        options_[i] = std::make_shared<CLocalSysOpt>(names[i], defaults[i]);
        CSysOptMgr::GetInstance().Add(options_[i]);
    }
    // Only an absolute path is loaded: without a known work path there is no module.
    const std::string& workPath = AppEnvironment().workPath;
    if (!workPath.empty())
        module_ = LoadPreviewModule(workPath + kPreviewModuleFile);

    using OBSERVER = RESOURCEDELEGATE<CPreviewWall>;
    IWallResourceMgr& resources = *multiWall_.Neighbours().resources;
    resources.RegisterDeleteDelegate(RT_PREVIEW,
                                     std::make_unique<OBSERVER>(this, &CPreviewWall::OnResourcesDeleted));
    resources.RegisterModifyDelegate(RT_PREVIEW,
                                     std::make_unique<OBSERVER>(this, &CPreviewWall::OnPreviewDevicesModified));
    resources.RegisterDeleteDelegate(RT_PROCESSOR,
                                     std::make_unique<OBSERVER>(this, &CPreviewWall::OnResourcesDeleted));
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CPreviewWall::ReleasePreviewModule()
{
    if (!module_)
        return;
    // The module is un-initialised while still loaded, then its handle is dropped.
    module_->unInitHalvoran();
    module_.reset();
}

void CPreviewWall::StopPreview(const INNER_ZOLT_WINDOW& window)
{
    // Without a module, no stream is stopped and the window's URL is left as it is.
    if (module_)
        module_->stopPreview(window.previewurl.c_str());
}

bool CPreviewWall::IsDeviceFree(const std::string& oid)
{
    static const std::set<int> ipVideoOutputs{ST_IPVIDEO};
    return ListLeavesDeviceFree(*windows_, oid, &ipVideoOutputs);
}

bool IsLocalAddress(const std::string& text)
{
    return EqualsNoCase(text.substr(0, 4), "127.") || EqualsNoCase(text, "localhost");
}

void RewritePreviewUrlHost(const INNER_ONLINE_USER_RESOURCE& client, std::string& url)
{
    // A client without an address, or on this host itself, keeps the URL. Otherwise only a URL
    // whose host is local gets the client's address as its host.
    if (client.address.empty() || IsLocalAddress(client.address))
        return;
    std::string host;
    SplitUrlHost(url, host);
    if (IsLocalAddress(host))
        ReplaceUrlHost(url, client.address);
}
