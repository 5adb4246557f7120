/*
 * Converts between LCD channel records and name/value parameter lists in both directions. Building
 * and parsing use the same field templates, so the names and order match. Builders append to the
 * list and never clear it; parsers walk the list and store each pair into the record.
 */
#include "cubedrv/channels/ChannelParamLists.h"

#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/lcd/QYRLCDChannelFields.h"

namespace {

// Returns true whatever the pairs hold; what happens to a name that is not among the fields is
// left to StoreChannelField.
bool StoreAll(const CHANNEL_PARAM_LIST& list, std::span<const CHANNEL_FIELD_IN> fields)
{
    for (const auto& [name, value] : list)
        StoreChannelField(fields, name, value);
    return true;
}

} // namespace

bool BuildQYRLCDVideoParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_ANALOG_CHANNEL_PARAM& record)
{
    AppendChannelFields(list, QYRLCDVideoFields(record));
    return true;
}

bool BuildQYRLCDYCrCbParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_ANALOG_CHANNEL_PARAM& record)
{
    AppendChannelFields(list, QYRLCDYCrCbFields(record));
    return true;
}

bool BuildQYRLCDARGBParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_ANALOG_CHANNEL_PARAM& record)
{
    AppendChannelFields(list, QYRLCDARGBFields(record));
    return true;
}

bool BuildQYRLCDDigitalParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_DIGITAL_CHANNEL_PARAM& record)
{
    AppendChannelFields(list, QYRLCDDigitalFields(record));
    return true;
}

bool BuildQYRLCDHDMILevelParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_HDMI_LEVEL_PARAM& record)
{
    list.emplace_back("HDMI_ELECLLEVEL", HdmiLevelName(record.level));
    return true;
}

bool ParseQYRLCDVideoParams(const CHANNEL_PARAM_LIST& list, QYRLCD_ANALOG_CHANNEL_PARAM& record)
{
    return StoreAll(list, QYRLCDVideoFields(record));
}

bool ParseQYRLCDYCrCbParams(const CHANNEL_PARAM_LIST& list, QYRLCD_ANALOG_CHANNEL_PARAM& record)
{
    return StoreAll(list, QYRLCDYCrCbFields(record));
}

bool ParseQYRLCDARGBParams(const CHANNEL_PARAM_LIST& list, QYRLCD_ANALOG_CHANNEL_PARAM& record)
{
    return StoreAll(list, QYRLCDARGBFields(record));
}

bool ParseQYRLCDDigitalParams(const CHANNEL_PARAM_LIST& list, QYRLCD_DIGITAL_CHANNEL_PARAM& record)
{
    return StoreAll(list, QYRLCDDigitalFields(record));
}

bool ParseQYRLCDHDMIParams(const CHANNEL_PARAM_LIST& list, QYRLCD_DIGITAL_CHANNEL_PARAM& digital,
    QYRLCD_HDMI_LEVEL_PARAM& level)
{
    // The same list is walked twice: once here for the three digital fields, then below for the
    // level pair.
    ParseQYRLCDDigitalParams(list, digital);
    // Set to 1 even when the list has no level pair, in which case level.level keeps its old
    // value.
    level.levelGiven = 1;
    // Any text other than HDMI_LEVEL_OPEN gives 0, and with duplicate level pairs the last one
    // wins.
    for (const auto& [name, value] : list) {
        if (name == "HDMI_ELECLLEVEL")
            level.level = value == HDMI_LEVEL_OPEN ? 1 : 0;
    }
    return true;
}
