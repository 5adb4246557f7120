#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"

#include <array>
#include <set>
#include <vector>

namespace {

// An input channel: its index and the input type codes it takes.
struct PANEL_INPUT {
    int32_t index;
    std::set<int> types;
};

// An output row of a type table: its key, the inputs available to it and its signal types.
struct PANEL_OUTPUT {
    int32_t key;
    std::set<int> inputs;
    std::set<int> signalTypes;
};

// The channel table and the three type tables (normal, window and signal outputs) of one panel model.
struct PANEL_CHANNELS {
    std::vector<PANEL_INPUT> inputs;
    std::array<std::vector<PANEL_OUTPUT>, 3> outputs;
};

const PANEL_CHANNELS QK7140_CHANNELS{{{0, {5}}, {1, {7}}, {2, {6}}, {3, {8}}, {4, {128}}},
    {{{{0, {0, 1, 2, 3, 4}, {6}}}, {{128, {0}, {6}}}, {}}}};

const PANEL_CHANNELS L764_CHANNELS{
    {{0, {5}}, {1, {7}}, {2, {6}}, {3, {1}}, {4, {6, 7, 20}}, {6, {5}}, {8, {6}}, {9, {1, 6, 20}}},
    {{{{0, {0, 1, 2, 3, 4, 6, 8, 9}, {6}}, {1, {2, 4}, {6}}}, {{128, {0}, {6}}}, {{0, {1}, {20}}}}}};

std::map<int32_t, SPATH_OUTPUT_STATIC> OutputTable(const std::vector<PANEL_OUTPUT>& rows)
{
    std::map<int32_t, SPATH_OUTPUT_STATIC> table;
    for (const PANEL_OUTPUT& row : rows) {
        SPATH_OUTPUT_STATIC& output = table[row.key];
        output.logicno = row.key;
        output.support = row.signalTypes;
        output.availableinput = row.inputs;
    }
    return table;
}

} // namespace

RESULT_STATUS CCubeWall::GetCubeChannels(CUBE_POSITION position, CUBE_CHANNEL_DESC& channels)
{
    std::lock_guard lock(operationLock_);
    const CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NO_SUCH_CUBE);
    const CProjector& cube = *entry->driver;
    if (!Is08LCDCube(cube))
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    const PANEL_CHANNELS& panel = cube.model == "L-764" ? L764_CHANNELS : QK7140_CHANNELS;
    channels.inputs.clear();
    for (const PANEL_INPUT& row : panel.inputs) {
        SPATH_INPUT_STATIC& input = channels.inputs[row.index];
        input.logicno = row.index;
        input.support = row.types;
        input.desc = "CubeChann";
    }
    channels.normalOutputs = OutputTable(panel.outputs[0]);
    channels.windowOutputs = OutputTable(panel.outputs[1]);
    channels.signalOutputs = OutputTable(panel.outputs[2]);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}
