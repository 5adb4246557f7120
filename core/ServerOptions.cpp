/*
 * Holds the server's options in function-local shared pointers and registers them with the option
 * manager: the debug-log option alone, the rest as children of one group. CreateThirdSdkPathOption
 * must run before RegisterServerOptions for that option to join the group.
 */
#include "core/ServerOptions.h"

#include "core/DebugLogOpt.h"
#include "core/GroupOption.h"
#include "core/SysOptMgr.h"

std::shared_ptr<CLocalSysOpt>& TavikOption()
{
    static std::shared_ptr<CLocalSysOpt> option;
    return option;
}

std::shared_ptr<CLocalSysOpt>& MarrowOption()
{
    static std::shared_ptr<CLocalSysOpt> option;
    return option;
}

std::shared_ptr<CBoolOption>& OfflineDebugOption()
{
    static std::shared_ptr<CBoolOption> option;
    return option;
}

std::shared_ptr<CLocalSysOpt>& TestRtspOption()
{
    static std::shared_ptr<CLocalSysOpt> option;
    return option;
}

std::shared_ptr<C3RdSdkPath>& ThirdSdkPathOption()
{
    static std::shared_ptr<C3RdSdkPath> option;
    return option;
}

void CreateThirdSdkPathOption()
{
    ThirdSdkPathOption() = std::make_shared<C3RdSdkPath>();
}

void RegisterDebugOption()
{
    CSysOptMgr::GetInstance().Add(std::make_shared<CDebugLogOpt>());
}

void RegisterServerOptions()
{
    // Each starts from its stored value, or from the given default when none is stored.
    TavikOption() = std::make_shared<CLocalSysOpt>("TAVIK", "Tavik://127.0.0.1:5962");
    MarrowOption() = std::make_shared<CLocalSysOpt>("MARROW", "Marrow://127.0.0.1:5800/MsgPort=5801");

    CSysOptMgr& manager = CSysOptMgr::GetInstance();
    const auto group = std::make_shared<CGroupOption>();
    manager.Add(group);
    const std::string groupName = group->GetName();

    OfflineDebugOption() = std::make_shared<CBoolOption>("@Develop-Offline-Debug", "false");
    TestRtspOption() = std::make_shared<CLocalSysOpt>("@Develop-Test-Rtsp", "rtsp://127.0.0.1:8554/zolt");
    // Children join in this order; a holder that is still null, such as the SDK path before its
    // creation, is skipped.
    for (const std::shared_ptr<ISysOpt>& child : std::initializer_list<std::shared_ptr<ISysOpt>>{
             MarrowOption(), TavikOption(), OfflineDebugOption(), TestRtspOption(), ThirdSdkPathOption()}) {
        if (child)
            manager.AddToGroup(groupName, child);
    }
}

void UnregisterServerOptions()
{
    // The manager is cleared first, then the TAVIK, MARROW and offline-debug holders drop their
    // references.
    CSysOptMgr::GetInstance().Clear();
    TavikOption().reset();
    MarrowOption().reset();
    OfflineDebugOption().reset();
}
