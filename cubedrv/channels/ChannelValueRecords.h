#pragma once

#include <array>
#include <cstdint>

// The adjustable values of one input channel of one cube, one record per kind of input. Each field carries
// the property named beside it. A reply decoder fills a record, list parsers fill it from a parameter list,
// and the list and document builders read it.
//
// Records of the newer engines start at the values that their load streams leave out (offsets 0,
// luminance, contrast and saturation 127, colour offsets 1023, gains 824, sampling phase 16, colour space 1),
// so a list that names only the changed values loads only those. Their signal index starts at 0: 0xFF
// means "no signal" and would make every document read-only and every list fail.

inline constexpr uint8_t NO_SIGNAL_INDEX = 0xFF;

struct QOV3_SIGNAL_OFFSETS {
    int16_t lspOffset = 0; // "LspOffset"
    int16_t fspOffset = 0; // "FspOffset"
    int16_t lwdOffset = 0; // "LwdOffset"
    int16_t fwdOffset = 0; // "FwdOffset"
};

// Filled from a separate image-enhancement answer when the driver has one.
struct QOV3_IMAGE_OPTIMIZE {
    uint8_t imageEnhance = 0; // "ImageEnhance", the image-enhance code
    uint8_t darkValue = 0;    // "ImageOptimize_DarkValue"
    uint8_t defrogging = 0;   // "ImageOptimize_Defrogging"
    uint8_t sharpen = 0;      // "ImageOptimize_Sharpen"
    uint8_t oddEvenSwitch = 0; // "OddEvenSwitch"
};

// Three colour offsets and three gains: "CrOffset", "YOffset", "CbOffset", "CrGain", "YGain", "CbGain" of a
// component input; "ROffset", "GOffset", "BOffset", "RGain", "GGain", "BGain" of an analog-RGB input.
struct QOV3_COLOR_LEVELS {
    std::array<uint16_t, 3> offset{1023, 1023, 1023};
    std::array<uint16_t, 3> gain{824, 824, 824};
};

struct QOV3_VIDEO_CHANNEL_PARAM {
    QOV3_SIGNAL_OFFSETS offsets;
    uint8_t luminance = 127;    // "Luminance"
    uint8_t contrast = 127;     // "Contrast"
    uint8_t acutance = 0;       // "Acutance"
    uint8_t saturation = 127;   // "Saturation"
    uint8_t chrominance = 0;    // "Chrominance"
    uint8_t decoloration = 0;   // "V3.Decoloration"
    uint16_t manualGainValue = 0; // "ManualGainValue"
    uint8_t format = 0;         // "Format"
    uint8_t gain = 0;           // "Gain", the gain mode
    uint8_t sigIndex = 0;       // "V3.SigIndex"
    uint16_t lPixels = 0;       // "V3.LPixels"
    uint16_t fPixels = 0;       // "V3.FPixels"
    QOV3_IMAGE_OPTIMIZE image;
};

struct QOV3_YCRCB_CHANNEL_PARAM {
    QOV3_SIGNAL_OFFSETS offsets;
    int16_t tpOffsetPerline = 0; // "TPOffsetPerline"
    QOV3_COLOR_LEVELS levels;    // "CrOffset" ... "CbGain"
    uint8_t samplingClkPhase = 16; // "SamplingClkPhase"
    uint8_t pumpCurrent = 0;     // "PumpCurrent"
    uint8_t colorSpace = 1;      // "V3.ColorSpace", component colour-space code
    uint8_t sigIndex = 0;        // "V3.SigIndex"
    uint16_t lPixels = 0;        // "V3.LPixels"
    uint16_t fPixels = 0;        // "V3.FPixels"
    QOV3_IMAGE_OPTIMIZE image;
};

struct QOV3_ARGB_CHANNEL_PARAM {
    QOV3_SIGNAL_OFFSETS offsets;
    int16_t tpOffsetPerline = 0; // "TPOffsetPerline"
    QOV3_COLOR_LEVELS levels;    // "ROffset" ... "BGain"
    uint8_t samplingClkPhase = 16; // "SamplingClkPhase"
    uint8_t pumpCurrent = 0;     // "PumpCurrent"
    uint8_t sigIndex = 0;        // "V3.SigIndex"
    uint16_t lDESpAbs = 0;       // "V3.LDESpAbs"
    uint16_t fDESpAbs = 0;       // "V3.FDESpAbs"
    uint16_t lPixels = 0;        // "V3.LPixels"
    uint16_t fPixels = 0;        // "V3.FPixels"
};

// No signal index: the digital-RGB document is never read-only.
struct QOV3_DRGB_CHANNEL_PARAM {
    QOV3_SIGNAL_OFFSETS offsets;
    uint16_t lPixels = 0;    // "V3.LPixels"
    uint16_t fPixels = 0;    // "V3.FPixels"
    uint16_t lDESpAbs = 0;   // "V3.LDESpAbs"
    uint16_t fDESpAbs = 0;   // "V3.FDESpAbs"
    uint16_t lTPAbsVal = 0;  // "V3.LTPAbsVal"
    uint16_t fTPAbsVal = 0;  // "V3.FTPAbsVal"
    uint8_t threeDMode = 0;  // "V3.3DMode"
    QOV3_IMAGE_OPTIMIZE image;
};

struct QOV3_HDMI_CHANNEL_PARAM {
    QOV3_SIGNAL_OFFSETS offsets;
    uint8_t colorSpace = 1;  // "V3.ColorSpace", HDMI colour-space code
    uint8_t sigIndex = 0;    // "V3.SigIndex"
    uint16_t lPixels = 0;    // "V3.LPixels"
    uint16_t fPixels = 0;    // "V3.FPixels"
    uint8_t hdcpSupport = 0; // "V3.HDCPSUPPORT"
    uint8_t threeDMode = 0;  // "V3.3DMode"
    QOV3_IMAGE_OPTIMIZE image;
};

struct QOV3_SDI_CHANNEL_PARAM {
    QOV3_SIGNAL_OFFSETS offsets;
    uint8_t sigIndex = 0;   // "V3.SigIndex"
    uint16_t lPixels = 0;   // "V3.LPixels"
    uint16_t fPixels = 0;   // "V3.FPixels"
    uint8_t threeDMode = 0; // "V3.3DMode"
    QOV3_IMAGE_OPTIMIZE image;
};

// Offsets of a stream input. givenMask: bit 0 "LspOffset", bit 1 "FspOffset", bit 2 "LwdOffset", bit 3
// "FwdOffset", set by the list parser for each offset that the list gave.
struct QOV3_OFFSET_CHANNEL_PARAM {
    QOV3_SIGNAL_OFFSETS offsets;
    uint8_t givenMask = 0;
};

// Records of the LCD panels start at 0: their load frames carry every field, and the analog record's
// fields 8 and 9 carry different properties for different inputs.

// Video and component inputs name the fields as below; the analog-RGB input carries "SamplingClkPhase" in
// saturation and "Frequency" in hue. The component document also shows hue as "Chrominance".
struct QYRLCD_ANALOG_CHANNEL_PARAM {
    uint8_t lspOffset = 0;  // "LspOffset"
    uint8_t fspOffset = 0;  // "FspOffset"
    uint8_t offset3 = 0;    // further values of the offsets answer, shown under no property
    uint8_t offset4 = 0;
    uint8_t luminance = 0;  // "Luminance"
    uint8_t contrast = 0;   // "Contrast"
    uint8_t acutance = 0;   // "Acutance"
    uint8_t saturation = 0; // "Saturation" / "SamplingClkPhase"
    uint8_t hue = 0;        // "Hue" / "Frequency"
    uint8_t loopLStartOffset = 0; // "LoopLStartOffset"
    uint8_t loopFStartOffset = 0; // "LoopFStartOffset"
};

struct QYRLCD_DIGITAL_CHANNEL_PARAM {
    uint8_t luminance = 0; // "Luminance"
    uint8_t contrast = 0;  // "Contrast"
    uint8_t acutance = 0;  // "Acutance"
};

struct QYRLCD_HDMI_LEVEL_PARAM {
    uint8_t levelGiven = 0; // set to 1 by the list parser
    uint8_t level = 0;      // "HDMI_ELECLLEVEL": 0 closed, any other value open
};
