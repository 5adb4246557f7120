/*
 * Writes a newer engine's channel record as a property document. Each Load function fills a
 * CHANNEL_PROPERTY_CONTENT with named values in a fixed order, marks it read-only when the signal
 * index equals NO_SIGNAL_INDEX, and notes which radio buttons are selected. It then hands the
 * content to WriteOnTemplate, which picks the template file from the document kind, input type and
 * generation. A false result means no template matched or the writer refused.
 */
#include "cubedrv/channels/ChannelPropertyFiles.h"

#include "cubedrv/channels/ChannelPropertyDocument.h"
#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/qov3/QOV3ChannelTemplates.h"
#include "cubedrv/qov3/QOV3ChannelFields.h"


namespace {

// Writes the content on the template of the request; false when the request has none.
bool WriteOnTemplate(QOV3ChannelDocument document, uint32_t inputType, int32_t generation,
    CHANNEL_PROPERTY_CONTENT& content, std::string& text)
{
    // The lookup fails for a generation outside 0 to 5 or for an input type the document does not
    // serve; the writer is then never called.
    const std::optional<std::string_view> fileName = ChooseQOV3ChannelTemplate(document, inputType, generation);
    if (!fileName)
        return false;
    content.fileName = *fileName;
    return WriteChannelPropertyDocument(content, text);
}

template <class Record>
auto OffsetAndPixelFields(const Record& record)
{
    return JoinFields(OffsetFields(record.offsets), PixelFields(record));
}

void AppendImageEnhance(CHANNEL_PARAM_LIST& values, const QOV3_IMAGE_OPTIMIZE& image)
{
    values.emplace_back("ImageEnhance", ChannelValueNameOrEmpty(IMAGE_ENHANCE_VALUES, image.imageEnhance));
}

void AppendImageOptimize(CHANNEL_PARAM_LIST& values, const QOV3_IMAGE_OPTIMIZE& image)
{
    AppendChannelFields(values, ImageOptimizeFields(image));
}

void AppendOddEven(CHANNEL_PARAM_LIST& values, const QOV3_IMAGE_OPTIMIZE& image)
{
    values.emplace_back("OddEvenSwitch", OddEvenName(image.oddEvenSwitch));
}

} // namespace

bool LoadVideoChannelProperty(int32_t generation, const QOV3_VIDEO_CHANNEL_PARAM& record, std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content;
    CHANNEL_PARAM_LIST& values = content.values;
    AppendChannelFields(values, JoinFields(OffsetFields(record.offsets), PictureFields(record)));
    values.emplace_back("V3.Decoloration", ChannelValueNameOrEmpty(DECOLORATION_VALUES, record.decoloration));
    values.emplace_back("ManualGainValue", std::to_string(record.manualGainValue));
    values.emplace_back("Format", ChannelValueNameOrEmpty(FORMAT_VALUES, record.format));
    AppendChannelFields(values, PixelFields(record));
    AppendImageEnhance(values, record.image);
    AppendImageOptimize(values, record.image);
    content.readOnly = record.sigIndex == NO_SIGNAL_INDEX;
    // Video sets two radio groups: the image-enhancement choice and the gain flag decoded from the
    // top bit of the gain byte.
    content.radios = {{"ImageEnhance", record.image.imageEnhance}, {"Gain", record.gain}};
    // The video, component and analog-RGB templates do not depend on the input type, so the fixed
    // 0 here, like the 2 and 1 below, only fills that argument.
    return WriteOnTemplate(QOV3ChannelDocument::Video, 0, generation, content, text);
}

bool LoadYCrCbChannelProperty(int32_t generation, const QOV3_YCRCB_CHANNEL_PARAM& record, std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content;
    CHANNEL_PARAM_LIST& values = content.values;
    AppendChannelFields(values,
        JoinFields(OffsetFields(record.offsets), TPOffsetField(record),
            ColorLevelFields(record.levels, COMPONENT_LEVEL_NAMES), SamplingFields(record), PixelFields(record)));
    // Any non-zero colour space shows as the second named entry: 0 gives entry 0, while 1, 2 or
    // 255 all give entry 1.
    values.emplace_back("V3.ColorSpace", COMPONENT_COLOR_SPACE_VALUES[record.colorSpace == 0 ? 0 : 1].name);
    AppendImageEnhance(values, record.image);
    AppendImageOptimize(values, record.image);
    content.readOnly = record.sigIndex == NO_SIGNAL_INDEX;
    return WriteOnTemplate(QOV3ChannelDocument::YCrCb, 2, generation, content, text);
}

bool LoadARGBChannelProperty(int32_t generation, const QOV3_ARGB_CHANNEL_PARAM& record, std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content;
    // Analog RGB writes no image-enhancement values and sets no radios.
    AppendChannelFields(content.values,
        JoinFields(OffsetFields(record.offsets), TPOffsetField(record),
            ColorLevelFields(record.levels, ARGB_LEVEL_NAMES), SamplingFields(record), PixelFields(record)));
    content.readOnly = record.sigIndex == NO_SIGNAL_INDEX;
    return WriteOnTemplate(QOV3ChannelDocument::ARGB, 1, generation, content, text);
}

bool LoadDRGBChannelProperty(uint32_t inputType, int32_t generation, const QOV3_DRGB_CHANNEL_PARAM& record,
    std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content;
    CHANNEL_PARAM_LIST& values = content.values;
    AppendChannelFields(values, OffsetAndPixelFields(record));
    values.emplace_back("V3.3DMode", ThreeDModeName(record.threeDMode));
    // The digital-RGB templates offer sharpening only.
    values.emplace_back("ImageEnhance", record.image.imageEnhance == 3 ? "Sharpen" : "");
    values.emplace_back("ImageOptimize_Sharpen", std::to_string(record.image.sharpen));
    content.radios = {{"ImageEnhance", record.image.imageEnhance}};
    return WriteOnTemplate(QOV3ChannelDocument::DRGB, inputType, generation, content, text);
}

bool LoadOffsetChannelProperty(const QOV3_OFFSET_CHANNEL_PARAM& record, std::string& text)
{
    // The offset document bypasses WriteOnTemplate, so generation and input type play no part in
    // its template.
    CHANNEL_PROPERTY_CONTENT content{QOV3_OFFSET_TEMPLATE, {}, false, {}};
    for (const CHANNEL_FIELD_OUT& offset : OffsetFields(record.offsets))
        content.values.emplace_back(offset.name, std::to_string(static_cast<uint16_t>(*std::get<0>(offset.field))));
    return WriteChannelPropertyDocument(content, text);
}

bool LoadHDMIChannelProperty(uint32_t inputType, int32_t generation, const QOV3_HDMI_CHANNEL_PARAM& record,
    std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content;
    CHANNEL_PARAM_LIST& values = content.values;
    AppendChannelFields(values, OffsetAndPixelFields(record));
    values.emplace_back("V3.ColorSpace",
        ChannelValueName(HDMI_COLOR_SPACE_VALUES, record.colorSpace).value_or(HDMI_COLOR_SPACE_VALUES[2].name));
    values.emplace_back("V3.HDCPSUPPORT", std::to_string(record.hdcpSupport));
    values.emplace_back("V3.3DMode", ThreeDModeName(record.threeDMode));
    // HDMI writes the optimisation values and the odd-even switch but no ImageEnhance value,
    // though its radio group is still set.
    AppendImageOptimize(values, record.image);
    AppendOddEven(values, record.image);
    content.readOnly = record.sigIndex == NO_SIGNAL_INDEX;
    content.radios = {{"ImageEnhance", record.image.imageEnhance}};
    return WriteOnTemplate(QOV3ChannelDocument::HDMI, inputType, generation, content, text);
}

bool LoadSDIChannelProperty(uint32_t inputType, int32_t generation, const QOV3_SDI_CHANNEL_PARAM& record,
    std::string& text)
{
    CHANNEL_PROPERTY_CONTENT content;
    CHANNEL_PARAM_LIST& values = content.values;
    AppendChannelFields(values, OffsetAndPixelFields(record));
    values.emplace_back("V3.3DMode", ThreeDModeName(record.threeDMode));
    AppendImageEnhance(values, record.image);
    AppendImageOptimize(values, record.image);
    AppendOddEven(values, record.image);
    content.readOnly = record.sigIndex == NO_SIGNAL_INDEX;
    content.radios = {{"ImageEnhance", record.image.imageEnhance}};
    return WriteOnTemplate(QOV3ChannelDocument::SDI, inputType, generation, content, text);
}
