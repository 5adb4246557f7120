/*
 * Builds and reads the frames of this engine family. Each request builder fills a zeroed
 * CubeFrameParams with its parameter bytes and passes it, with a command byte, to AppendFrame.
 * AppendFrame wraps the parameters with the family's class byte and this cube's own address, then
 * appends the frame to req. The address lists handed to the builders are not read; the target
 * always comes from this driver's address field. Answers are read through frameClass. The power
 * and model-name parsers reuse CheckReply and ParseEngineCode instead of reading bytes themselves.
 */
#include "cubedrv/drivers/ProjectorQOV2.h"

#include "cubedrv/frames/EngineModelName.h"
#include "model/helpers/DecimalInt.h"

#include <utility>

namespace {

constexpr uint8_t CMD_POWER = 0x03;
constexpr uint8_t CMD_POWER_ALL = 0x83;
constexpr uint8_t CMD_STATUS_QUERY = 0x04;
constexpr uint8_t CMD_SWITCH_INNER = 0x09;
constexpr uint8_t CMD_LOOP_INPUT = 0x0C;
constexpr uint8_t CMD_INPUT_SOURCE = 0x16;
// SwitchLoop maps index n to bit 0x80 >> n of params[1] and to byte params[2 + n], so one byte of
// flags limits it to eight indexes.
constexpr uint32_t LOOP_INDEXES = 8;

} // namespace

CProjectorQOV2::CProjectorQOV2(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
    const CUBE_HARDWARE_TEXTS& hardware)
    : CProjector(std::move(cubeName), cubeRow, cubeColumn, std::move(cubeModel), hardware)
{
}

CProjectorQOV2::~CProjectorQOV2() = default;

void CProjectorQOV2::AppendFrame(CubeBytes& req, uint8_t command, const CubeFrameParams& params) const
{
    // Only the low byte of address enters the frame, so address 0x0105 is sent as 0x05.
    AppendCubeFrame(req, BuildCubeFrame(frameClass.classByte, static_cast<uint8_t>(address), command, params));
}

bool CProjectorQOV2::SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType,
    uint8_t option, uint8_t& sent, CubeBytes& req)
{
    // The base records the input channel and empties req, so it must run first; the frame appended
    // below is then all that req holds.
    CProjector::SwitchInner(addr, windowNumber, subIndex, inputType, option, sent, req);
    CubeFrameParams params{};
    // Every byte set here carries the 0x80 bit. For example, windowNumber 0x123, subIndex 2,
    // inputType 1 and option 0 give 0x82, 0x81, 0x23 and 0xC1.
    params[3] = static_cast<uint8_t>(0x80 | (subIndex & 0x0F));
    params[4] = static_cast<uint8_t>(0x80 | ((windowNumber >> 8) & 0x0F));
    params[5] = static_cast<uint8_t>(windowNumber);
    params[6] = static_cast<uint8_t>((option ? 0x80 : 0xC0) | (inputType & 3));
    AppendFrame(req, CMD_SWITCH_INNER, params);
    sent = 1;
    return true;
}

bool CProjectorQOV2::SwitchLoop(uint16_t, uint32_t index, uint32_t value, uint8_t& sent, CubeBytes& req, uint32_t&)
{
    // Nothing is appended and sent is left untouched for an index of 8 or more.
    if (index >= LOOP_INDEXES)
        return false;
    CubeFrameParams params{};
    // For example, index 2 with value 7 sets params[1] to 0x20 and params[4] to 7.
    params[1] = static_cast<uint8_t>(0x80 >> index);
    params[2 + index] = static_cast<uint8_t>(value);
    AppendFrame(req, CMD_LOOP_INPUT, params);
    sent = 1;
    return true;
}

bool CProjectorQOV2::BuildPower(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    // The match is exact and case-sensitive, so "on" is refused.
    if (value != "ON" && value != "OFF")
        return false;
    CubeFrameParams params{};
    params[1] = value == "ON" ? 0 : 1;
    // The broadcast command is the single-cube command with the 0x80 bit added.
    AppendFrame(req, allCubes ? CMD_POWER_ALL : CMD_POWER, params);
    return true;
}

bool CProjectorQOV2::BuildPowerQuery(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendFrame(req, CMD_STATUS_QUERY, {});
    return true;
}

bool CProjectorQOV2::BuildInputSourceQuery(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    // The query and the set share command 0x16; the set marks itself with params[1] = 1.
    AppendFrame(req, CMD_INPUT_SOURCE, {});
    return true;
}

bool CProjectorQOV2::BuildInputSource(const CubeAddressList&, const std::string& value, uint8_t, CubeBytes& req)
{
    CubeFrameParams params{};
    params[1] = 1;
    // The parsed number is cut to its low byte, so "258" is sent as 2.
    params[2] = static_cast<uint8_t>(DecimalToInt32(value));
    AppendFrame(req, CMD_INPUT_SOURCE, params);
    return true;
}

bool CProjectorQOV2::CheckReply(uint32_t, const CubeBytes& reply, RESULT_STATUS& status)
{
    uint8_t data = 0;
    // The data byte is read only so the frame gets checked; its value is dropped, and code plays
    // no part.
    status = ReadReplyByte(frameClass, reply, data);
    return status.Succeeded();
}

bool CProjectorQOV2::ParsePowerReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
    CHANNEL_PARAM_LIST&)
{
    // The qualified call bypasses any subclass override of CheckReply. A failed check of any kind
    // yields "OFF" together with false.
    const bool on = CProjectorQOV2::CheckReply(code, reply, status);
    value = on ? "ON" : "OFF";
    return on;
}

bool CProjectorQOV2::ParseModelName(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
    CHANNEL_PARAM_LIST& values)
{
    std::string engineCode;
    // This class's own ParseEngineCode returns false, so code 305 fails here unless a subclass
    // supplies the engine code.
    if (!ParseEngineCode(code, reply, status, engineCode, values))
        return false;
    // True is returned even when the code has no known name and value ends up empty.
    value = EngineModelName(engineCode);
    return true;
}
