#pragma once

#include "cubedrv/channels/ChannelValueRecords.h"
#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstdint>
#include <string>
#include <variant>

// The value record of one input channel of a newer engine, chosen by sub-index and input type: sub-index 0
// serves video (types 0, 1), component (2), HDMI (3, 5) and SDI (4, 6, 7); sub-index 3 analog RGB (1) and
// digital RGB (0, 2, 3); sub-index 10 the stream offsets of any type. Any other input has none.
using QOV3_CHANNEL_RECORD = std::variant<std::monostate, QOV3_VIDEO_CHANNEL_PARAM, QOV3_YCRCB_CHANNEL_PARAM,
    QOV3_HDMI_CHANNEL_PARAM, QOV3_SDI_CHANNEL_PARAM, QOV3_ARGB_CHANNEL_PARAM, QOV3_DRGB_CHANNEL_PARAM,
    QOV3_OFFSET_CHANNEL_PARAM>;

// One lambda per record kind, for std::visit.
template <class... F>
struct QOV3RecordVisitor : F... {
    using F::operator()...;
};

inline constexpr uint32_t QOV3_PICTURE_INPUTS = 0;
inline constexpr uint32_t QOV3_GRAPHICS_INPUTS = 3;
inline constexpr uint32_t QOV3_STREAM_INPUTS = 10;

// The record at its starting values.
QOV3_CHANNEL_RECORD QOV3ChannelRecordOf(uint32_t subIndex, uint32_t inputType);

// The record's parameter-list parser; false for an input without a record or a list the parser refuses.
bool ParseQOV3ChannelList(const CHANNEL_PARAM_LIST& list, QOV3_CHANNEL_RECORD& record);
// The record's list builder; the stream offsets have none.
bool BuildQOV3ChannelList(CHANNEL_PARAM_LIST& list, int32_t generation, uint32_t inputType,
    const QOV3_CHANNEL_RECORD& record);
// The record's channel-property document.
bool LoadQOV3ChannelDocument(int32_t generation, uint32_t inputType, const QOV3_CHANNEL_RECORD& record,
    std::string& text);
// Copies an image-enhancement group into a record that has one.
void SetQOV3ImageOptimize(QOV3_CHANNEL_RECORD& record, const QOV3_IMAGE_OPTIMIZE& image);
