/*
 * Copies a window's handle, rectangle and resolution class into the parameter and rebuilds its
 * piece map, keeping only the low byte of each key and flag.
 */
#include "cubesdk/walls/CubeWndParams.h"

void FillCubeWndParam(CUBE_BASE_WND_PARAM& param, int32_t handle, const WND_RECT& rect,
    const std::vector<CUBE_WND_PIECE>& pieces, int32_t passThrough)
{
    param.handle = handle;
    param.rect = rect;
    param.pieces.clear();
    for (const CUBE_WND_PIECE& piece : pieces) {
        param.pieces[PackCubePosition(GRID_INDEX{piece.column, piece.row})] =
            CUBE_PIECE_INPUT{piece.inputKey & 0xFF, static_cast<uint8_t>(piece.inputFlag)};
    }
    param.passThrough = passThrough;
}
