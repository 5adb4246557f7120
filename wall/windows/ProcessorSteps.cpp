/*
 * Drives the wall's processor manager. It does bulk switches and releases from a switch map, with
 * one result per processor channel, and it switches a single processor part.
 * ForEachProcessorChannel walks the map in key order and appends each result with the processor
 * type already set before calling the step, so the step fills a result that is already in the
 * list. The manager is reached through the multi-wall's neighbours, and its processors pointer
 * must be set.
 */
#include "wall/windows/ProcessorSteps.h"

#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"

#include <cstdint>

namespace {

template <class Step>
void ForEachProcessorChannel(const SPATH_SWITCH_MAP& map, std::list<DEVICE_CMD_RESULT>& results, Step step)
{
    for (const auto& [processor, channels] : map) {
        for (const auto& [channel, values] : channels) {
            DEVICE_CMD_RESULT& result = results.emplace_back();
            result.type = kProcessorResultType;
            step(processor, channel, values, result);
        }
    }
}

} // namespace

void SwitchProcessorChannels(CMultiWall& multiWall, const SPATH_SWITCH_MAP& processorSwitches,
                             std::list<DEVICE_CMD_RESULT>& results)
{
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    ForEachProcessorChannel(processorSwitches, results, [&](const std::string& processor, int channel,
                                                            const std::set<int>& outputs, DEVICE_CMD_RESULT& result) {
        processors.SwitchChannel(processor, channel, outputs, result);
    });
}

void ReleaseProcessorChannels(CMultiWall& multiWall, const SPATH_SWITCH_MAP& processorReleases,
                              std::list<DEVICE_CMD_RESULT>& results)
{
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    ForEachProcessorChannel(processorReleases, results, [&](const std::string& processor, int channel,
                                                            const std::set<int>& values, DEVICE_CMD_RESULT& result) {
        processors.ReleaseChannel(processor, channel, values, result);
    });
}

void SwitchProcessorPartChannel(CMultiWall& multiWall, const std::string& processor, int channel,
                                const std::set<int>& sources, DEVICE_CMD_RESULT& result, int signalType)
{
    if (channel == -1 || sources.empty())
        return;
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    if (signalType != kSignalTypeDP && signalType != kSignalTypeDualLink) {
        // Other signal types send every source to the one channel in a single call.
        processors.SwitchChannel(processor, channel, sources, result);
        return;
    }
    // For example, channel 0x0102 with three sources gives n = 2 and h = 1, so the sources go to
    // 0x0105, 0x0106 and 0x0107.
    const int64_t number = channel & 0xFF;
    const int high = (channel >> 8) & 0xFF;
    const int64_t count = static_cast<int64_t>(sources.size());
    int64_t index = 0;
    bool skipped = false;
    for (int source : sources) {
        // When n is 0, the first source gets -1 and is skipped. Large counts can also pass 255.
        const int64_t own = count * number - 1 + index++;
        // A number outside the low byte would change the second byte: another channel group.
        if (own < 0 || own > 0xFF) {
            skipped = true;
            continue;
        }
        // Each switch reports into the same result.
        processors.SwitchChannel(processor, high << 8 | static_cast<int>(own), {source}, result);
    }
    if (skipped)
        result.status = RESULT_STATUS(MODULE_SERVER, 0x3007);
}
