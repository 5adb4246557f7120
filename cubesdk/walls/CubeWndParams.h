#pragma once

#include "cubesdk/walls/CubePosition.h"
#include "model/records/WallGeometry.h"
#include "model/records/WindowRecords.h"

#include <cstdint>
#include <map>
#include <vector>

// A cube that a window covers, as the wall engine lists it.
struct CUBE_WND_PIECE {
    int32_t column = 0;
    int32_t row = 0;
    int32_t inputKey = 0;
    int32_t inputFlag = 0;
};

// What a window shows on one of its cubes.
struct CUBE_PIECE_INPUT {
    int32_t inputKey = 0;
    uint8_t inputFlag = 0;

    friend bool operator==(const CUBE_PIECE_INPUT&, const CUBE_PIECE_INPUT&) = default;
};
using CUBE_PIECE_MAP = std::map<CUBE_POSITION, CUBE_PIECE_INPUT>;

// The common part of a window command; handle and rectangle come back as the SDK leaves them.
struct CUBE_BASE_WND_PARAM {
    int32_t handle = -1;
    WND_RECT rect;
    CUBE_PIECE_MAP pieces;
    // The window's resolution class, handed to the cube drivers unchanged.
    int32_t passThrough = 0;

    virtual ~CUBE_BASE_WND_PARAM() = default;
};

// Fills the common part from the wall engine's window. The SDK's input keys and flags are bytes: each piece
// keeps the low byte of both, keyed by its packed position (a later piece at the same position wins).
void FillCubeWndParam(CUBE_BASE_WND_PARAM& param, int32_t handle, const WND_RECT& rect,
    const std::vector<CUBE_WND_PIECE>& pieces, int32_t passThrough);

struct CUBE_OPEN_WND_PARAM : CUBE_BASE_WND_PARAM {
    int32_t style = WINDOW_STYLE_NOT_SET;
};

struct CUBE_MOVE_WND_PARAM : CUBE_BASE_WND_PARAM {
    // The cubes the window covered before the move.
    CUBE_POSITION_WORDS coveredBefore;
};

struct CUBE_SETSIGNAL_PARAM {
    int32_t handle = -1;
    uint8_t takeOver = 0;
    uint8_t channelData = 0;
    int32_t passThrough = 0;

    virtual ~CUBE_SETSIGNAL_PARAM() = default;
};

// The SDK's answer on a cube input's signal; a cube that cannot tell leaves the presets.
struct SIGNAL_RESOLUTION_INFO {
    int32_t resolutionClass = 0;
    uint8_t format = 1;

    virtual ~SIGNAL_RESOLUTION_INFO() = default;
};
