/*
 * Reads named parameter lists back into the records of the newer engines. Each parser joins the
 * record's numeric fields into one table that writes into the record, then walks the list. A name
 * the table knows stores its number, a few names take enumerated values looked up in tables, and
 * any other name is skipped. Fields the list leaves out keep the record's current values.
 */
#include "cubedrv/channels/ChannelParamLists.h"

#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/qov3/QOV3ChannelFields.h"

namespace {

// An enumerated value that must be in its table: false ends the walk.
bool StoreRequiredName(ChannelValueTable table, std::string_view value, uint8_t& field)
{
    // On an unknown value the field keeps its previous content.
    const std::optional<uint8_t> code = ChannelValueCode(table, value);
    if (code)
        field = *code;
    return code.has_value();
}

} // namespace

bool ParseQOV3VideoParams(const CHANNEL_PARAM_LIST& list, QOV3_VIDEO_CHANNEL_PARAM& record)
{
    const auto numbers = JoinFields(OffsetFields(record.offsets), PictureFields(record),
        std::array{ChannelField("ManualGainValue", record.manualGainValue)}, SigIndexField(record));
    for (const auto& [name, value] : list) {
        if (StoreChannelField(numbers, name, value))
            continue;
        // A known name with an unknown value ends the parse with false, and entries stored before
        // it stay in the record.
        if (name == "V3.Decoloration" && !StoreRequiredName(DECOLORATION_VALUES, value, record.decoloration))
            return false;
        if (name == "Gain" && !StoreRequiredName(GAIN_VALUES, value, record.gain))
            return false;
        // Format is lenient: an unknown name keeps the previous format instead of failing the
        // parse.
        if (name == "Format")
            record.format = ChannelValueCode(FORMAT_VALUES, value).value_or(record.format);
    }
    // The signal index may come from the list or from the record as passed in; either way,
    // NO_SIGNAL_INDEX means failure.
    return record.sigIndex != NO_SIGNAL_INDEX;
}

bool ParseQOV3YCrCbParams(const CHANNEL_PARAM_LIST& list, QOV3_YCRCB_CHANNEL_PARAM& record)
{
    const auto numbers = JoinFields(OffsetFields(record.offsets), TPOffsetField(record),
        ColorLevelFields(record.levels, COMPONENT_LEVEL_NAMES), SamplingFields(record), SigIndexField(record));
    for (const auto& [name, value] : list) {
        if (StoreChannelField(numbers, name, value))
            continue;
        if (name == "V3.ColorSpace" && !StoreRequiredName(COMPONENT_COLOR_SPACE_VALUES, value, record.colorSpace))
            return false;
    }
    return record.sigIndex != NO_SIGNAL_INDEX;
}

bool ParseQOV3ARGBParams(const CHANNEL_PARAM_LIST& list, QOV3_ARGB_CHANNEL_PARAM& record)
{
    const auto numbers = JoinFields(OffsetFields(record.offsets), TPOffsetField(record),
        ColorLevelFields(record.levels, ARGB_LEVEL_NAMES), SamplingFields(record), SigIndexField(record),
        DESpAbsFields(record));
    // ARGB lists have no enumerated names, so every entry goes to the numeric table and names it
    // does not know are ignored.
    for (const auto& [name, value] : list)
        StoreChannelField(numbers, name, value);
    return record.sigIndex != NO_SIGNAL_INDEX;
}

bool ParseQOV3TimingParams(const CHANNEL_PARAM_LIST& list, QOV3_DRGB_CHANNEL_PARAM& record)
{
    const auto numbers = JoinFields(OffsetFields(record.offsets), PixelFields(record), DESpAbsFields(record),
        TPAbsFields(record));
    for (const auto& [name, value] : list) {
        // The 3D mode is read only when the name is not a numeric field; timing parsing never
        // fails.
        if (!StoreChannelField(numbers, name, value) && name == "V3.3DMode")
            record.threeDMode = ThreeDModeCode(value);
    }
    return true;
}

bool ParseQOV3ColorSpaceParams(const CHANNEL_PARAM_LIST& list, QOV3_HDMI_CHANNEL_PARAM& record)
{
    const auto numbers = JoinFields(OffsetFields(record.offsets), SigIndexField(record));
    for (const auto& [name, value] : list) {
        if (StoreChannelField(numbers, name, value))
            continue;
        // As with decoloration, a colour space missing from the HDMI table fails the whole parse.
        if (name == "V3.ColorSpace" && !StoreRequiredName(HDMI_COLOR_SPACE_VALUES, value, record.colorSpace))
            return false;
        if (name == "V3.3DMode")
            record.threeDMode = ThreeDModeCode(value);
    }
    return record.sigIndex != NO_SIGNAL_INDEX;
}

bool ParseQOV3SigIndexParams(const CHANNEL_PARAM_LIST& list, QOV3_SDI_CHANNEL_PARAM& record)
{
    const auto numbers = JoinFields(OffsetFields(record.offsets), SigIndexField(record));
    for (const auto& [name, value] : list) {
        if (!StoreChannelField(numbers, name, value) && name == "V3.3DMode")
            record.threeDMode = ThreeDModeCode(value);
    }
    return record.sigIndex != NO_SIGNAL_INDEX;
}

bool ParseQOV3OffsetParams(const CHANNEL_PARAM_LIST& list, QOV3_OFFSET_CHANNEL_PARAM& record)
{
    const auto offsets = OffsetFields(record.offsets);
    // The mask starts empty and gains bit i whenever an entry stores into the i-th offset field. A
    // name given twice keeps its last value and sets its bit once.
    record.givenMask = 0;
    for (const auto& [name, value] : list) {
        for (size_t bit = 0; bit < offsets.size(); ++bit) {
            // Trying each field alone through a one-entry subspan shows which offset the name
            // matched, which one call on the whole table would not.
            if (StoreChannelField(std::span(offsets).subspan(bit, 1), name, value))
                record.givenMask = static_cast<uint8_t>(record.givenMask | (1u << bit));
        }
    }
    return true;
}
