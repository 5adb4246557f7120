/*
 * Opens or moves a window spliced over 08LCD panels. SetWndPosition groups the covered cubes by
 * link. For each group it finds the shown cubes' rows, columns and top-left cube, computes the
 * window rectangle from the model's cube size, and has the top-left driver build an open-window
 * frame, which is sent without a reply. The first failing group stops the rest, and groups already
 * sent stay sent. MoveLspWnd turns a move into a position request that shows every new piece and
 * adds each previously covered cube as a left piece.
 */
#include "cubedrv/frames/CubeModelFamily.h"
#include "cubesdk/tables/CubeModelRegistry.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "platform/Clock.h"

#include <optional>

namespace {

constexpr std::string_view kSetWndPosition = "SetWndPosition";
// Pause after each group's frame.
constexpr uint32_t kAfterPositionFrameMs = 150;
// The piece of a cube that a moved window leaves.
constexpr CUBE_PIECE_INPUT kLeftCube{143, 0};

// The input channel the cube shows for the input key: through its loop map to its inner map.
std::optional<uint32_t> InputChannelOf(const CProjector& cube, int32_t inputKey)
{
    // The loop map takes the input key to an inner key, and the inner map takes that to a channel;
    // if either lookup misses, there is no channel.
    const auto loop = cube.loopMap.find(static_cast<uint32_t>(inputKey));
    if (loop == cube.loopMap.end())
        return std::nullopt;
    const auto channel = cube.inputChannelMap.find(loop->second);
    if (channel == cube.inputChannelMap.end())
        return std::nullopt;
    return channel->second;
}

} // namespace

RESULT_STATUS CCubeWall::SetWndPosition(
    DEVICE_CMD_RESULT& result, const CUBE_OPEN_WND_PARAM_SDK& param, WND_RECT& rect)
{
    std::lock_guard operation(operationLock_);
    rect = param.rect;
    const auto covered = [&](const CProjector& cube) { return param.pieces.contains({cube.row, cube.column}); };
    for (const CUBE_LINK_GROUP& group : GroupByLink(covered)) {
        const CProjector& first = *group.cubes.front()->driver;
        // The 08LCD panels alone splice a window over several cubes.
        if (!IsCube08LCD(first.model))
            return SdkStatus(CUBESDK_WINDOWS_NOT_SUPPORTED);
        std::set<uint32_t> channels;
        std::set<uint8_t> rows;
        std::set<uint8_t> columns;
        CProjector* topLeft = nullptr;
        for (const CUBE_WALL_DRIVER* entry : group.cubes) {
            CProjector& cube = *entry->driver;
            const CUBE_POSITION position{cube.row, cube.column};
            // Channels are gathered from all covered cubes, shown or not; left cubes look up
            // kLeftCube's input key.
            if (const std::optional<uint32_t> channel = InputChannelOf(cube, param.pieces.at(position).inputKey))
                channels.insert(*channel);
            if (!param.shownCubes.contains(position))
                continue;
            rows.insert(cube.row);
            columns.insert(cube.column);
            // The top-left cube has the smallest row plus column, and the first one found wins a
            // tie. Between (0,2) and (1,0), (1,0) is chosen because 1 is less than 2.
            if (!topLeft || cube.row + cube.column < topLeft->row + topLeft->column)
                topLeft = &cube;
        }
        // With no shown cube, the group's first cube is used.
        if (!topLeft)
            topLeft = group.cubes.front()->driver.get();
        const auto model = CubeModelRegistry().find(first.model);
        if (model == CubeModelRegistry().end())
            return SdkStatus(CUBESDK_MODEL_NOT_REGISTERED);
        const int32_t width = model->second.width;
        const int32_t height = model->second.height;
        // Top-left (1,2), two rows and three columns of 1920x1080 cubes give
        // {3840,1080,5760,2160}. Each group overwrites rect, so the last group sent sets the value
        // the caller receives.
        rect = {topLeft->column * width, topLeft->row * height, static_cast<int32_t>(columns.size()) * width,
            static_cast<int32_t>(rows.size()) * height};

        const CUBE_PIECE_INPUT& piece = param.pieces.at({topLeft->row, topLeft->column});
        CUBE_DRIVER_WND_RECORD window{static_cast<uint32_t>(param.handle), static_cast<uint32_t>(piece.inputKey),
            {static_cast<int32_t>(rows.size()), static_cast<int32_t>(columns.size()), 0, 0},
            static_cast<uint32_t>(param.style), piece.inputFlag, static_cast<uint32_t>(param.passThrough)};
        DEVICE_CMD_RESULT item = MakeCubeResult(kSetWndPosition, first.name, SdkStatus(0));
        CubeBytes frame;
        uint8_t sent = 0;
        uint32_t extra = 0;
        // Panels that show different inputs take the split form.
        const bool built = channels.size() < 2 ? topLeft->OpenWindow(first.address, window, sent, frame, extra)
                                               : topLeft->OpenWindows(first.address, window, sent, frame);
        item.status = built ? group.link->Send(portNumber_, frame, portSettings_) : SdkStatus(CUBESDK_NO_WINDOW_FRAME);
        result.subroutine.push_back(item);
        if (item.status.Failed())
            return SdkStatus(CUBESDK_PARTLY_FAILED);
        SleepMs(kAfterPositionFrameMs);
    }
    return SdkStatus(0);
}

RESULT_STATUS CCubeWall::MoveLspWnd(const CUBE_MOVE_WND_PARAM& param, WND_RECT& rect, DEVICE_CMD_RESULT& result)
{
    std::lock_guard operation(operationLock_);
    CUBE_OPEN_WND_PARAM_SDK moved;
    // Copies only the base window fields; pieces and shown cubes are filled below.
    static_cast<CUBE_BASE_WND_PARAM&>(moved) = param;
    for (const auto& [position, piece] : param.pieces)
        moved.shownCubes.insert(position);
    // A cube the window leaves gets no close frame: the position frame tells it.
    for (const int32_t value : param.coveredBefore)
        moved.pieces.try_emplace(CubePositionOfWord(value), kLeftCube);
    return SetWndPosition(result, moved, rect);
}
