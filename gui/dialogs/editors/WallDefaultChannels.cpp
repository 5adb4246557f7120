#include "gui/dialogs/editors/WallDefaultChannels.h"

#include "gui/shell/seams/CubeChannels.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <map>
#include <utility>

namespace {

struct DEFAULT_SIGNAL {
    const char* name;
    int signalType;
    int channel;
};

// Each default signal feeds the input port of its signal type and number.
constexpr DEFAULT_SIGNAL kDefaults[] = {
    {"VGA", 5, 0}, {"HDMI", 7, 1}, {"DVI", 6, 2}, {"DP", 8, 3}, {"4K-HDMI", 128, 4}};

// The identifier of each default found, by (signal type, channel number); a later match replaces an earlier one.
std::map<std::pair<int, int>, std::string> DefaultSignals()
{
    ZOLT_RESOURCE_LIST stored;
    ResourceMgr().ListAllResources(RT_SIGNAL, false, stored);
    std::map<std::pair<int, int>, std::string> defaults;
    for (const ZOLT_RESOURCE_PTR& resource : stored) {
        const auto* signal = dynamic_cast<const BASE_SIGNAL_RESOURCE*>(resource.get());
        if (!signal)
            continue;
        for (const DEFAULT_SIGNAL& wanted : kDefaults) {
            if (signal->name == wanted.name && signal->output == wanted.signalType)
                defaults[{wanted.signalType, wanted.channel}] = signal->oid;
        }
    }
    return defaults;
}

} // namespace

void SetDefaultChannels(const std::string& wallId, const CUBE_RECORDS& cubes)
{
    const auto defaults = DefaultSignals();
    for (const std::shared_ptr<CUBE_RESOURCE>& cube : cubes) {
        // Without signal channels a cube's loop feeds none of its window channels, so a cube stored without them
        // asks the SDK again.
        if (cube->type == RT_UNIT && (cube->inport.empty() || cube->signalchannel.empty()))
            LoadCubeChannels(wallId, *cube);
        for (SPATH_INPUT_DYNAMIC& input : cube->inport) {
            input.headwater.clear();
            if (input.support.empty())
                continue;
            const auto found = defaults.find({*input.support.begin(), input.logicno});
            if (found != defaults.end())
                input.headwater.push_back({found->second, RT_SIGNAL, 0});
        }
    }
}
