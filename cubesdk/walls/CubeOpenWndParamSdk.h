#pragma once

#include "cubesdk/walls/CubeWndParams.h"

// The SDK's copy of a window to place: the host's fields and the cubes the window shows on (for a move, the
// pieces also name the cubes it leaves, which it does not show on).
struct CUBE_OPEN_WND_PARAM_SDK : CUBE_BASE_WND_PARAM {
    int32_t style = WINDOW_STYLE_NOT_SET;
    CUBE_POSITION_SET shownCubes;
};

// Handle, rectangle, pieces, pass-through value and style of the host's record; no shown cube yet.
inline CUBE_OPEN_WND_PARAM_SDK BuildOpenWndParamSdk(const CUBE_OPEN_WND_PARAM& host)
{
    CUBE_OPEN_WND_PARAM_SDK sdk;
    static_cast<CUBE_BASE_WND_PARAM&>(sdk) = host;
    sdk.style = host.style;
    return sdk;
}
