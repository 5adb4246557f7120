/*
 * Implements the bridge singleton. The register and send calls go to the installed module table's
 * entries when the table and the entry exist, and answer kNoModule otherwise. The worker pass and
 * direct layout requests are passed on to the shared layout work.
 */
#include "core/host/RedundinterfaceAPI.h"

#include "platform/WorkPath.h"

#include <dlfcn.h>

RYX_MODULE_TABLE::~RYX_MODULE_TABLE()
{
    if (handle)
        dlclose(handle);
}

// The folder must end in '/', because StoreModeData appends the wall identifier directly to it.
CRedundinterfaceAPI::CRedundinterfaceAPI() : CRedundinterfaceAPI(OptionWorkPathOf(ExecutablePath()) + "layout/") {}

CRedundinterfaceAPI::CRedundinterfaceAPI(std::string layoutFolder)
    : CRedundinterfaceAPI(std::move(layoutFolder), std::make_shared<CRyxLayoutWork>())
{
}

// One layout-work object is given to CMyThread and also kept in layouts_, so the thread's pass and
// Run here drain the same pending map.
CRedundinterfaceAPI::CRedundinterfaceAPI(std::string layoutFolder, std::shared_ptr<CRyxLayoutWork> layouts)
    : CMyThread(layouts), layouts_(std::move(layouts)), layoutFolder_(std::move(layoutFolder))
{
}

CRedundinterfaceAPI::~CRedundinterfaceAPI()
{
    Stop();
}

uint64_t CRedundinterfaceAPI::RegisterRecvFunc(void* function) const
{
    return module_ && module_->registerRecv ? module_->registerRecv(function) : kNoModule;
}

uint64_t CRedundinterfaceAPI::RegisterSendFunc(void* function) const
{
    return module_ && module_->registerSend ? module_->registerSend(function) : kNoModule;
}

uint64_t CRedundinterfaceAPI::SendData(const std::string& tag, const std::string& data) const
{
    // The layout file is updated before the forward, even when no module is installed and the call
    // answers kNoModule.
    if (tag == "MODE_DATA")
        StoreModeData(layoutFolder_, data);
    return module_ && module_->sendData ? module_->sendData(tag, data) : kNoModule;
}

bool CRedundinterfaceAPI::IsNormal() const
{
    return flags_[0] && flags_[1] && flags_[2];
}

void CRedundinterfaceAPI::Run()
{
    layouts_->Run();
}

void CRedundinterfaceAPI::ApplyModeData(const WALL_REQUEST_LIST& walls)
{
    layouts_->ApplyModeData(walls);
}

void CRedundinterfaceAPI::SetStateFlags(bool first, bool second, bool third)
{
    flags_[0] = first;
    flags_[1] = second;
    flags_[2] = third;
}
