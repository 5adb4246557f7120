/*
 * Turns the first (name, value) pair of a channel-parameter list into bytes 9 to 11 of a
 * one-parameter frame and seals the frame with a checksum in byte 15. A name-keyed table, filled
 * once, gives each property its encoding kind and sub-codes. Encode picks the sub-code by protocol
 * generation, reads the value text as a 16-bit number and writes it according to its kind. The
 * colour-space and 3D-mode kinds instead choose their sub-code from the target's sub-index and
 * input type.
 */
#include "cubedrv/channels/ChannelValueEncoders.h"

#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/frames/SignMagnitude.h"

#include <map>
#include <mutex>
#include <string>

namespace {

enum class EncodeKind { Signed, Unsigned, ManualGain, Decoloration, Gain, ColorSpace, ThreeDMode };

struct CHANNEL_VALUE_ENCODER {
    EncodeKind kind = EncodeKind::Unsigned;
    uint8_t subCode = 0;
    // The colour levels have other sub-codes on the oldest engines.
    uint8_t subCodeAtGeneration0 = 0;
};

// Where the frame goes: the generation picks between the two sub-codes, and the sub-index and
// input type pick the colour-space and 3D-mode layouts.
struct ENCODE_TARGET {
    int32_t generation;
    uint32_t subIndex;
    uint32_t inputType;
};

std::map<std::string, CHANNEL_VALUE_ENCODER, std::less<>>& Encoders()
{
    // std::less<> lets find take any text comparable with std::string, with no key string built
    // for the lookup.
    static std::map<std::string, CHANNEL_VALUE_ENCODER, std::less<>> encoders;
    return encoders;
}

void WriteValue(CubeFrame& frame, uint16_t value)
{
    // High byte first: 1023 (0x03FF) gives byte 10 = 0x03 and byte 11 = 0xFF.
    frame[10] = static_cast<uint8_t>(value >> 8);
    frame[11] = static_cast<uint8_t>(value);
}

void WriteName(CubeFrame& frame, uint8_t subCode, ChannelValueTable table, std::string_view value)
{
    frame[9] = subCode;
    frame[10] = 0;
    // A name missing from the table leaves byte 11 as it was, though bytes 9 and 10 are already
    // written.
    if (const std::optional<uint8_t> code = ChannelValueCode(table, value))
        frame[11] = *code;
}

void WriteColorSpace(CubeFrame& frame, const ENCODE_TARGET& target, std::string_view value)
{
    // Only sub-index 0 gets a colour space, and only for input type 2 (component table, sub-code
    // 13) or 3 (HDMI table, sub-code 4); any other target leaves the frame unchanged.
    if (target.subIndex != 0)
        return;
    if (target.inputType == 2)
        WriteName(frame, 13, COMPONENT_COLOR_SPACE_VALUES, value);
    else if (target.inputType == 3)
        WriteName(frame, 4, HDMI_COLOR_SPACE_VALUES, value);
}

void WriteThreeDMode(CubeFrame& frame, const ENCODE_TARGET& target, std::string_view value)
{
    frame[10] = 0;
    frame[11] = ThreeDModeCode(value);
    // Byte 9 is set only for sub-index 3 of input type 2 or sub-index 0 of types 5 and 7;
    // otherwise it keeps what the caller put there, while bytes 10 and 11 are always written.
    if (target.subIndex == 3 && target.inputType == 2)
        frame[9] = 10;
    else if (target.subIndex == 0 && (target.inputType == 5 || target.inputType == 7))
        frame[9] = 8;
}

void Encode(const CHANNEL_VALUE_ENCODER& encoder, const ENCODE_TARGET& target, std::string_view value,
    CubeFrame& frame)
{
    // Example: "CrOffset" writes sub-code 9 at generation 0 and 5 at any later generation.
    const uint8_t subCode = target.generation == 0 ? encoder.subCodeAtGeneration0 : encoder.subCode;
    // Read once for every kind, and the name-valued kinds ignore it. "-5" reads as 65531, and the
    // Signed case casts that back to -5 before the sign-and-magnitude step.
    const uint16_t number = ReadChannelValue<uint16_t>(value);
    switch (encoder.kind) {
    case EncodeKind::Signed:
        frame[9] = subCode;
        WriteValue(frame, ToSignMagnitude(static_cast<int16_t>(number)));
        break;
    case EncodeKind::Unsigned:
        frame[9] = subCode;
        WriteValue(frame, number);
        break;
    case EncodeKind::ManualGain:
        frame[9] = subCode;
        WriteValue(frame, number);
        // The high bit of byte 10 is set on top of the number, so "300" (0x012C) gives bytes 0x81
        // and 0x2C.
        frame[10] = static_cast<uint8_t>(frame[10] | 0x80);
        break;
    case EncodeKind::Decoloration:
        WriteName(frame, subCode, DECOLORATION_VALUES, value);
        break;
    case EncodeKind::Gain:
        frame[9] = subCode;
        // Only "AutoGain" writes a value byte; any other text leaves bytes 10 and 11 as they were.
        if (value == "AutoGain")
            frame[10] = 0;
        break;
    case EncodeKind::ColorSpace:
        WriteColorSpace(frame, target, value);
        break;
    case EncodeKind::ThreeDMode:
        WriteThreeDMode(frame, target, value);
        break;
    }
}

CHANNEL_VALUE_ENCODER Same(EncodeKind kind, uint8_t subCode)
{
    return {kind, subCode, subCode};
}

} // namespace

void FillChannelValueEncoders()
{
    static std::once_flag filled;
    // std::call_once keeps callers arriving at the same time from building the map twice or
    // reading it half filled.
    std::call_once(filled, [] {
        using enum EncodeKind;
        Encoders() = {
            {"LspOffset", Same(Signed, 0)},
            {"FspOffset", Same(Signed, 1)},
            {"LwdOffset", Same(Signed, 2)},
            {"FwdOffset", Same(Signed, 3)},
            {"TPOffsetPerline", Same(Signed, 4)},
            {"Luminance", Same(Unsigned, 4)},
            {"Contrast", Same(Unsigned, 5)},
            {"Acutance", Same(Unsigned, 6)},
            {"Saturation", Same(Unsigned, 7)},
            {"Chrominance", Same(Unsigned, 8)},
            {"V3.Decoloration", Same(Decoloration, 9)},
            {"Gain", Same(Gain, 10)},
            {"ManualGainValue", Same(ManualGain, 10)},
            {"CrOffset", {Unsigned, 5, 9}},
            {"ROffset", {Unsigned, 5, 9}},
            {"YOffset", {Unsigned, 6, 10}},
            {"GOffset", {Unsigned, 6, 10}},
            {"CbOffset", {Unsigned, 7, 11}},
            {"BOffset", {Unsigned, 7, 11}},
            {"CrGain", {Unsigned, 8, 12}},
            {"RGain", {Unsigned, 8, 12}},
            {"YGain", {Unsigned, 9, 13}},
            {"GGain", {Unsigned, 9, 13}},
            {"CbGain", {Unsigned, 10, 14}},
            {"BGain", {Unsigned, 10, 14}},
            {"SamplingClkPhase", {Unsigned, 11, 19}},
            {"PumpCurrent", {Unsigned, 12, 20}},
            {"V3.ColorSpace", Same(ColorSpace, 0)},
            {"V3.3DMode", Same(ThreeDMode, 0)},
        };
    });
}

bool ApplyChannelValueEncoders(const CHANNEL_PARAM_LIST& list, CubeFrame& frame, int32_t generation,
    uint32_t subIndex, uint32_t inputType)
{
    FillChannelValueEncoders();
    // Only the first pair is encoded; every later pair in the list is ignored.
    if (!list.empty()) {
        const auto& [name, value] = list.front();
        const auto found = Encoders().find(name);
        if (found == Encoders().end())
            return false;
        Encode(found->second, {generation, subIndex, inputType}, value, frame);
    }
    // The checksum covers bytes 0 to 14, so it must come after bytes 9 to 11 have their final
    // values.
    frame[15] = CubeChecksum(frame.data(), 15);
    return true;
}
