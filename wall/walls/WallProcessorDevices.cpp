/*
 * Builds display devices for the processors named in the wall's processor areas and files them in
 * the per-window-type cell grids. Each processor model is matched against a fixed table. The table
 * decides whether one device fills every cell of the area or a copy of it is made for each output
 * cell. A device's offset comes from where the outputs shared by wall and processor begin on each
 * side. PutInCells indexes the grids directly, so they must already be sized to row times column,
 * as SetUp does before calling BuildProcessorDevices.
 */
#include "wall/walls/Wall.h"

#include "model/vocabulary/ProcessorModelName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "platform/Text.h"
#include "spath/graph/SPathKeys.h"
#include "wall/walls/WallDeviceGeometry.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>

namespace {

// AREA fills the area's cells. The two per-output builders differ only in how each output's key is
// made.
enum class PROCESSOR_BUILDER { AREA, OUTPUT_CHANNEL_KEY, OUTPUT_PORT_KEY };

// Grid bits for each window type, combined in the table rows below and tested in PutInCells.
constexpr unsigned DSP = CellsOfType(WT_DSP);
constexpr unsigned DNP = CellsOfType(WT_DNP);
constexpr unsigned DAP = CellsOfType(WT_DAP);
constexpr unsigned DVP = CellsOfType(WT_DVP);

// How the devices of a processor model are built, first match winning: the cells of the processor's area (area
// builder) or of each output (per-output builders) take the device, and for some models the cells of each output
// also take the whole processor.
struct PROCESSOR_BUILDER_ROW {
    std::string_view model;
    bool equals;
    PROCESSOR_BUILDER builder;
    unsigned deviceCells;
    unsigned processorCells;
};

// Order matters because every row but one matches by case-insensitive substring. A model name
// containing an earlier row's text gets that earlier row.
constexpr std::array<PROCESSOR_BUILDER_ROW, 11> kProcessorBuilders{{
    {kTovraModelName, false, PROCESSOR_BUILDER::AREA, DVP | DAP, 0},
    {kQuilModelName, false, PROCESSOR_BUILDER::AREA, DVP | DNP | DAP | DSP, 0},
    {kVelmoraModelName, true, PROCESSOR_BUILDER::AREA, DVP | DNP | DAP | DSP, 0},
    {kBex7ModelName, false, PROCESSOR_BUILDER::OUTPUT_CHANNEL_KEY, DSP, DVP | DNP | DAP},
    {kWeskModelName, false, PROCESSOR_BUILDER::AREA, DVP | DNP | DSP, 0},
    {kTarnModelName, false, PROCESSOR_BUILDER::AREA, DVP | DNP | DSP, 0},
    {kBex5ModelName, false, PROCESSOR_BUILDER::OUTPUT_CHANNEL_KEY, DSP, 0},
    {kMR4500ModelName, false, PROCESSOR_BUILDER::OUTPUT_CHANNEL_KEY, DSP, 0},
    {kNuv6200ModelName, false, PROCESSOR_BUILDER::OUTPUT_CHANNEL_KEY, DSP, 0},
    {kMYRCubeModelName, false, PROCESSOR_BUILDER::OUTPUT_PORT_KEY, DSP | DNP, 0},
    {kNuvModelName, false, PROCESSOR_BUILDER::OUTPUT_CHANNEL_KEY, DSP, 0},
}};

const PROCESSOR_BUILDER_ROW* FindProcessorBuilder(std::string_view model)
{
    for (const PROCESSOR_BUILDER_ROW& row : kProcessorBuilders) {
        if (row.equals ? EqualsNoCase(model, row.model) : FindNoCase(model, row.model) != std::string_view::npos)
            return &row;
    }
    return nullptr;
}

// Row-major order with both numbers compared unsigned.
bool CellBefore(const GRID_INDEX& a, const GRID_INDEX& b)
{
    // The unsigned casts place negative coordinates after all non-negative ones. For example, a
    // cell at y=-1 sorts after one at y=5.
    return std::tuple(static_cast<uint32_t>(a.y), static_cast<uint32_t>(a.x)) <
           std::tuple(static_cast<uint32_t>(b.y), static_cast<uint32_t>(b.x));
}

// The smallest output cell among the boards, or the fallback when there is none.
template <class Boards>
GRID_INDEX TopLeftOutput(const Boards& boards, const GRID_INDEX& fallback)
{
    // Among equal cells, min_element keeps the first board.
    const auto first = std::min_element(boards.begin(), boards.end(),
                                        [](const SIGNAL_BOARD& a, const SIGNAL_BOARD& b) { return CellBefore(a.cube, b.cube); });
    return first == boards.end() ? fallback : first->cube;
}

bool SameOutput(const SIGNAL_BOARD& a, const SIGNAL_BOARD& b)
{
    // The cube cell is not compared, so the same output can sit at different cells in the area and
    // in the processor.
    return a.slot == b.slot && a.channel == b.channel && a.ip == b.ip;
}

} // namespace

void CWall::BuildProcessorDevices()
{
    for (const WALL_PROC_AREA& area : wall_->pro) {
        // Areas whose oid does not resolve to a processor resource are skipped.
        auto processor =
            std::dynamic_pointer_cast<PROCESSOR_RESOURCE>(neighbours_.resources->GetResource(RT_PROCESSOR, area.oid));
        if (processor)
            BuildProcessorDevice(area, processor);
    }
}

void CWall::BuildProcessorDevice(const WALL_PROC_AREA& area, const std::shared_ptr<PROCESSOR_RESOURCE>& processor)
{
    const PROCESSOR_BUILDER_ROW* builder = FindProcessorBuilder(processor->model);
    if (!builder)
        return;
    // The processor's own records of the outputs this area also lists, keeping the processor's
    // cells for them.
    std::list<SIGNAL_BOARD> shared;
    std::copy_if(processor->display.begin(), processor->display.end(), std::back_inserter(shared), [&](const SIGNAL_BOARD& board) {
        return std::any_of(area.display.begin(), area.display.end(),
                           [&](const SIGNAL_BOARD& own) { return SameOutput(board, own); });
    });
    // The offset is the cell difference between this area's first output on the wall and the same
    // outputs' first cell on the processor, scaled by the wall's unit size. With no outputs, the
    // area's and processor's begin indexes are used.
    const GRID_INDEX wallFirst = TopLeftOutput(area.display, area.beginindex);
    const GRID_INDEX processorFirst = TopLeftOutput(shared, processor->beginindex);
    auto device = std::make_shared<WallDisplayDev>();
    device->x = Pixels(int64_t{wallFirst.x} - processorFirst.x, wall_->unitwidth);
    device->y = Pixels(int64_t{wallFirst.y} - processorFirst.y, wall_->unitheight);
    device->width = static_cast<uint32_t>(Pixels(processor->unitwidth, processor->column));
    device->height = static_cast<uint32_t>(Pixels(processor->unitheight, processor->row));
    device->record = processor;
    device->key = area.oid;
    // Stored under the area's oid even for per-output models. A second area with the same oid
    // replaces it.
    processorDevices_[area.oid] = device;

    if (builder->builder == PROCESSOR_BUILDER::AREA) {
        // Only the cells inside the wall, which also bounds the walk over a large area.
        const int64_t lastRow = std::min<int64_t>(area.endindex.y, int64_t{wall_->row} - 1);
        const int64_t lastColumn = std::min<int64_t>(area.endindex.x, int64_t{wall_->column} - 1);
        // Negative begin indexes start at 0. An area wholly outside the wall fills no cell but its
        // device stays in processorDevices_.
        for (int64_t row = std::max(area.beginindex.y, 0); row <= lastRow; ++row) {
            for (int64_t column = std::max(area.beginindex.x, 0); column <= lastColumn; ++column)
                PutInCells(builder->deviceCells, GRID_INDEX{static_cast<int>(column), static_cast<int>(row)}, device);
        }
        return;
    }
    for (const SIGNAL_BOARD& output : area.display) {
        const std::string key = builder->builder == PROCESSOR_BUILDER::OUTPUT_PORT_KEY
                                    ? MakeSPathPortKey(output.cube, area.oid)
                                    : MakeSPathChannelKey(area.oid, output);
        // Each key is recorded before the inside check, so outputs outside the wall still appear
        // in displayIds_.
        displayIds_.push_back(key);
        if (!IsCellInside(output.cube))
            continue;
        // A copy of the processor device carrying this output's cell and key. Rows with
        // processorCells bits also put the whole-processor device into those grids at the same
        // cell; a zero mask puts nothing.
        auto outputDevice = std::make_shared<WallDisplayDev>(*device);
        outputDevice->column = output.cube.x;
        outputDevice->row = output.cube.y;
        outputDevice->key = key;
        PutInCells(builder->deviceCells, output.cube, outputDevice);
        PutInCells(builder->processorCells, output.cube, device);
        processorDevices_[key] = outputDevice;
    }
}
