/*
 * Holds the server's own options in function-local shared pointers and registers them with the
 * CSysOptMgr singleton. RegisterServerOptions creates TAVIK and MARROW, adds a group, and then
 * places the children under that group's name. 3RD_SDK_PATH joins only when
 * CreateThirdSdkPathOption ran first. The URL readers fall back to the defaults while their
 * holders are empty, as before registration or after UnregisterServerOptions.
 */
#include "core/options/ServerOptions.h"

#include "core/options/DebugLogOpt.h"
#include "core/options/GroupOption.h"
#include "core/options/SysOptMgr.h"

namespace {

const char* const TAVIK_DEFAULT = "Tavik://127.0.0.1:5962";
const char* const MARROW_DEFAULT = "Marrow://127.0.0.1:5800/MsgPort=5801";

std::string ValueOr(const std::shared_ptr<CLocalSysOpt>& option, const char* defaultValue)
{
    return option ? option->GetValue() : defaultValue;
}

} // namespace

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

std::string TavikUrl()
{
    return ValueOr(TavikOption(), TAVIK_DEFAULT);
}

std::string MarrowUrl()
{
    return ValueOr(MarrowOption(), MARROW_DEFAULT);
}

bool OfflineDebugIsOn()
{
    const std::shared_ptr<CBoolOption>& option = OfflineDebugOption();
    return option && option->GetFlag();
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
    TavikOption() = std::make_shared<CLocalSysOpt>("TAVIK", TAVIK_DEFAULT);
    MarrowOption() = std::make_shared<CLocalSysOpt>("MARROW", MARROW_DEFAULT);

    CSysOptMgr& manager = CSysOptMgr::GetInstance();
    const auto group = std::make_shared<CGroupOption>();
    // The group is added before its children so that AddToGroup finds it under groupName and
    // records each child's name in it.
    manager.Add(group);
    const std::string groupName = group->GetName();

    OfflineDebugOption() = std::make_shared<CBoolOption>("@Develop-Offline-Debug", "false");
    TestRtspOption() = std::make_shared<CLocalSysOpt>("@Develop-Test-Rtsp", "rtsp://127.0.0.1:8554/zolt");
    for (const std::shared_ptr<ISysOpt>& child : std::initializer_list<std::shared_ptr<ISysOpt>>{
             MarrowOption(), TavikOption(), OfflineDebugOption(), TestRtspOption(), ThirdSdkPathOption()}) {
        // Skips empty holders. Here only ThirdSdkPathOption can be empty, when
        // CreateThirdSdkPathOption has not run.
        if (child)
            manager.AddToGroup(groupName, child);
    }
}

void UnregisterServerOptions()
{
    CSysOptMgr::GetInstance().Clear();
    // TestRtspOption and ThirdSdkPathOption keep their objects, and only the manager's references
    // to them are cleared.
    TavikOption().reset();
    MarrowOption().reset();
    OfflineDebugOption().reset();
}
