/*
 * Rebuilds a wall from a wall resource. SetUp empties the cell grids and device maps, sizes each
 * grid to row times column, builds the cube and processor devices into them, and then creates the
 * wall through the cube SDK. Timings of both phases go to one string stream, which is written to
 * the debug log when one exists. Windows are cleared only when the wall's geometry or oid differs
 * from the previous resource.
 */
#include "wall/walls/Wall.h"

#include "core/diagnostics/DebugLog.h"
#include "core/diagnostics/ElapsedTimer.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/walls/WallDeviceGeometry.h"

#include <sstream>


void CWall::SetUp(const std::shared_ptr<WALL_RESOURCE>& wall)
{
    // Compared before wall_ is replaced. A change of name alone does not count, so open windows
    // are kept.
    const bool changed = !wall_ || wall_->row != wall->row || wall_->column != wall->column ||
                         wall_->unitwidth != wall->unitwidth || wall_->unitheight != wall->unitheight ||
                         wall_->oid != wall->oid || wall_->wallwidth != wall->wallwidth ||
                         wall_->wallheight != wall->wallheight;
    for (DISPLAY_CELLS* cells : {&lspCells_, &dspCells_, &dnpCells_, &dvpCells_, &dapCells_})
        cells->clear();
    cubeDevices_.clear();
    processorDevices_.clear();
    displayIds_.clear();
    wall_ = wall;

    auto text = std::make_unique<std::ostringstream>();
    CElapsedTimer buildTimer(*text, "\nwall name=" + wall->name + " init");
    const size_t cellCount =
        wall->row > 0 && wall->column > 0 ? static_cast<size_t>(wall->row) * static_cast<size_t>(wall->column) : 0;
    for (DISPLAY_CELLS* cells : {&lspCells_, &dspCells_, &dnpCells_, &dvpCells_, &dapCells_})
        cells->resize(cellCount);
    CUBE_RESOURCE_LIST cubes;
    // Fills cubes with each cube resource found, which CreateWall receives below.
    BuildCubeDevices(cubes);
    BuildProcessorDevices();
    buildTimer.End();

    CElapsedTimer createTimer(*text, "\nwall name=" + wall->name + " cube sdk create wall");
    // Only the low eight bits of each sync start coordinate are passed. For example, 260 becomes
    // 4.
    const GRID_INDEX master{wall->syncStartIndex.x & 0xFF, wall->syncStartIndex.y & 0xFF};
    neighbours_.cubeSdk->CreateWall(wall->oid, wall->row, wall->column, master, cubes);
    if (changed) {
        WND_STATUSTREE_LIST results;
        ClearWindows(results);
    }
    windows_->SetWallId(wall->oid);
    createTimer.End();
    if (const std::shared_ptr<CDebugLog> log = GetDebugLog())
        log->WriteStream(text);
}

bool CWall::IsCellInside(const GRID_INDEX& cell) const
{
    // The bounds check callers make before PutInCells, which indexes without one.
    return cell.x >= 0 && cell.y >= 0 && cell.x < wall_->column && cell.y < wall_->row;
}

size_t CWall::CellIndex(const GRID_INDEX& cell) const
{
    // Row-major order. Example: cell x=2, y=1 on a 6-column wall is index 8.
    return static_cast<size_t>(cell.y) * static_cast<size_t>(wall_->column) + static_cast<size_t>(cell.x);
}

void CWall::PutInCells(unsigned windowTypes, const GRID_INDEX& cell, const DISPLAY_DEV_PTR& device)
{
    const size_t index = CellIndex(cell);
    for (int type : {WT_LSP, WT_DSP, WT_DNP, WT_DAP, WT_DVP}) {
        // Each type whose bit is set has its entry at this cell replaced; unset types keep their
        // entry.
        if (windowTypes & CellsOfType(type))
            (*CellsOf(type))[index] = device;
    }
}

void CWall::BuildCubeDevices(CUBE_RESOURCE_LIST& cubes)
{
    for (const WALL_UNIT_INDEX& item : wall_->lsp) {
        auto cube = std::dynamic_pointer_cast<CUBE_RESOURCE>(neighbours_.resources->GetResource(RT_UNIT, item.oid));
        if (!cube)
            continue;
        cubes.push_back(cube);
        auto device = std::make_shared<WallDisplayDev>();
        // Offset from the cube's own index to its place on the wall, scaled by the wall's unit
        // size.
        device->x = Pixels(int64_t{item.index.x} - cube->index.x, wall_->unitwidth);
        device->y = Pixels(int64_t{item.index.y} - cube->index.y, wall_->unitheight);
        device->width = static_cast<uint32_t>(Pixels(cube->unitwidth, cube->column));
        device->height = static_cast<uint32_t>(Pixels(cube->unitheight, cube->row));
        device->record = cube;
        device->key = item.oid;
        cubeDevices_[item.oid] = device;
        // Cubes outside the grid are still passed to CreateWall and kept in cubeDevices_, but fill
        // no cell.
        if (IsCellInside(item.index))
            PutInCells(CellsOfType(WT_LSP), item.index, device);
    }
}

