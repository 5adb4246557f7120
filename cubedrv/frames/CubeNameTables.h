#pragma once

#include <array>
#include <string_view>

// Names that the drivers and the channel-property code send, compare and produce. Texts are UTF-8.

// Test patterns of the engines; the last one is sent as 256.
inline constexpr auto TEST_PATTERN_NAMES = std::to_array<std::string_view>({"QOV.Desktop.DRGB", "QOV.Desktop.ARGB",
    "QOV.Desktop.CIRCLE", "QOV.Desktop.CHECKER", "QOV.Desktop.256GRAYSCALE", "QOV.Desktop.BARS", "QOV.Desktop.BLACK",
    "QOV.Desktop.WHITE", "QOV.Desktop.RED", "QOV.Desktop.GREEN", "QOV.Desktop.BLUE", "QOV.Desktop.CYAN",
    "QOV.Desktop.MAGENTA", "QOV.Desktop.YELLOW", "QOV.Desktop.8CLASS-GRAYSCALE(VERTICAL)",
    "QOV.Desktop.8CLASS-GRAYSCALE(CROSSWISE)", "QOV.Desktop.DRGB.back"});

inline constexpr auto LCD_TEST_PATTERN_NAMES = std::to_array<std::string_view>({"QOV.Desktop.BLACK",
    "QOV.Desktop.WHITE", "QOV.Desktop.RED", "QOV.Desktop.GREEN", "QOV.Desktop.BLUE", "QOV.Desktop.YELLOW",
    "QOV.Desktop.CYAN", "QOV.Desktop.MAGENTA", "QOV.Desktop.BARS", "QOV.Desktop.CHECKER"});

inline constexpr auto PANEL_COLOR_TEMP_NAMES = std::to_array<std::string_view>({"LCDPANEL_COLORTEMP_MODE_6500",
    "LCDPANEL_COLORTEMP_MODE_7200", "LCDPANEL_COLORTEMP_MODE_9300", "LCDPANEL_COLORTEMP_MODE_CUSTOM"});
inline constexpr auto SIGNAL_COLOR_TEMP_NAMES = std::to_array<std::string_view>({"LCDSIGNAL_COLORTEMP_MODE_6500",
    "LCDSIGNAL_COLORTEMP_MODE_7200", "LCDSIGNAL_COLORTEMP_MODE_9300", "LCDSIGNAL_COLORTEMP_MODE_CUSTOM"});

// The models that an engine code names; two carry a full-width plus sign (U+FF0B).
inline constexpr auto CUBE_MODEL_NAMES = std::to_array<std::string_view>({"QOV-T7", "QOV-T7+", "QOV-RDL", "QOV-R5DL",
    "QOV-T7DL+", "QOV_T7DL+II", "QOV-R5DL(4100K61)", "QOV-T7DL+(4100K61)", "QOV-T7＋(4100K61)", "L-PZ7301", "L-PZ7302",
    "L-PZ7303(QOV2)", "QOV-T7＋(K60)", "QOV-R5DL(K60)", "QOV_T7DL+II(K60)"});

// The values of a cube input channel.
inline constexpr auto CHANNEL_PROPERTY_NAMES = std::to_array<std::string_view>({"LspOffset", "FspOffset", "LwdOffset",
    "FwdOffset", "TPOffsetPerline", "Luminance", "Contrast", "Acutance", "Saturation", "Chrominance", "Hue", "Gain",
    "AutoGain", "ManualGain", "CrOffset", "YOffset", "CbOffset", "CrGain", "YGain", "CbGain", "SamplingClkPhase",
    "PumpCurrent", "AutoWhiteBalance", "ROffset", "GOffset", "BOffset", "RGain", "GGain", "BGain", "V3.LPixels",
    "V3.FPixels", "V3.ColorSpace", "V3.HDCPSUPPORT", "V3.3DMode", "ImageEnhance", "ImageOptimize_closeAll",
    "DarkFieldEnhance", "ImageOptimize_DarkValue", "Defrog", "ImageOptimize_Defrogging", "Sharpen",
    "ImageOptimize_Sharpen", "LoopLStartOffset", "LoopFStartOffset", "Frequency", "OddEvenSwitch", "QOV3.4K3D.Odd",
    "QOV3.4K3D.Even", "HDMI_ELECLLEVEL", "HDMI_ELECLLEVEL_OPEN", "HDMI_ELECLLEVEL_CLOSE", "V3.Decoloration",
    "ManualGainValue", "V3.SigIndex", "Format", "V3.LDESpAbs", "V3.FDESpAbs", "V3.LTPAbsVal", "V3.FTPAbsVal"});

inline constexpr auto COLOR_SPACE_NAMES = std::to_array<std::string_view>({"QOV3.COLORSPACE.YUV", "QOV3.COLORSPACE.RGB",
    "QOV3.COLORSPACE.YCRCB"});
inline constexpr auto THREE_D_MODE_NAMES = std::to_array<std::string_view>({"3DMODE_2D", "3DMODE_FRAMESEQUENTIAL",
    "3DMODE_FRAMEPACKING", "3DMODE_SIDEBYSIDEFULL", "3DMODE_TOPANDBOTTOM", "3DMODE_SIDEBYSIDEHALF"});
inline constexpr auto GAIN_MODE_NAMES = std::to_array<std::string_view>({"Automatic", "Forbidded", "Manual-1",
    "Manual-2", "Manual-3"});
inline constexpr auto VIDEO_STANDARD_NAMES = std::to_array<std::string_view>({"AUTO", "NTSC", "PAL", "SECAM"});
// Put before an input type that the list builders do not know.
inline constexpr std::string_view UNKNOWN_INPUT_TYPE_PREFIX = "UNKNOWN TYPE: ";

// Element and attribute names of the channel-property files.
inline constexpr auto CHANNEL_PROPERTY_FILE_NAMES = std::to_array<std::string_view>({"CubeChannelPropertyDesp", "param",
    "radiogroup", "item", "oid", "value", "ui", "readonly"});

// The anti-ageing interval an LCD panel driver remembers before any is set.
inline constexpr std::string_view INITIAL_ANTI_AGEING_INTERVAL = "1";
