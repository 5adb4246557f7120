#pragma once

#include "spath/rules/IPCDeviceRules.h"

#include <map>
#include <string>

// The targets a host feeds, and the channel the host was first set to.
struct RGB_HOST_USES {
    int channel = -1;
    SPATH_TARGET_USES targets;
};

// A budget per host; with auto-selection a host serves one channel at a time.
class CRGBDeviceRule : public CIPCDeviceRule {
public:
    CRGBDeviceRule(std::string name, uint32_t limit, bool autoSelect)
        : CIPCDeviceRule(std::move(name), limit), autoSelect(autoSelect)
    {
    }

    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;

    // Host -> its channel and target inputs.
    std::map<std::string, RGB_HOST_USES> videoHosts;
    std::map<std::string, RGB_HOST_USES> audioHosts;
    bool autoSelect;

private:
    std::map<std::string, RGB_HOST_USES>& Hosts(bool audio) { return audio ? audioHosts : videoHosts; }
};
