/*
 * Finds the host and channel that a path source sits on. The channel starts as the source's input
 * port and the host starts empty. A signal record replaces both from its own extra values. A
 * device takes its host from its extra values or, lacking those, from the URL in its control
 * string. The result is true only when a host was found.
 */
#include "spath/rules/DeviceRule.h"

#include "model/helpers/DecimalInt.h"
#include "model/helpers/UrlHelpers.h"
#include "model/records/CubeRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathHeadwater.h"
#include "spath/graph/SPathResourceStore.h"

namespace {

using EXTRA_MAP = std::map<std::string, std::string>;

// The extra values of a device record that has them: the matrix family and cubes.
const EXTRA_MAP* DeviceExtra(const ZOLT_RESOURCE& record)
{
    // A record that matches either cast here never reaches the control-string reading below, even
    // when it has no HostIp entry.
    if (const auto* device = dynamic_cast<const ZOLT_DEVICE_RESOURCE*>(&record))
        return &device->extra;
    if (const auto* cube = dynamic_cast<const BASE_CUBE_RESOURCE*>(&record))
        return &cube->extra;
    return nullptr;
}

bool GetSignalHostChannel(const ZOLT_RESOURCE& record, std::string& host, int& channel)
{
    const auto* signal = dynamic_cast<const SIGNAL_RESOURCE*>(&record);
    if (!signal)
        return false;
    const auto channelText = signal->extra.find("channel");
    const auto hostText = signal->extra.find("HostIp");
    // Both values are needed. With either missing, the channel becomes -1 and the host stays as
    // the caller left it.
    if (channelText == signal->extra.end() || hostText == signal->extra.end()) {
        channel = -1;
        return false;
    }
    channel = DecimalToInt32(channelText->second);
    host = hostText->second;
    return true;
}

} // namespace

bool GetSourceHostChannel(ISPathHeadwater& source, std::string& host, int& channel)
{
    channel = source.GetInport();
    host.clear();
    const ZOLT_RESOURCE_PTR record = SPathResourceStore().GetResource(source.GetType(), source.GetRecord());
    if (!record)
        return false;
    if (source.GetType() == RT_SIGNAL)
        return GetSignalHostChannel(*record, host, channel);
    if (const EXTRA_MAP* extra = DeviceExtra(*record)) {
        if (const auto hostText = extra->find("HostIp"); hostText != extra->end())
            host = hostText->second;
    } else if (const auto* device = dynamic_cast<const BASE_DEVICE_RESOURCE*>(record.get())) {
        SplitUrlHost(device->ctrlstring, host);
    }
    return !host.empty();
}
