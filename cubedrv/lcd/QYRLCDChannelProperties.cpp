/*
 * Turns the LCD panels' channel records into property documents. Each loader picks the field list
 * of its input and a document name, copies the named values into a CHANNEL_PROPERTY_CONTENT and
 * lets WriteChannelPropertyDocument render it into text, returning that call's result.
 */
#include "cubedrv/channels/ChannelPropertyFiles.h"

#include "cubedrv/channels/ChannelPropertyDocument.h"
#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/lcd/QYRLCDChannelFields.h"

namespace {

// Used by the loaders whose document holds only record fields; the HDMI loader fills its content
// itself because it adds a level name that is not a record field.
template <class Fields>
bool WriteFields(std::string_view fileName, const Fields& fields, std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content{fileName, {}, false, {}};
    AppendChannelFields(content.values, fields);
    return WriteChannelPropertyDocument(content, text);
}

} // namespace

bool LoadQYRLCDVideoChannelProperty(const QYRLCD_ANALOG_CHANNEL_PARAM& record, std::string& text)
{
    return WriteFields("CubeChannelProperty_Video_QYR.xml", QYRLCDVideoFields(record), text);
}

bool LoadQYRLCDYCrCbChannelProperty(const QYRLCD_ANALOG_CHANNEL_PARAM& record, std::string& text)
{
    // Ten pairs: the nine video pairs, then the hue a second time under the name Chrominance, then
    // the two loop offsets.
    const auto fields = JoinFields(QYRLCDVideoFields(record), std::array{ChannelField("Chrominance", record.hue)},
        QYRLCDLoopFields(record));
    return WriteFields("CubeChannelProperty_YCRCB_QYR.xml", fields, text);
}

bool LoadQYRLCDARGBChannelProperty(const QYRLCD_ANALOG_CHANNEL_PARAM& record, std::string& text)
{
    return WriteFields("CubeChannelProperty_ARGB_QYR.xml", QYRLCDARGBFields(record), text);
}

bool LoadQYRLCDLoopChannelProperty(const QYRLCD_DIGITAL_CHANNEL_PARAM& record, std::string& text)
{
    return WriteFields("CubeChannelProperty_DRGB_HDMI_LOOP_QYR.xml", QYRLCDDigitalFields(record), text);
}

bool LoadQYRLCDHDMIChannelProperty(const QYRLCD_DIGITAL_CHANNEL_PARAM& record, const QYRLCD_HDMI_LEVEL_PARAM& level,
    std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content{"CubeChannelProperty_HDMI_QYRLCD.xml", {}, false, {}};
    AppendChannelFields(content.values, QYRLCDDigitalFields(record));
    // The level goes last, after luminance, contrast and acutance, as the name that HdmiLevelName
    // gives it.
    content.values.emplace_back("HDMI_ELECLLEVEL", HdmiLevelName(level.level));
    return WriteChannelPropertyDocument(content, text);
}
