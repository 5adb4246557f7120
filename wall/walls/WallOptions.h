#pragma once

#include "core/options/APShareProtocol.h"
#include "core/options/BoolOption.h"
#include "core/options/IntOption.h"
#include "core/options/LocalSysOpt.h"
#include "core/options/ProParamMaxRepeatCount.h"

#include <cstdint>
#include <memory>

// The process-wide "AP-Share-Protocol" option, read by the processor signal steps; the multi-wall manager
// creates it at start and releases it at shut-down.
std::shared_ptr<CAPShareProtocol>& APShareProtocolOption();

// The system options that govern window operations, each loaded from SERVERCONFIG.xml when it is built. Read
// before the options exist, a flag counts as set (but "PREEMPTIVE" as not set) and the pause as 100 ms.
class CWallOptions {
public:
    // Builds the options in their order and adds all but "PREEMPTIVE" and "PPARAM.MAX" to the option manager,
    // with "SP-As-EP" and "AP-Share-Protocol"; then reads the three default time-outs.
    void Register();

    bool IsPreemptive() const;
    bool ShowAllWndWhenApplyMode() const { return FlagOf(showAllWndWhenApplyMode_); }
    bool ShowAllWndWhenOpenMultiWnd() const { return FlagOf(showAllWndWhenOpenMultiWnd_); }
    bool AllowVlinkUseManyProc() const { return FlagOf(allowVlinkUseManyProc_); }
    bool DvsReplaced() const { return FlagOf(dvsReplaced_); }
    bool OpenCloseDualLink() const { return FlagOf(openCloseDualLink_); }
    bool ProcOpenClose() const { return FlagOf(procOpenClose_); }
    // The pause between stages of a window change, in milliseconds; 100 when negative.
    int32_t CloseWndDelay() const;

    int32_t IpVideoDefTimeout() const { return ipVideoDefTimeout_; }
    int32_t AppDefTimeout() const { return appDefTimeout_; }
    int32_t VlinkDefTimeout() const { return vlinkDefTimeout_; }

private:
    static bool FlagOf(const std::shared_ptr<CBoolOption>& option) { return !option || option->GetFlag(); }

    std::shared_ptr<CBoolOption> preemptive_;
    std::shared_ptr<CBoolOption> showAllWndWhenApplyMode_;
    std::shared_ptr<CBoolOption> showAllWndWhenOpenMultiWnd_;
    std::shared_ptr<CBoolOption> allowVlinkUseManyProc_;
    std::shared_ptr<CProParamMaxRepeatCount> proParamMax_;
    std::shared_ptr<CLocalSysOpt> webConfig_;
    std::shared_ptr<CBoolOption> dvsReplaced_;
    std::shared_ptr<CBoolOption> openCloseDualLink_;
    std::shared_ptr<CBoolOption> procOpenClose_;
    std::shared_ptr<CBoolOption> allowOperSameLevelWnd_;
    std::shared_ptr<CIntOption> closeWndDelay_;
    int32_t ipVideoDefTimeout_ = 0;
    int32_t appDefTimeout_ = 3000;
    int32_t vlinkDefTimeout_ = 0;
};
