#pragma once

#include "platform/ResultStatus.h"

#include <list>
#include <memory>
#include <string>

class ISPathHeadwater;

// A device rule limits how far one IP-video source device (an IP-video box, known by its host address) may
// be shared. Each rule governs one source model; it counts only the uses told to it through Occupy and
// Release. Source: what feeds the hop (its identifier, type and channel). Target: the device whose input is
// taken (its name and input port, and the signal type of the output the hop uses).
class CSPathDeviceRule {
public:
    virtual ~CSPathDeviceRule() = default;
    // The model the rule was configured for.
    virtual const std::string& GetName() const = 0;
    // 0x10001:0 when the source may feed the target; any other code refuses.
    virtual RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) = 0;
    // Record or drop one use; always -1. Releasing what was never occupied changes nothing.
    virtual int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) = 0;
    virtual int Release(ISPathHeadwater& source, ISPathHeadwater& target) = 0;
    // A separate budget for audio hops; only the rules that count per host have one.
    virtual void SetAudioLimit(int /*limit*/) {}
};

using SPATH_DEVICE_RULE_LIST = std::list<std::shared_ptr<CSPathDeviceRule>>;

// The host address of the IP-video box behind the source, and the source's channel on it, from the resource
// store: a signal's extra values "HostIp" and "channel"; a device's "HostIp", or the host of its address.
// False when the source is not stored or its host is not known.
bool GetSourceHostChannel(ISPathHeadwater& source, std::string& host, int& channel);
