#pragma once

#include "cubedrv/channels/ChannelFields.h"

// The values of the LCD panels' records under their property names, per input, in list order.

template <class Record>
auto QYRLCDDigitalFields(Record& r)
{
    return std::array{ChannelField("Luminance", r.luminance), ChannelField("Contrast", r.contrast),
        ChannelField("Acutance", r.acutance)};
}

template <class Record>
auto QYRLCDLoopFields(Record& r)
{
    return std::array{
        ChannelField("LoopLStartOffset", r.loopLStartOffset), ChannelField("LoopFStartOffset", r.loopFStartOffset)};
}

// Offsets and picture values; the analog-RGB input carries its sampling phase and frequency where the other
// inputs carry saturation and hue.
template <class Record>
auto QYRLCDPictureFields(Record& r, std::string_view field8Name, std::string_view field9Name)
{
    return JoinFields(std::array{ChannelField("LspOffset", r.lspOffset), ChannelField("FspOffset", r.fspOffset)},
        QYRLCDDigitalFields(r), std::array{ChannelField(field8Name, r.saturation), ChannelField(field9Name, r.hue)});
}

template <class Record>
auto QYRLCDVideoFields(Record& r)
{
    return QYRLCDPictureFields(r, "Saturation", "Hue");
}

template <class Record>
auto QYRLCDYCrCbFields(Record& r)
{
    return JoinFields(QYRLCDVideoFields(r), QYRLCDLoopFields(r));
}

template <class Record>
auto QYRLCDARGBFields(Record& r)
{
    return JoinFields(QYRLCDPictureFields(r, "SamplingClkPhase", "Frequency"), QYRLCDLoopFields(r));
}
