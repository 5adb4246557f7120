#include "cubedrv/lcd/Projector08LCD.h"

#include "cubedrv/frames/DriverStatus.h"
#include "model/helpers/DecimalInt.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr uint8_t CMD_FRAME_ADJUST = 0x14;
constexpr uint8_t CMD_COLOR_TEMPERATURE = 0x62;
constexpr uint8_t CMD_BACKLIGHT = 0x33;
constexpr uint8_t CMD_SAVE_MODE = 0x1D;
constexpr uint8_t CMD_LOAD_MODE = 0x1C;

int32_t Number(std::string_view text)
{
    return DecimalToInt32(text);
}

// "A-B" split at the first "-"; without one, both numbers come from the whole text.
std::pair<int32_t, int32_t> NumberPair(std::string_view value)
{
    const size_t dash = value.find('-');
    if (dash == std::string_view::npos)
        return {Number(value), Number(value)};
    return {Number(value.substr(0, dash)), Number(value.substr(dash + 1))};
}

// "R-G-B" split at the first and the last "-"; with a single "-" the middle number is empty, so 0.
std::array<int32_t, 3> NumberTriple(std::string_view value)
{
    const size_t first = value.find('-');
    if (first == std::string_view::npos)
        return {Number(value), Number(value), Number(value)};
    const size_t last = value.rfind('-');
    const std::string_view middle = last > first ? value.substr(first + 1, last - first - 1) : std::string_view{};
    return {Number(value.substr(0, first)), Number(middle), Number(value.substr(last + 1))};
}

// AddressCode: E0 10 06 83, command 1, B, then A as 16 bits, high byte first.
CubeFrame AddressCodeFrame(std::string_view value)
{
    const auto [a, b] = NumberPair(value);
    return {0xE0, 0x10, 0x06, 0x83, 0x01, static_cast<uint8_t>(b), static_cast<uint8_t>((a >> 8) & 0xFF),
        static_cast<uint8_t>(a & 0xFF)};
}

} // namespace

RESULT_STATUS CProjector08LCD::RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
    uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs)
{
    timeoutMs = 30000;
    CubeFrame frame{};
    switch (code) {
    case 0:
        return DriverStatus(BuildPower(addresses, value, allCubes, req) ? 0 : POWER_REFUSED);
    case 17:
        return DriverStatus(BuildOsdKey(addresses, value, allCubes, req) ? 0 : OSD_KEY_REFUSED);
    case 1001: {
        const auto [a, b] = NumberPair(value);
        frame = AddressedFrame(CMD_FRAME_ADJUST, allCubes != 0);
        frame[11] = static_cast<uint8_t>(a);
        frame[12] = static_cast<uint8_t>(b);
        break;
    }
    case 1027: {
        const std::array<int32_t, 3> rgb = NumberTriple(value);
        frame = AddressedFrame(CMD_COLOR_TEMPERATURE, allCubes != 0);
        for (size_t i = 0; i < rgb.size(); ++i)
            frame[11 + i] = static_cast<uint8_t>(rgb[i]);
        break;
    }
    case 1032:
        signalOrigin = static_cast<uint8_t>(Number(value));
        frame = BareFrame(0);
        break;
    case 1033:
        frame = AddressedFrame(CMD_BACKLIGHT, allCubes != 0);
        frame[11] = 9;
        frame[12] = static_cast<uint8_t>(Number(value));
        break;
    case 1035:
    case 1036:
        frame = BareFrame(code == 1035 ? CMD_SAVE_MODE : CMD_LOAD_MODE);
        // Modes count from 1 in the value and from 0 on the panel; cut to 8 bits first, so no value overflows.
        frame[5] = static_cast<uint8_t>(static_cast<uint8_t>(Number(value)) - 1);
        break;
    case 1038:
        frame = AddressCodeFrame(value);
        break;
    default:
        return DriverStatus(OPERATION_NOT_SERVED);
    }
    AppendCubeFrame(req, frame);
    return DriverStatus(0);
}
