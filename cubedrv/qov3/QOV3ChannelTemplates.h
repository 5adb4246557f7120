#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class QOV3ChannelDocument { Video, YCrCb, ARGB, DRGB, HDMI, SDI };

// The stream inputs' offsets are shown with the digital-RGB template at every generation.
inline constexpr std::string_view QOV3_OFFSET_TEMPLATE = "CubeChannelProperty_DRGB.xml";

// The template file of a newer engine's document by protocol generation (0 to 5) and, for the digital-RGB,
// HDMI and SDI documents, by input type; none for an input type that such a document does not serve or a
// generation outside 0 to 5.
std::optional<std::string_view> ChooseQOV3ChannelTemplate(QOV3ChannelDocument document, uint32_t inputType,
    int32_t generation);
