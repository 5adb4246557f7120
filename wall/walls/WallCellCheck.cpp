/*
 * Decides whether a window rectangle may lie on a wall and which devices would show it.
 * CheckWindowCells evens out the rectangle and picks the cell array of the window type.
 * FindReferenceDevice then finds the device of the top-left cell, and WalkCells visits every cell
 * of the range, matching each against that reference and collecting the non-empty device keys.
 * Cube windows need cells of the same geometry and model, each holding the whole rectangle. For
 * processor windows, WalkForModel decides from the model text whether cells must hold the same
 * record or only the same model.
 */
#include "wall/walls/Wall.h"

#include "model/vocabulary/ProcessorModelName.h"
#include "model/vocabulary/WindowTypes.h"
#include "platform/Text.h"
#include "wall/walls/MultiWall.h"

namespace {

constexpr RESULT_STATUS kCheckOk(MODULE_SERVER, 0);
// These answer a cell without a device (also an unknown processor model) and a cell whose device
// does not match.
constexpr RESULT_STATUS kNoDevice(MODULE_SERVER, 0x3011);
constexpr RESULT_STATUS kDifferentDevices(MODULE_SERVER, 0x1016);

// How the cells of a window on a processor must agree with the top-left one.
enum class CELL_WALK { SAME_DEVICE, SAME_MODEL };

struct PROCESSOR_WALK {
    bool known = true;
    CELL_WALK walk = CELL_WALK::SAME_DEVICE;
    // The processor is built per output.
    bool perOutput = false;
};

// The first branch that matches wins, so a model containing Bex7 is handled with the Quil group
// even if it contains other names. Velmora must equal the model text; the other names need only
// appear in it.
PROCESSOR_WALK WalkForModel(std::string_view model, int windowType, bool firstSource, bool allowVlinkUseManyProc)
{
    if (ContainsNoCase(model, kQuilModelName) || EqualsNoCase(model, kVelmoraModelName) ||
        ContainsNoCase(model, kBex7ModelName))
        return {true, allowVlinkUseManyProc && windowType == WT_DVP ? CELL_WALK::SAME_MODEL : CELL_WALK::SAME_DEVICE};
    if (ContainsNoCase(model, kTovraModelName))
        return {true, windowType == WT_DVP || firstSource ? CELL_WALK::SAME_MODEL : CELL_WALK::SAME_DEVICE};
    if (ContainsNoCase(model, kWeskModelName) || ContainsNoCase(model, kTarnModelName) ||
        ContainsNoCase(model, kMYRCubeModelName))
        return {};
    if (ContainsNoCase(model, kMR4500ModelName) || ContainsNoCase(model, kNuv6200ModelName))
        return {true, CELL_WALK::SAME_DEVICE, true};
    if (ContainsNoCase(model, kBex5ModelName))
        return {true, EqualsNoCase(model, kBex500ModelName) ? CELL_WALK::SAME_DEVICE : CELL_WALK::SAME_MODEL, true};
    if (ContainsNoCase(model, kNuvModelName))
        return {true, CELL_WALK::SAME_DEVICE, true};
    // The caller refuses an unknown model with 0x3011.
    return {false};
}

// Rectangles come from requests: the test runs in 64 bits with width and height unsigned.
bool IsInside(const WND_RECT& rect, const CWall::WallDisplayDev& device)
{
    // Example: a device at x 1920 with offsetx 0 and width 1920, and a rectangle with left 2000
    // and width 100, gives dx 80; then 0 <= 80 and 1920 >= 180, so the rectangle is inside. A
    // width of -1 becomes 4294967295 and fails.
    const int64_t dx = int64_t{rect.left} - device.x;
    const int64_t dy = int64_t{rect.top} - device.y;
    return device.offsetx <= dx && device.offsety <= dy &&
           int64_t{device.offsetx} + device.width >= dx + static_cast<uint32_t>(rect.width) &&
           int64_t{device.offsety} + device.height >= dy + static_cast<uint32_t>(rect.height);
}

// The cell holds a device of the same geometry and model that holds the whole rectangle.
bool IsSameModel(const CWall::WallDisplayDev& device, const CWall::WallDisplayDev& reference, const WND_RECT& rect)
{
    // The whole rectangle must lie in each cell's device, not only the part over that cell.
    return device.record && IsInside(rect, device) && device.offsetx == reference.offsetx &&
           device.offsety == reference.offsety && device.width == reference.width && device.height == reference.height &&
           EqualsNoCase(device.record->model, reference.record->model);
}

// Examples with unitWidth 1920: left 5 becomes 6, but left 1919 becomes 1918 because 1920 is not
// below the unit width. Width 7 becomes 6, and width 1 becomes 2. With no resource the unit width
// is 0, so an odd left always moves down.
void MakeEven(WND_RECT& rect, uint32_t unitWidth)
{
    const auto left = static_cast<uint32_t>(rect.left);
    if (left & 1u)
        rect.left = static_cast<int>(left + 1u < unitWidth ? left + 1u : left - 1u);
    const auto width = static_cast<uint32_t>(rect.width);
    if (width & 1u)
        rect.width = static_cast<int>(width > 1u ? width - 1u : 2u);
}

} // namespace

RESULT_STATUS CWall::CheckWindowCells(bool firstSource, int windowType, WND_RECT& rect, std::set<std::string>& keys,
                                      bool* perOutputProcessor) const
{
    // The rectangle is evened even when the type is then refused, and the caller keeps the change.
    MakeEven(rect, wall_ ? static_cast<uint32_t>(wall_->unitwidth) : 0u);
    // The keys are emptied up front, so a failure before the walk also answers no keys.
    keys.clear();
    switch (windowType) {
    case WT_LSP:
        return CheckCubeCells(rect, keys);
    case WT_DSP:
        return CheckProcessorCells(dspCells_, false, windowType, rect, keys, perOutputProcessor);
    case WT_DNP: {
        const RESULT_STATUS status = CheckProcessorCells(dnpCells_, false, windowType, rect, keys, perOutputProcessor);
        // A failed DNP check retries on the DSP cells when the wall has any, and answers the DSP
        // status in place of the DNP one.
        if (status.Failed() && !dspCells_.empty())
            return CheckProcessorCells(dspCells_, false, windowType, rect, keys, perOutputProcessor);
        return status;
    }
    case WT_DAP:
        return CheckProcessorCells(dapCells_, firstSource, windowType, rect, keys, perOutputProcessor);
    case WT_DVP:
        return CheckProcessorCells(dvpCells_, false, windowType, rect, keys, perOutputProcessor);
    default:
        return RESULT_STATUS(MODULE_SERVER, 0x3004);
    }
}

RESULT_STATUS CWall::FindReferenceDevice(const DISPLAY_CELLS& cells, const WND_RECT& rect, CELL_RANGE& range) const
{
    // GetCubeCells fails for a rectangle outside the wall, so CellIndex is reached only with a
    // cell inside.
    const RESULT_STATUS status = GetCubeCells(rect, range.first, range.last);
    if (status.Failed())
        return status;
    range.reference = cells[CellIndex(range.first)];
    return range.reference ? kCheckOk : kNoDevice;
}

RESULT_STATUS CWall::CheckCubeCells(const WND_RECT& rect, std::set<std::string>& keys) const
{
    CELL_RANGE range;
    const RESULT_STATUS status = FindReferenceDevice(lspCells_, rect, range);
    if (status.Failed())
        return status;
    // The reference must hold the whole rectangle; the walk then checks it again with every other
    // cell.
    if (!IsInside(rect, *range.reference))
        return RESULT_STATUS(MODULE_SERVER, 0x3006);
    return WalkCells(lspCells_, range, keys,
                     [&](const WallDisplayDev& device) { return IsSameModel(device, *range.reference, rect); });
}

RESULT_STATUS CWall::CheckProcessorCells(const DISPLAY_CELLS& cells, bool firstSource, int windowType,
                                         const WND_RECT& rect, std::set<std::string>& keys,
                                         bool* perOutputProcessor) const
{
    CELL_RANGE range;
    const RESULT_STATUS status = FindReferenceDevice(cells, rect, range);
    if (status.Failed())
        return status;
    const WallDisplayDev& reference = *range.reference;
    // A processor reference also needs a record and a key; all three failures answer 0x3011.
    if (!reference.record || reference.key.empty() || !IsInside(rect, reference))
        return kNoDevice;
    const PROCESSOR_WALK walk =
        WalkForModel(reference.record->model, windowType, firstSource, owner_.Options().AllowVlinkUseManyProc());
    if (!walk.known)
        return kNoDevice;
    // The flag is only ever set, never cleared, so the caller presets it.
    if (walk.perOutput && perOutputProcessor)
        *perOutputProcessor = true;
    if (walk.walk == CELL_WALK::SAME_MODEL)
        return WalkCells(cells, range, keys,
                         [&](const WallDisplayDev& device) { return IsSameModel(device, reference, rect); });
    // Cells are compared by record pointer, so one processor must show the whole range. Only the
    // reference was tested for containment.
    return WalkCells(cells, range, keys, [&](const WallDisplayDev& device) { return device.record == reference.record; });
}

template <class Match>
RESULT_STATUS CWall::WalkCells(const DISPLAY_CELLS& cells, const CELL_RANGE& range, std::set<std::string>& keys,
                               Match match) const
{
    // Rows and columns run inclusive, so a one-cell rectangle visits only the reference. Keys form
    // a set, so a device over several cells counts once.
    for (int row = range.first.y; row <= range.last.y; ++row) {
        for (int column = range.first.x; column <= range.last.x; ++column) {
            const DISPLAY_DEV_PTR& device = cells[CellIndex({column, row})];
            if (!device || !match(*device)) {
                // No partial key set is returned on failure. An empty cell answers 0x3011 and a
                // mismatching one 0x1016.
                keys.clear();
                return device ? kDifferentDevices : kNoDevice;
            }
            // A device without a key passes the check but adds no key.
            if (!device->key.empty())
                keys.insert(device->key);
        }
    }
    return kCheckOk;
}
