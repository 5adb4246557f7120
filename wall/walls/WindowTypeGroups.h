#pragma once

#include "model/vocabulary/WindowTypes.h"

// Windows shown by cubes.
constexpr bool IsCubeWindowType(int type)
{
    return type == WT_LSP;
}

// Windows shown by processor outputs.
constexpr bool IsProcessorWindowType(int type)
{
    return type == WT_DSP || type == WT_DNP || type == WT_DAP || type == WT_DVP;
}
