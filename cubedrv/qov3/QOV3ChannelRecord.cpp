/*
 * Creates the empty record for an input and routes each record operation by the record's kind.
 * QOV3ChannelRecordOf picks the alternative from sub-index and input type, and the visit-based
 * functions send that alternative to its own parser, list builder or document loader. An input
 * without a record becomes std::monostate, and every dispatcher returns false for it, so an
 * unknown input fails at each step. Only the HDMI, SDI and digital-RGB paths pass the input type
 * on, because their template choice depends on it.
 */
#include "cubedrv/qov3/QOV3ChannelRecord.h"

#include "cubedrv/channels/ChannelParamLists.h"
#include "cubedrv/channels/ChannelPropertyFiles.h"

namespace {

QOV3_CHANNEL_RECORD PictureRecord(uint32_t inputType)
{
    switch (inputType) {
    case 0:
    case 1: return QOV3_VIDEO_CHANNEL_PARAM{};
    case 2: return QOV3_YCRCB_CHANNEL_PARAM{};
    case 3:
    case 5: return QOV3_HDMI_CHANNEL_PARAM{};
    case 4:
    case 6:
    case 7: return QOV3_SDI_CHANNEL_PARAM{};
    // Any type code other than 0 to 7 has no picture record.
    default: return std::monostate{};
    }
}

QOV3_CHANNEL_RECORD GraphicsRecord(uint32_t inputType)
{
    if (inputType == 1)
        return QOV3_ARGB_CHANNEL_PARAM{};
    if (inputType == 0 || inputType == 2 || inputType == 3)
        return QOV3_DRGB_CHANNEL_PARAM{};
    // Graphics inputs of type 4 and above have no record.
    return std::monostate{};
}

} // namespace

QOV3_CHANNEL_RECORD QOV3ChannelRecordOf(uint32_t subIndex, uint32_t inputType)
{
    switch (subIndex) {
    case QOV3_PICTURE_INPUTS: return PictureRecord(inputType);
    case QOV3_GRAPHICS_INPUTS: return GraphicsRecord(inputType);
    // Stream inputs ignore the input type entirely.
    case QOV3_STREAM_INPUTS: return QOV3_OFFSET_CHANNEL_PARAM{};
    default: return std::monostate{};
    }
}

bool ParseQOV3ChannelList(const CHANNEL_PARAM_LIST& list, QOV3_CHANNEL_RECORD& record)
{
    // Overload resolution on the lambdas' parameter types picks the handler. Every alternative of
    // QOV3_CHANNEL_RECORD needs a matching lambda, or the visit fails to compile.
    return std::visit(QOV3RecordVisitor{
                          [](std::monostate) { return false; },
                          [&](QOV3_VIDEO_CHANNEL_PARAM& r) { return ParseQOV3VideoParams(list, r); },
                          [&](QOV3_YCRCB_CHANNEL_PARAM& r) { return ParseQOV3YCrCbParams(list, r); },
                          [&](QOV3_HDMI_CHANNEL_PARAM& r) { return ParseQOV3ColorSpaceParams(list, r); },
                          [&](QOV3_SDI_CHANNEL_PARAM& r) { return ParseQOV3SigIndexParams(list, r); },
                          [&](QOV3_ARGB_CHANNEL_PARAM& r) { return ParseQOV3ARGBParams(list, r); },
                          [&](QOV3_DRGB_CHANNEL_PARAM& r) { return ParseQOV3TimingParams(list, r); },
                          [&](QOV3_OFFSET_CHANNEL_PARAM& r) { return ParseQOV3OffsetParams(list, r); },
                      },
        record);
}

bool BuildQOV3ChannelList(CHANNEL_PARAM_LIST& list, int32_t generation, uint32_t inputType,
    const QOV3_CHANNEL_RECORD& record)
{
    const int32_t g = generation;
    return std::visit(QOV3RecordVisitor{
                          [](std::monostate) { return false; },
                          [&](const QOV3_VIDEO_CHANNEL_PARAM& r) { return BuildQOV3VideoParamList(list, g, r); },
                          [&](const QOV3_YCRCB_CHANNEL_PARAM& r) { return BuildQOV3YCrCbParamList(list, g, r); },
                          [&](const QOV3_HDMI_CHANNEL_PARAM& r) {
                              return BuildQOV3HDMIParamList(list, g, inputType, r);
                          },
                          [&](const QOV3_SDI_CHANNEL_PARAM& r) {
                              return BuildQOV3SDIParamList(list, g, inputType, r);
                          },
                          [&](const QOV3_ARGB_CHANNEL_PARAM& r) { return BuildQOV3ARGBParamList(list, g, r); },
                          [&](const QOV3_DRGB_CHANNEL_PARAM& r) { return BuildQOV3TimingParamList(list, g, r); },
                          [](const QOV3_OFFSET_CHANNEL_PARAM&) { return false; },
                      },
        record);
}

bool LoadQOV3ChannelDocument(int32_t generation, uint32_t inputType, const QOV3_CHANNEL_RECORD& record,
    std::string& text)
{
    const int32_t g = generation;
    return std::visit(QOV3RecordVisitor{
                          [](std::monostate) { return false; },
                          [&](const QOV3_VIDEO_CHANNEL_PARAM& r) { return LoadVideoChannelProperty(g, r, text); },
                          [&](const QOV3_YCRCB_CHANNEL_PARAM& r) { return LoadYCrCbChannelProperty(g, r, text); },
                          [&](const QOV3_HDMI_CHANNEL_PARAM& r) {
                              return LoadHDMIChannelProperty(inputType, g, r, text);
                          },
                          [&](const QOV3_SDI_CHANNEL_PARAM& r) {
                              return LoadSDIChannelProperty(inputType, g, r, text);
                          },
                          [&](const QOV3_ARGB_CHANNEL_PARAM& r) { return LoadARGBChannelProperty(g, r, text); },
                          [&](const QOV3_DRGB_CHANNEL_PARAM& r) {
                              return LoadDRGBChannelProperty(inputType, g, r, text);
                          },
                          [&](const QOV3_OFFSET_CHANNEL_PARAM& r) { return LoadOffsetChannelProperty(r, text); },
                      },
        record);
}

void SetQOV3ImageOptimize(QOV3_CHANNEL_RECORD& record, const QOV3_IMAGE_OPTIMIZE& image)
{
    std::visit(
        [&image](auto& r) {
            // The requires-expression is checked for each alternative at compile time. Kinds with
            // an image member get the group assigned; the others, std::monostate among them, are
            // left as they were, with no error.
            if constexpr (requires { r.image; })
                r.image = image;
        },
        record);
}
