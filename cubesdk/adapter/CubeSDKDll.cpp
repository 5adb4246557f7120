/*
 * Starts the cube SDK and wraps its entries for the host: batch commits, model and channel
 * queries, wall creation and signal resolution. Every wrapper calls through table_, which Init
 * fills. Each converts between the host's records (GRID_INDEX, CUBE_RESOURCE) and the SDK's packed
 * positions and unit params.
 */
#include "cubesdk/adapter/CubeSDKDll.h"

#include "core/options/ServerOptions.h"
#include "cubesdk/adapter/OfflineShortCut.h"
#include "cubesdk/entries/CubeSdkEntries.h"

namespace {

// Each list takes its map's values in key order.
template <class CHANNEL>
void CopyChannels(const std::map<int32_t, CHANNEL>& channels, std::vector<CHANNEL>& list)
{
    // Resizing drops any earlier items past the map's count, and every remaining item is
    // overwritten, so the list ends as exactly the map's values.
    list.resize(channels.size());
    auto item = list.begin();
    for (const auto& [key, channel] : channels)
        *item++ = channel;
}

} // namespace

RESULT_STATUS CCubeSDKDll::Init()
{
    return Init(CubeSdkEntries());
}

RESULT_STATUS CCubeSDKDll::Init(const CUBE_SDK_TABLE& entries)
{
    table_ = entries;
    return table_.InitCubeSDK(CUBE_SERVICE_URLS{TavikUrl(), MarrowUrl()});
}

RESULT_STATUS CCubeSDKDll::CommitBatch(const std::string& wallKey, bool synchronise, CUBE_POSITION_SET& cubes)
{
    if (TakeOfflineShortCut())
        return OFFLINE_SUCCESS;
    // The SDK gets the caller's cubes only when synchronising; otherwise it starts from an empty
    // set. What it reports is merged into the caller's set: caller {A} and SDK report {B} leave
    // {A, B}.
    CUBE_POSITION_SET working;
    if (synchronise)
        working = cubes;
    const RESULT_STATUS status = table_.CommitCubeBatch(wallKey, synchronise ? 1 : 0, working);
    // A synchronising commit empties the set whatever its status.
    if (synchronise)
        cubes.clear();
    else
        cubes.insert(working.begin(), working.end());
    return status;
}

RESULT_STATUS CCubeSDKDll::GetCubeModels(std::vector<CUBE_MODEL_ITEM>& items)
{
    CUBE_MODEL_REFS models;
    const RESULT_STATUS status = table_.GetCubeModelList(models);
    // On failure items is left untouched.
    if (status.Failed())
        return status;
    items.resize(models.size());
    for (size_t i = 0; i < models.size(); ++i)
        FillCubeModelItem(models[i], items[i]);
    return status;
}

RESULT_STATUS CCubeSDKDll::GetCubeChannels(const std::string& wallKey, const GRID_INDEX& cube, CUBE_HARDWAREINFO& info)
{
    CUBE_CHANNEL_DESC channels;
    const RESULT_STATUS status = table_.GetCubeChannels(wallKey, PackCubePosition(cube), channels);
    // Stored before the failure check, so a caller can read the outcome from info alone.
    info.status = status;
    if (status.Failed())
        return status;
    info.index = cube;
    info.engine = channels.engine;
    info.mcu = channels.mcu;
    info.fpga = channels.fpga;
    info.flash = channels.flash;
    CopyChannels(channels.inputs, info.inport);
    CopyChannels(channels.normalOutputs, info.outport);
    // The loop feeds the window channels only from signal channels; without them the windows would show nothing.
    CopyChannels(channels.signalOutputs.empty() ? channels.normalOutputs : channels.signalOutputs,
        info.signalchannel);
    CopyChannels(channels.windowOutputs, info.wndchannel);
    return status;
}

RESULT_STATUS CCubeSDKDll::CreateWall(const std::string& wallKey, int rows, int columns, const GRID_INDEX& master,
    const std::list<std::shared_ptr<CUBE_RESOURCE>>& cubes)
{
    std::vector<CUBE_UNIT_PARAM> units;
    units.reserve(cubes.size());
    for (const std::shared_ptr<CUBE_RESOURCE>& cube : cubes)
        units.push_back(MakeCubeUnitParam(*cube));
    return table_.CreateCubeWall(wallKey, rows, columns, units, PackCubePosition(master));
}

RESULT_STATUS CCubeSDKDll::GetSignalResolution(int& format, const std::string& cubeId, uint8_t signalType, bool flag)
{
    if (TakeOfflineShortCut())
        return OFFLINE_SUCCESS;
    SIGNAL_RESOLUTION_INFO info;
    // flag maps inversely: true passes 0, false passes 1.
    const RESULT_STATUS status = table_.GetSignalResolution(cubeId, flag ? 0 : 1, signalType, info);
    // Written even on failure, from whatever info then holds.
    format = info.format;
    return status;
}
