#pragma once

#include "cubedrv/drivers/Projector.h"
#include "cubesdk/links/ComBase.h"

#include <array>
#include <cstdint>
#include <list>
#include <string_view>

// The kinds of a batch's lists, each sent as one stage of a commit.
enum CUBE_BATCH_KIND : uint8_t {
    BATCH_SWITCH_INNER = 0,
    BATCH_SWITCH_LOOP = 1,
    BATCH_SET_SIGNAL = 2,
    BATCH_SET_WND_POSITION = 3,
    BATCH_LOAD_CHANNEL_PARAM = 4,
    BATCH_CLOSE_LSP_WND = 5,
    BATCH_WIN_IMAGE_STOP = 6,
    BATCH_WIN_IMAGE_ACTIVE = 7,
    BATCH_QUERY_SIGNAL_STATE = 8,
};

inline constexpr size_t CUBE_BATCH_KINDS = 9;

// The command name of each stage, by kind.
inline constexpr std::array<std::string_view, CUBE_BATCH_KINDS> CUBE_BATCH_STAGE_NAMES{"SwitchInner", "SwitchLoop",
    "SetSignal", "SetWndPosition", "LoadChannelParam", "CloseLspWnd", "WinImageStop", "WinImageActive",
    "QuarySignalState"};

// Window images are stopped first, windows closed, inputs switched, signals set, their state asked, channel
// parameters loaded, windows placed, and window images activated last.
inline constexpr std::array<CUBE_BATCH_KIND, CUBE_BATCH_KINDS> CUBE_BATCH_COMMIT_ORDER{BATCH_WIN_IMAGE_STOP,
    BATCH_CLOSE_LSP_WND, BATCH_SWITCH_INNER, BATCH_SWITCH_LOOP, BATCH_SET_SIGNAL, BATCH_QUERY_SIGNAL_STATE,
    BATCH_LOAD_CHANNEL_PARAM, BATCH_SET_WND_POSITION, BATCH_WIN_IMAGE_ACTIVE};

// One frame held for a commit. The result record is the caller's; the commit writes the outcome into it.
struct CUBE_BATCH_ITEM {
    CProjector* driver = nullptr;
    CComBase* link = nullptr;
    CubeBytes frame;
    DEVICE_CMD_RESULT* result = nullptr;
    int16_t itemCode = -1; // the Marrow item code of the frame; -1 for inner-input switches
};

// The frames one thread holds for one wall, a list per kind in queue order.
struct CUBE_BATCH {
    std::array<std::list<CUBE_BATCH_ITEM>, CUBE_BATCH_KINDS> lists;
};
