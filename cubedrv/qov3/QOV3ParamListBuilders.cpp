/*
 * Turns the records of the newer engines into named parameter lists. Each builder appends the
 * offset fields first, then the record's own fields. Fields of later protocol generations are
 * added only when generation is not 0, and the 3D mode only at generation 5 for the matching input
 * type. A builder returns false and appends nothing when the record has no signal index; the
 * timing builder has no such check and always returns true.
 */
#include "cubedrv/channels/ChannelParamLists.h"

#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/qov3/QOV3ChannelFields.h"

#include <string>

namespace {

// Only the newest engines take a 3D mode with HDMI (type 5) and DisplayPort (type 7) inputs; the list
// carries it as a number.
void AppendThreeDMode(CHANNEL_PARAM_LIST& list, int32_t generation, uint32_t inputType, uint32_t threeDInput,
    uint8_t threeDMode)
{
    // Both conditions must hold, and the expected input type comes from the caller: the HDMI
    // builder passes 5 and the SDI builder passes 7.
    if (generation == 5 && inputType == threeDInput)
        list.emplace_back("V3.3DMode", std::to_string(threeDMode));
}

} // namespace

bool BuildQOV3VideoParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_VIDEO_CHANNEL_PARAM& record)
{
    // A record with no signal index adds nothing, so on false the caller's list is untouched.
    if (record.sigIndex == NO_SIGNAL_INDEX)
        return false;
    AppendChannelFields(list, OffsetFields(record.offsets));
    AppendChannelFields(list, PictureFields(record));
    // Gain is left out when its value has no name in the table, while Format below is always
    // added, with an unknown name if needed.
    if (const auto gain = ChannelValueName(GAIN_VALUES, record.gain))
        list.emplace_back("Gain", *gain);
    list.emplace_back("ManualGainValue", std::to_string(record.manualGainValue));
    list.emplace_back("Format", ChannelValueNameOrUnknown(FORMAT_VALUES, record.format));
    // Generation 0 lists stop here. Decoloration, pixel fields and the signal index come only at
    // later generations, and decoloration only when its value has a name.
    if (generation != 0) {
        if (const auto decoloration = ChannelValueName(DECOLORATION_VALUES, record.decoloration))
            list.emplace_back("V3.Decoloration", *decoloration);
        AppendChannelFields(list, PixelFields(record));
        AppendChannelFields(list, SigIndexField(record));
    }
    return true;
}

bool BuildQOV3YCrCbParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_YCRCB_CHANNEL_PARAM& record)
{
    if (record.sigIndex == NO_SIGNAL_INDEX)
        return false;
    AppendChannelFields(list, OffsetFields(record.offsets));
    AppendChannelFields(list, TPOffsetField(record));
    AppendChannelFields(list, ColorLevelFields(record.levels, COMPONENT_LEVEL_NAMES));
    AppendChannelFields(list, SamplingFields(record));
    if (generation != 0) {
        list.emplace_back("V3.ColorSpace", ChannelValueNameOrUnknown(COMPONENT_COLOR_SPACE_VALUES, record.colorSpace));
        AppendChannelFields(list, SigIndexField(record));
    }
    // Pixel fields are added at every generation here, unlike the video list.
    AppendChannelFields(list, PixelFields(record));
    return true;
}

bool BuildQOV3ARGBParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_ARGB_CHANNEL_PARAM& record)
{
    if (record.sigIndex == NO_SIGNAL_INDEX)
        return false;
    AppendChannelFields(list, OffsetFields(record.offsets));
    AppendChannelFields(list, TPOffsetField(record));
    AppendChannelFields(list, ColorLevelFields(record.levels, ARGB_LEVEL_NAMES));
    AppendChannelFields(list, SamplingFields(record));
    if (generation != 0) {
        AppendChannelFields(list, SigIndexField(record));
        AppendChannelFields(list, DESpAbsFields(record));
    }
    AppendChannelFields(list, PixelFields(record));
    return true;
}

bool BuildQOV3TimingParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_DRGB_CHANNEL_PARAM& record)
{
    // No signal-index check here: the list always gets at least the offset fields and the call
    // always succeeds.
    AppendChannelFields(list, OffsetFields(record.offsets));
    if (generation != 0) {
        AppendChannelFields(list, PixelFields(record));
        AppendChannelFields(list, DESpAbsFields(record));
        AppendChannelFields(list, TPAbsFields(record));
    }
    return true;
}

bool BuildQOV3HDMIParamList(CHANNEL_PARAM_LIST& list, int32_t generation, uint32_t inputType,
    const QOV3_HDMI_CHANNEL_PARAM& record)
{
    if (record.sigIndex == NO_SIGNAL_INDEX)
        return false;
    AppendChannelFields(list, OffsetFields(record.offsets));
    if (generation != 0) {
        list.emplace_back("V3.ColorSpace", ChannelValueNameOrUnknown(HDMI_COLOR_SPACE_VALUES, record.colorSpace));
        AppendChannelFields(list, SigIndexField(record));
        AppendChannelFields(list, PixelFields(record));
    }
    // The 3D mode comes last, and only at generation 5 when inputType is 5.
    AppendThreeDMode(list, generation, inputType, 5, record.threeDMode);
    return true;
}

bool BuildQOV3SDIParamList(CHANNEL_PARAM_LIST& list, int32_t generation, uint32_t inputType,
    const QOV3_SDI_CHANNEL_PARAM& record)
{
    if (record.sigIndex == NO_SIGNAL_INDEX)
        return false;
    AppendChannelFields(list, OffsetFields(record.offsets));
    // SDI lists carry the signal index and pixel fields at every generation, unlike HDMI lists.
    AppendChannelFields(list, SigIndexField(record));
    AppendChannelFields(list, PixelFields(record));
    AppendThreeDMode(list, generation, inputType, 7, record.threeDMode);
    return true;
}
