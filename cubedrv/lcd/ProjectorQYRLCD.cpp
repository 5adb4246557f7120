/*
 * Builds the QYR panel's switch, window, synchronise and loop frames on top of the QOV2 dispatch.
 * Every frame starts from LcdFrame, gets its values in bytes 7 to 14 and leaves through
 * AppendLcdFrame, which adds the checksum. SwitchInner keeps the last full-screen sub-index in the
 * loop map under key 0x80, and OpenWindow finds window inputs in the same map. Closing windows
 * shows the default channel from the configuration.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/frames/CubeDriverHost.h"
#include "cubedrv/lcd/QYRLCDCommands.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr uint8_t FULL_SCREEN_INPUT = 0x80;
// The loop-map key under which the sub-index last switched to full screen is kept.
constexpr uint32_t FULL_SCREEN_KEY = 0x80;
constexpr uint32_t INPUT_WITHOUT_SWITCH = 8;

constexpr std::array<std::pair<std::string_view, uint8_t>, 9> DEFAULT_CHANNELS{{{"DEFAULT_CHANNEL_CVBS1", 0},
    {"DEFAULT_CHANNEL_CVBS2", 1}, {"DEFAULT_CHANNEL_SVIDEO", 2}, {"DEFAULT_CHANNEL_YPbPr", 3},
    {"DEFAULT_CHANNEL_ARGB", 4}, {"DEFAULT_CHANNEL_HDMI", 5}, {"DEFAULT_CHANNEL_DRGB", 6},
    {"DEFAULT_CHANNEL_TESTPATTERN", 7}, {"DEFAULT_CHANNEL_NDECOLLATOR", 9}}};
constexpr uint8_t TEST_PATTERN_CHANNEL = 7;

uint8_t DefaultChannel()
{
    const std::optional<std::string> name = CubeDriverHost().ConfigValue("DEFAULT_CHANNEL");
    for (const auto& [text, code] : DEFAULT_CHANNELS) {
        // An absent setting compares unequal to every name, so it falls back to the test pattern,
        // as an unknown name does.
        if (name == text)
            return code;
    }
    return TEST_PATTERN_CHANNEL;
}

} // namespace

CProjectorQYRLCD::CProjectorQYRLCD(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
    const CUBE_HARDWARE_TEXTS& hardware)
    : CProjectorQOV2(std::move(cubeName), cubeRow, cubeColumn, std::move(cubeModel), hardware)
{
    frameClass = LCD_FRAME_CLASS;
}

uint8_t CProjectorQYRLCD::ValueByte(const std::string& value)
{
    return ReadChannelValue<uint8_t>(value);
}

CubeFrame CProjectorQYRLCD::LcdFrame(uint8_t command, bool write, uint8_t allCubes) const
{
    // Bytes 0 to 4 are AA 88, the class byte, the address cut to 8 bits and the command; a nonzero
    // allCubes turns e.g. 0x21 into 0xA1.
    CubeFrame frame{0xAA, 0x88, frameClass.classByte, static_cast<uint8_t>(address),
        static_cast<uint8_t>(allCubes ? command | 0x80 : command)};
    frame[6] = write ? 1 : 0;
    return frame;
}

void CProjectorQYRLCD::AppendLcdFrame(CubeBytes& req, CubeFrame& frame)
{
    // The checksum covers bytes 0 to 14, so every other byte must be set before this runs.
    frame[15] = CubeChecksum(frame.data(), 15);
    AppendCubeFrame(req, frame);
}

void CProjectorQYRLCD::AppendLcdQuery(CubeBytes& req, uint8_t command, uint8_t byte7) const
{
    CubeFrame frame = LcdFrame(command, false);
    frame[7] = byte7;
    AppendLcdFrame(req, frame);
}

void CProjectorQYRLCD::AppendLcdWrite(CubeBytes& req, uint8_t command, uint8_t byte7, uint8_t allCubes) const
{
    CubeFrame frame = LcdFrame(command, true, allCubes);
    frame[7] = byte7;
    AppendLcdFrame(req, frame);
}

void CProjectorQYRLCD::AppendWholePanelWindow(CubeBytes& req, uint8_t command, uint8_t input) const
{
    CubeFrame frame = LcdFrame(command, true);
    frame[7] = input;
    std::fill(frame.begin() + 8, frame.begin() + 12, 1);
    AppendLcdFrame(req, frame);
}

bool CProjectorQYRLCD::SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType,
    uint8_t option, uint8_t& sent, CubeBytes& req)
{
    // The base call records the switch even when nothing is sent; its result is dropped, and this
    // method always answers true.
    CProjector::SwitchInner(addr, windowNumber, subIndex, inputType, option, sent, req);
    if (inputType == INPUT_WITHOUT_SWITCH)
        return true;
    // A repeat of the last full-screen sub-index appends nothing and leaves sent alone; otherwise
    // the key is updated first, so switching to sub-index 2 twice sends one frame.
    const auto shown = loopMap.find(FULL_SCREEN_KEY);
    if (shown != loopMap.end() && shown->second == subIndex)
        return true;
    loopMap[FULL_SCREEN_KEY] = subIndex;
    // Bit 7 marks full screen: input type 5 goes out as 0x85.
    AppendWholePanelWindow(req, QYRLCD_COMMAND::WINDOW, static_cast<uint8_t>(inputType | FULL_SCREEN_INPUT));
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::SwitchLoop(uint16_t, uint32_t, uint32_t value, uint8_t& sent, CubeBytes& req, uint32_t&)
{
    uint32_t inputType = 0;
    if (!GetInputChannel(value, inputType))
        return false;
    AppendLcdWrite(req, QYRLCD_COMMAND::LOOP_INPUT, static_cast<uint8_t>(inputType), 0);
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::OpenWindow(uint16_t, CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req, uint32_t&)
{
    // Looked up, never created: a missing key would otherwise open the window on sub-index 0.
    if (!loopMap.contains(window.source))
        return false;
    // The sub-index is read from the source's low byte, e.g. source 0x203 uses the entry under
    // 0x03.
    const auto subIndex = loopMap.find(window.source & 0xFF);
    uint32_t inputType = 0;
    if (subIndex == loopMap.end() || !GetInputChannel(subIndex->second, inputType))
        return false;
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::WINDOW, true);
    frame[7] = static_cast<uint8_t>(inputType | FULL_SCREEN_INPUT);
    frame[8] = static_cast<uint8_t>(window.placement[1]);
    frame[9] = static_cast<uint8_t>(window.placement[3]);
    frame[10] = static_cast<uint8_t>(window.placement[0]);
    frame[11] = static_cast<uint8_t>(window.placement[2]);
    AppendLcdFrame(req, frame);
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::CloseWindow(uint16_t, uint32_t, uint8_t& sent, CubeBytes& req, uint32_t&)
{
    // The mask leaves the table's channel codes 0 to 9 unchanged and keeps the full-screen bit
    // clear.
    AppendWholePanelWindow(req, QYRLCD_COMMAND::WINDOW, DefaultChannel() & 0x0F);
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::CloseAllWindows(uint16_t, uint8_t& sent, CubeBytes& req, uint32_t&)
{
    AppendWholePanelWindow(req, QYRLCD_COMMAND::CLOSE_ALL_WINDOWS, DefaultChannel() & 0x0F);
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::BuildSynchronize(uint16_t, uint32_t stage, int32_t, uint8_t mode, uint8_t& sent,
    CubeBytes& req)
{
    // mode is passed as allCubes, so a nonzero mode sets bit 7 of the command; byte 6 then holds
    // the stage instead of the read/write flag.
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::SYNCHRONIZE, false, mode);
    frame[6] = static_cast<uint8_t>(stage);
    AppendLcdFrame(req, frame);
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::BuildLoopConfiguration(uint8_t configuration, CubeBytes& req)
{
    // Only appends the write, with no sent count, and answers true.
    AppendLcdWrite(req, QYRLCD_COMMAND::LOOP_CONFIGURATION, configuration, 0);
    return true;
}
