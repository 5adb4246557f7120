#pragma once

// Window type codes; their names in the window-type table are the "type" attributes of window records.
enum WINDOW_TYPE : int {
    WT_NONE = 0,
    WT_LSP = 1,
    WT_DSP = 2,
    WT_DNP = 3,
    WT_DAP = 4,
    WT_MDEVICE = 5,
    WT_DVP = 6,
    WT_PREVIEW = 7,
};
