/*
 * Builds the frames that read and write the per-input picture parameters of the panels, and turns
 * their answers into parameter lists or property documents. Reads go out one frame per step:
 * picture values, offsets, loop offsets, then the HDMI level. Each builder reports one frame in
 * sent. Both parsers first pass through ReadRecordedChannel, which rejects answers taken while the
 * cube was on another input. They then pick the analog, digital or HDMI layout from LcdInputOf.
 * LoadChannelParam replaces req with every frame needed for a whole parsed list and counts them,
 * while SetChannelParam writes one frame built from the list itself.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/channels/ChannelParamLists.h"
#include "cubedrv/channels/ChannelPropertyFiles.h"
#include "cubedrv/lcd/QYRLCDChannelValues.h"
#include "cubedrv/lcd/QYRLCDCommands.h"
#include "cubedrv/lcd/QYRLCDParamSetters.h"

#include <algorithm>
#include <initializer_list>

namespace {

} // namespace

// Reads the input the cube has recorded for altInput and decodes the answers only when it matches
// the asked type. Recorded type 9 also accepts types 25, 41, 57 and 73, so asking for 41 passes
// with a recording of 9 but fails with a recording of 25.
bool CProjectorQYRLCD::ReadRecordedChannel(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
    LCD_CHANNEL_VALUES& values) const
{
    uint32_t recorded = 0;
    if (!GetInputChannel(altInput, recorded))
        return false;
    const bool mappedInput = inputType == 25 || inputType == 41 || inputType == 57 || inputType == 73;
    if (recorded != inputType && !(recorded == 9 && mappedInput))
        return false;
    // The layout comes from the asked type, not the recorded one, so a recording of 9 is decoded
    // as the mapped input.
    return DecodeLcdChannelAnswers(LcdInputOf(inputType), answers, values);
}

// Only the low byte of the input type goes into the query, so 0x119 is sent as 0x19.
bool CProjectorQYRLCD::BuildChannelParamQuery(uint16_t, uint32_t inputType, uint8_t, uint8_t& sent, CubeBytes& req,
    uint32_t&)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::PICTURE, static_cast<uint8_t>(inputType));
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::BuildChannelQueryStep(uint16_t, uint32_t inputType, uint8_t& sent, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::OFFSETS, static_cast<uint8_t>(inputType));
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::BuildChannelQueryStep2(uint16_t, uint8_t& sent, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::LOOP_OFFSETS);
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::BuildChannelQueryStep3(uint16_t, uint8_t& sent, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::HDMI_LEVEL);
    sent = 1;
    return true;
}

// The analog inputs read values.analog, and HDMI reads the digital values and the level. Every
// other input, None included, falls to the loop property.
bool CProjectorQYRLCD::ParseChannelParamList(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
    const CubeAnswerMap&, std::string& document)
{
    LCD_CHANNEL_VALUES values;
    if (!ReadRecordedChannel(inputType, altInput, answers, values))
        return false;
    switch (LcdInputOf(inputType)) {
    case LcdInput::Video:
        return LoadQYRLCDVideoChannelProperty(values.analog, document);
    case LcdInput::Component:
        return LoadQYRLCDYCrCbChannelProperty(values.analog, document);
    case LcdInput::AnalogRgb:
        return LoadQYRLCDARGBChannelProperty(values.analog, document);
    case LcdInput::Hdmi:
        return LoadQYRLCDHDMIChannelProperty(values.digital, values.level, document);
    default:
        return LoadQYRLCDLoopChannelProperty(values.digital, document);
    }
}

bool CProjectorQYRLCD::ParseChannelParam(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
    CHANNEL_PARAM_LIST& params)
{
    LCD_CHANNEL_VALUES values;
    if (!ReadRecordedChannel(inputType, altInput, answers, values))
        return false;
    switch (LcdInputOf(inputType)) {
    case LcdInput::Video:
        return BuildQYRLCDVideoParamList(params, values.analog);
    case LcdInput::Component:
        return BuildQYRLCDYCrCbParamList(params, values.analog);
    case LcdInput::AnalogRgb:
        return BuildQYRLCDARGBParamList(params, values.analog);
    case LcdInput::Hdmi:
        // The level entries are added only when the digital list was built, because && stops at
        // the first failure.
        return BuildQYRLCDDigitalParamList(params, values.digital) &&
               BuildQYRLCDHDMILevelParamList(params, values.level);
    default:
        return BuildQYRLCDDigitalParamList(params, values.digital);
    }
}

bool CProjectorQYRLCD::LoadChannelParam(uint16_t, uint32_t inputType, uint8_t, const CHANNEL_PARAM_LIST& params,
    uint8_t& frameCount, CubeBytes& req, uint32_t&)
{
    // The panels load type 9 through the input types that the SDK maps onto it.
    const LcdInput input = inputType == 9 ? LcdInput::None : LcdInputOf(inputType);
    LCD_CHANNEL_VALUES values;
    if (!ParseLcdChannelList(input, params, values))
        return false;
    // req is replaced, not appended to, and frameCount counts only the frames written here.
    req.clear();
    frameCount = 0;
    // A write from byte 7 on, with the mask of the value bytes in byte 14.
    const auto write = [&](uint8_t command, std::initializer_list<uint8_t> fromByte7, uint8_t mask) {
        CubeFrame frame = LcdFrame(command, true);
        // Copies up to six bytes, so the values reach byte 12 at most.
        std::copy(fromByte7.begin(), fromByte7.end(), frame.begin() + 7);
        frame[14] = mask;
        AppendLcdFrame(req, frame);
        ++frameCount;
    };
    const uint8_t type = static_cast<uint8_t>(inputType);
    if (IsAnalogLcdInput(input)) {
        const QYRLCD_ANALOG_CHANNEL_PARAM& a = values.analog;
        // Video yields two frames and the other analog inputs yield three, since the loop offsets
        // are skipped for Video.
        write(QYRLCD_COMMAND::PICTURE, {type, a.luminance, a.contrast, a.acutance, a.saturation, a.hue}, 0x7F);
        write(QYRLCD_COMMAND::OFFSETS, {type, a.lspOffset, a.fspOffset}, 0x0F);
        if (input != LcdInput::Video)
            write(QYRLCD_COMMAND::LOOP_OFFSETS, {a.loopLStartOffset, a.loopFStartOffset}, 0);
        return true;
    }
    // Type 9 (None), HDMI and any other digital input share this path with four picture bytes and
    // mask 0x1F.
    const QYRLCD_DIGITAL_CHANNEL_PARAM& d = values.digital;
    write(QYRLCD_COMMAND::PICTURE, {type, d.luminance, d.contrast, d.acutance}, 0x1F);
    if (input == LcdInput::Hdmi) {
        // The level frame is filled from byte 6 and carries no mask, so it is built here rather
        // than through write. HDMI thus yields two frames and the other digital inputs yield one.
        CubeFrame level = LcdFrame(QYRLCD_COMMAND::HDMI_LEVEL, true);
        level[6] = values.level.levelGiven;
        level[7] = values.level.level;
        AppendLcdFrame(req, level);
        ++frameCount;
    }
    return true;
}

bool CProjectorQYRLCD::SetChannelParam(uint16_t addr, uint32_t inputType, uint8_t, const CHANNEL_PARAM_LIST& params,
    uint8_t& sent, CubeBytes& req, uint32_t&)
{
    // An empty list builds nothing.
    if (params.empty())
        return false;
    // Only the first entry is checked, so a list that starts with AutoWhiteBalance sends the auto
    // frame and ignores the rest.
    if (params.front().first == "AutoWhiteBalance")
        return BuildAutoWhiteBalance(sent, req);
    // The address is cut to its low byte.
    CubeFrame frame{0xAA, 0x88, frameClass.classByte, static_cast<uint8_t>(addr), 0, 0, 1};
    if (!ApplyQYRLCDParamList(params, frame, static_cast<uint8_t>(inputType))) {
        // On failure the whole of req is cleared, including anything the caller had put in it
        // before.
        req.clear();
        return false;
    }
    AppendCubeFrame(req, frame);
    sent = 1;
    return true;
}
