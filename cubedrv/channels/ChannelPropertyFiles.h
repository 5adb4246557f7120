#pragma once

#include "cubedrv/channels/ChannelValueRecords.h"

#include <cstdint>
#include <string>

// Channel-property documents: the template of the input's kind from the SDK configuration folder with the
// record's current values written into it (see ChannelPropertyDocument.h). The newer engines' templates
// are chosen by input type and protocol generation (0 to 5); their documents with a signal index turn
// read-only without a signal. True when the document was written to the text; false, with the text
// untouched, when there is no template for the request or it cannot be read.
bool LoadVideoChannelProperty(int32_t generation, const QOV3_VIDEO_CHANNEL_PARAM& record, std::string& text);
bool LoadYCrCbChannelProperty(int32_t generation, const QOV3_YCRCB_CHANNEL_PARAM& record, std::string& text);
bool LoadARGBChannelProperty(int32_t generation, const QOV3_ARGB_CHANNEL_PARAM& record, std::string& text);
bool LoadDRGBChannelProperty(uint32_t inputType, int32_t generation, const QOV3_DRGB_CHANNEL_PARAM& record,
    std::string& text);
// The offsets of a stream input, written unsigned.
bool LoadOffsetChannelProperty(const QOV3_OFFSET_CHANNEL_PARAM& record, std::string& text);
bool LoadHDMIChannelProperty(uint32_t inputType, int32_t generation, const QOV3_HDMI_CHANNEL_PARAM& record,
    std::string& text);
bool LoadSDIChannelProperty(uint32_t inputType, int32_t generation, const QOV3_SDI_CHANNEL_PARAM& record,
    std::string& text);

bool LoadQYRLCDVideoChannelProperty(const QYRLCD_ANALOG_CHANNEL_PARAM& record, std::string& text);
// Shows hue also as "Chrominance".
bool LoadQYRLCDYCrCbChannelProperty(const QYRLCD_ANALOG_CHANNEL_PARAM& record, std::string& text);
bool LoadQYRLCDARGBChannelProperty(const QYRLCD_ANALOG_CHANNEL_PARAM& record, std::string& text);
// The digital-RGB and HDMI loop inputs.
bool LoadQYRLCDLoopChannelProperty(const QYRLCD_DIGITAL_CHANNEL_PARAM& record, std::string& text);
bool LoadQYRLCDHDMIChannelProperty(const QYRLCD_DIGITAL_CHANNEL_PARAM& record, const QYRLCD_HDMI_LEVEL_PARAM& level,
    std::string& text);
