/*
 * Maps a document kind, input type and protocol generation to a template file name through fixed
 * six-entry tables indexed by generation. Video, component and analog RGB have one table each.
 * Digital RGB, HDMI and SDI first pick a table by input type, and an input type without a table
 * yields none. PickTemplate then refuses a generation outside the table.
 */
#include "cubedrv/qov3/QOV3ChannelTemplates.h"

#include <array>

namespace {

// One template per protocol generation 0 to 5.
using TemplatesByGeneration = std::array<std::string_view, 6>;

constexpr std::string_view VIDEO = "CubeChannelProperty_Video.xml";
constexpr std::string_view VIDEO_4K3DSP = "CubeChannelProperty_Video_4K3DSP.xml";
constexpr std::string_view YCRCB = "CubeChannelProperty_YCRCB.xml";
constexpr std::string_view YCRCB_4K3DSP = "CubeChannelProperty_YCRCB_4K3DSP.xml";
constexpr std::string_view ARGB = "CubeChannelProperty_ARGB.xml";
constexpr std::string_view DRGB_LOW = "CubeChannelProperty_DRGB_QOV3_low.xml";
// The later-generation digital-RGB template is the same file used for the stream offsets.
constexpr std::string_view DRGB = QOV3_OFFSET_TEMPLATE;
constexpr std::string_view DRGB_4K3DSP = "CubeChannelProperty_DRGB_4K3DSP.xml";
constexpr std::string_view HDMI = "CubeChannelProperty_HDMI.xml";
constexpr std::string_view HDMI_4K3DSP = "CubeChannelProperty_HDMI_4K3DSP.xml";
constexpr std::string_view SDI = "CubeChannelProperty_SDI.xml";
constexpr std::string_view SDI_4K3DSP = "CubeChannelProperty_SDI_4K3DSP.xml";

constexpr TemplatesByGeneration VIDEO_TEMPLATES{"CubeChannelProperty_Video_QOV3_low.xml", VIDEO, VIDEO_4K3DSP, VIDEO,
    VIDEO_4K3DSP, VIDEO};
constexpr TemplatesByGeneration YCRCB_TEMPLATES{"CubeChannelProperty_YCRCB_QOV3_low.xml", YCRCB, YCRCB_4K3DSP, YCRCB,
    YCRCB_4K3DSP, YCRCB};
constexpr TemplatesByGeneration ARGB_TEMPLATES{"CubeChannelProperty_ARGB_QOV3_low.xml", ARGB, ARGB, ARGB, ARGB, ARGB};
constexpr TemplatesByGeneration DRGB_TEMPLATES{DRGB_LOW, DRGB, DRGB, DRGB, DRGB_4K3DSP, DRGB_4K3DSP};
constexpr TemplatesByGeneration DRGB_TYPE2_TEMPLATES{DRGB_LOW, DRGB, DRGB, DRGB, DRGB, DRGB};
// HDMI at generation 0 uses the low digital-RGB template. Example: type 3 at generation 5 gets the
// 4K3DSP file, while type 5 at generation 5 gets the 4K3D file.
constexpr TemplatesByGeneration HDMI_TYPE3_TEMPLATES{DRGB_LOW, HDMI, HDMI_4K3DSP, HDMI, HDMI_4K3DSP, HDMI_4K3DSP};
constexpr TemplatesByGeneration HDMI_TYPE5_TEMPLATES{DRGB_LOW, HDMI, HDMI, HDMI, HDMI,
    "CubeChannelProperty_HDMI_4K3D.xml"};
// SDI uses the same plain template at generation 0 as at generations 1 to 3.
constexpr TemplatesByGeneration SDI_TEMPLATES{SDI, SDI, SDI, SDI, SDI_4K3DSP, SDI_4K3DSP};
constexpr TemplatesByGeneration SDI_TYPE7_TEMPLATES{SDI, SDI, SDI, SDI, SDI, "CubeChannelProperty_DP_4K3D.xml"};

std::optional<std::string_view> PickTemplate(const TemplatesByGeneration& templates, int32_t generation)
{
    // Negative generations are tested before the cast because converting them to size_t would wrap
    // to a huge index; a generation of 6 or more lies past the table.
    if (generation < 0 || generation >= static_cast<int32_t>(templates.size()))
        return std::nullopt;
    return templates[static_cast<size_t>(generation)];
}

const TemplatesByGeneration* DRGBTemplates(uint32_t inputType)
{
    if (inputType == 0 || inputType == 3)
        return &DRGB_TEMPLATES;
    // Type 1 and types above 3 get no digital-RGB table.
    return inputType == 2 ? &DRGB_TYPE2_TEMPLATES : nullptr;
}

const TemplatesByGeneration* HDMITemplates(uint32_t inputType)
{
    if (inputType == 3)
        return &HDMI_TYPE3_TEMPLATES;
    return inputType == 5 ? &HDMI_TYPE5_TEMPLATES : nullptr;
}

const TemplatesByGeneration* SDITemplates(uint32_t inputType)
{
    if (inputType == 4 || inputType == 6)
        return &SDI_TEMPLATES;
    return inputType == 7 ? &SDI_TYPE7_TEMPLATES : nullptr;
}

} // namespace

std::optional<std::string_view> ChooseQOV3ChannelTemplate(QOV3ChannelDocument document, uint32_t inputType,
    int32_t generation)
{
    // Starting at nullptr makes a document value outside the switch end in none.
    const TemplatesByGeneration* templates = nullptr;
    switch (document) {
    case QOV3ChannelDocument::Video:
        templates = &VIDEO_TEMPLATES;
        break;
    case QOV3ChannelDocument::YCrCb:
        templates = &YCRCB_TEMPLATES;
        break;
    case QOV3ChannelDocument::ARGB:
        templates = &ARGB_TEMPLATES;
        break;
    case QOV3ChannelDocument::DRGB:
        templates = DRGBTemplates(inputType);
        break;
    case QOV3ChannelDocument::HDMI:
        templates = HDMITemplates(inputType);
        break;
    case QOV3ChannelDocument::SDI:
        templates = SDITemplates(inputType);
        break;
    }
    return templates ? PickTemplate(*templates, generation) : std::nullopt;
}
