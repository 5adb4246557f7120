/*
 * Creates the system options that govern window operations and keeps the AP-Share-Protocol option
 * in a function-local static shared pointer, which other code reads and replaces by reference.
 * Register builds each option through MakeOption. MakeOption adds an option to the option manager
 * singleton only when asked. Register then copies three time-outs from the server config into
 * plain ints. The getters give defaults while an option pointer is still null.
 */
#include "wall/walls/WallOptions.h"

#include "core/options/BexSPAsEp.h"
#include "core/options/ServerConfig.h"
#include "core/options/SysOptMgr.h"

std::shared_ptr<CAPShareProtocol>& APShareProtocolOption()
{
    // Built on the first call and returned by reference, so assigning through the result replaces
    // the option for every caller.
    static std::shared_ptr<CAPShareProtocol> option;
    return option;
}

namespace {

// Builds the option; it is also filed in the option manager unless it is kept to the walls.
template <class Option, class... Arguments>
std::shared_ptr<Option> MakeOption(bool registered, Arguments&&... arguments)
{
    auto option = std::make_shared<Option>(std::forward<Arguments>(arguments)...);
    if (registered)
        CSysOptMgr::GetInstance().Add(option);
    return option;
}

} // namespace

void CWallOptions::Register()
{
    // PREEMPTIVE and the repeat-count option are held only by this class and are not added to the
    // option manager.
    preemptive_ = MakeOption<CBoolOption>(false, "PREEMPTIVE", "false");
    showAllWndWhenApplyMode_ = MakeOption<CBoolOption>(true, "ShowAllWndWhenApplyMode", "true");
    showAllWndWhenOpenMultiWnd_ = MakeOption<CBoolOption>(true, "ShowAllWndWhenOpenMultiWnd", "true");
    allowVlinkUseManyProc_ = MakeOption<CBoolOption>(true, "AllowVlinkUseManyProc", "false");
    proParamMax_ = MakeOption<CProParamMaxRepeatCount>(false);
    webConfig_ = MakeOption<CLocalSysOpt>(true, "WEBCONFIG", "127.0.0.1:80");
    dvsReplaced_ = MakeOption<CBoolOption>(true, "DVS_REPLACED", "true");
    openCloseDualLink_ = MakeOption<CBoolOption>(true, "Open-Close-Dual-link", "false");
    procOpenClose_ = MakeOption<CBoolOption>(true, "Proc-Open-Close", "false");
    allowOperSameLevelWnd_ = MakeOption<CBoolOption>(true, "AllowOperSameLevelWnd", "true");
    // No member of this class keeps the SP-As-EP option.
    MakeOption<CBexSPAsEp>(true);
    APShareProtocolOption() = MakeOption<CAPShareProtocol>(true);
    closeWndDelay_ = MakeOption<CIntOption>(true, "CloseWndDelay", "100");
    // Copied once into ints, so these getters keep the values read at Register time.
    ipVideoDefTimeout_ = GetServerConfigInt("IPVIDEO_DEF_TIMEOUT", 0);
    appDefTimeout_ = GetServerConfigInt("APP_DEF_TIMEOUT", 3000);
    vlinkDefTimeout_ = GetServerConfigInt("VLINK_DEF_TIMEOUT", 0);
}

bool CWallOptions::IsPreemptive() const
{
    // Unlike the other flags, a null PREEMPTIVE option counts as false.
    return preemptive_ && preemptive_->GetFlag();
}

int32_t CWallOptions::CloseWndDelay() const
{
    // A null option gives -1, so a missing option and a negative setting both end up as 100. For
    // example, a setting of -5 returns 100 and a setting of 0 returns 0.
    const int32_t delay = closeWndDelay_ ? closeWndDelay_->GetInt() : -1;
    return delay < 0 ? 100 : delay;
}
