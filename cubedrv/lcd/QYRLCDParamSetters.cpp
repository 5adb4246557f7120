/*
 * Keeps a process-wide table that maps each parameter name to the frame bytes that set it. The
 * table is filled once, and writing a parameter list into an LCD frame goes through it.
 */
#include "cubedrv/lcd/QYRLCDParamSetters.h"

#include "cubedrv/channels/ChannelValueNames.h"

#include <map>
#include <mutex>
#include <string>

namespace {

constexpr uint8_t NO_MASK = 0;

struct QYRLCD_PARAM_SETTER {
    uint8_t command = 0;
    uint8_t valueByte = 0;
    // Bit k stands for byte 6 + k; NO_MASK leaves byte 14 alone.
    uint8_t mask = NO_MASK;
    bool channelInByte7 = false;
    // The value is a level name, written as 1 for open and 0 otherwise.
    bool levelName = false;
};

// Being a function-local static, the table exists before first use; std::less<> lets find take
// other string types without building a std::string.
std::map<std::string, QYRLCD_PARAM_SETTER, std::less<>>& Setters()
{
    static std::map<std::string, QYRLCD_PARAM_SETTER, std::less<>> setters;
    return setters;
}

} // namespace

void FillQYRLCDParamSetters()
{
    static std::once_flag filled;
    // Each mask bit matches its value byte. Luminance has mask 4, which is bit 2, so byte 6 + 2 =
    // 8; Hue has mask 64, which is bit 6, so byte 12.
    std::call_once(filled, [] {
        // The analog-RGB input carries its sampling phase and frequency in the bytes of saturation and hue.
        Setters() = {
            {"LspOffset", {27, 8, 4, true}},
            {"FspOffset", {27, 9, 8, true}},
            {"Luminance", {28, 8, 4, true}},
            {"Contrast", {28, 9, 8, true}},
            {"Acutance", {28, 10, 16, true}},
            {"Saturation", {28, 11, 32, true}},
            {"Hue", {28, 12, 64, true}},
            {"SamplingClkPhase", {28, 11, 32, true}},
            {"Frequency", {28, 12, 64, true}},
            {"LoopLStartOffset", {16, 7, NO_MASK, false}},
            {"LoopFStartOffset", {16, 8, NO_MASK, false}},
            {"HDMI_ELECLLEVEL", {39, 7, NO_MASK, false, true}},
        };
    });
}

bool ApplyQYRLCDParamList(const CHANNEL_PARAM_LIST& list, CubeFrame& frame, uint8_t channel)
{
    FillQYRLCDParamSetters();
    for (const auto& [name, value] : list) {
        const auto found = Setters().find(name);
        // An unknown name stops the walk with the earlier pairs already in the frame and byte 15
        // not updated.
        if (found == Setters().end())
            return false;
        const QYRLCD_PARAM_SETTER& setter = found->second;
        frame[4] = setter.command;
        frame[setter.valueByte] =
            setter.levelName ? (value == HDMI_LEVEL_OPEN ? 1 : 0) : ReadChannelValue<uint8_t>(value);
        if (setter.mask != NO_MASK)
            frame[14] = setter.mask;
        // The channel is written to byte 7 after the value, so a later row with this flag replaces
        // a level value written to byte 7 earlier in the list.
        if (setter.channelInByte7)
            frame[7] = channel;
    }
    // The checksum over bytes 0 to 14 is computed only after every pair is written, so it covers
    // all of them; an empty list still gets a checksum and returns true.
    frame[15] = CubeChecksum(frame.data(), 15);
    return true;
}
