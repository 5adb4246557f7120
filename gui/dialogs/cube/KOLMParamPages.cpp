/*
 * Builds the parameter pages from constant tables of "+"/"-" rows and single key buttons.
 * CKOLMOsdKeyPage lays out one titled step group, an optional row of single buttons and a closing
 * stretch. Each subclass passes its own dialog id and tables, and the video page adds a second
 * group afterwards.
 */
#include "gui/dialogs/cube/KOLMParamPages.h"

#include "gui/shell/seams/ControlIds.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr OSD_STEP_ROW kVideoImage[] = {
    {"Contrast", 32805, "VIDEOCTRL_CONTRAST_ADD", 32806, "VIDEOCTRL_CONTRAST_SUB"},
    {"Brightness", 32807, "VIDEOCTRL_LUMINANCE_ADD", 32808, "VIDEOCTRL_LUMINANCE_SUB"},
    {"Color saturation", 32809, "VIDEOCTRL_CHROMA_ADD", 32810, "VIDEOCTRL_CHROMA_SUB"},
    {"Tone", 32811, "VIDEOCTRL_TTONALITY_ADD", 32812, "VIDEOCTRL_TTONALITY_SUB"},
    {"Definition", 32813, "VIDEOCTRL_SHARPNESS_ADD", 32814, "VIDEOCTRL_SHARPNESS_SUB"},
};

// Listed in display order (H position, H size, V position, V size), so the ids do not ascend.
constexpr OSD_STEP_ROW kVideoWeightRate[] = {
    {"H Postion", 32815, "VIDEOCTRL_HPOSITION_ADD", 32816, "VIDEOCTRL_HPOSITION_SUB"},
    {"H Size", 32821, "VIDEOCTRL_HSIZEPOS_ADD", 32822, "VIDEOCTRL_HSIZEPOS_SUB"},
    {"V Position", 32817, "VIDEOCTRL_VPOSITION_ADD", 32818, "VIDEOCTRL_VPOSITION_SUB"},
    {"V Size", 32825, "VIDEOCTRL_VSIZEPOS_ADD", 32826, "VIDEOCTRL_VSIZEPOS_SUB"},
};

// The "Color saturation" row steps the contrast, and each automatic-adjustment button sends the other one's key:
// the traffic the cubes receive stays as it always was.
constexpr OSD_STEP_ROW kVgaImage[] = {
    {"Brightness", 32827, "RGBCTRL_LUMINANCE_ADD", 32828, "RGBCTRL_LUMINANCE_SUB"},
    {"Color saturation", 32829, "RGBCTRL_CONTRAST_ADD", 32830, "RGBCTRL_CONTRAST_SUB"},
    {"H Postion", 32831, "RGBCTRL_HPOSITION_ADD", 32832, "RGBCTRL_HPOSITION_SUB"},
    {"V Position", 32833, "RGBCTRL_VPOSITION_ADD", 32834, "RGBCTRL_VPOSITION_SUB"},
    {"Clock", 32835, "RGBCTRL_CLOCK_ADD", 32836, "RGBCTRL_CLOCK_SUB"},
    {"Phase", 32837, "RGBCTRL_PHASE_ADD", 32838, "RGBCTRL_PHASE_SUB"},
};
constexpr OSD_KEY_BUTTON kVgaAutomatic[] = {
    {32851, "Color automatic adjustment", "RGBCTRL_POSAUTOADJ"},
    {32852, "Position automatic adjustment", "RGBCTRL_CLRAUTOADJ"},
};

// The digital page has its own ids but sends the same RGBCTRL keys as the VGA page.
constexpr OSD_STEP_ROW kDigitalImage[] = {
    {"Brightness", 32865, "RGBCTRL_LUMINANCE_ADD", 32866, "RGBCTRL_LUMINANCE_SUB"},
    {"Contrast", 32867, "RGBCTRL_CONTRAST_ADD", 32868, "RGBCTRL_CONTRAST_SUB"},
    {"H Position", 32869, "RGBCTRL_HPOSITION_ADD", 32870, "RGBCTRL_HPOSITION_SUB"},
    {"V Position", 32871, "RGBCTRL_VPOSITION_ADD", 32872, "RGBCTRL_VPOSITION_SUB"},
};

// Passed to ColourTempRows as six "+"/"-" pairs, offset rows before gain rows.
constexpr std::array<int, 12> kColourTempIds = {
    32853, 32854, 32855, 32856, 32857, 32858, 32859, 32860, 32861, 32862, 32863, 32864};

} // namespace

CKOLMOsdKeyPage::CKOLMOsdKeyPage(int dialogId, QWidget* parent, const QString& groupTitle,
    std::span<const OSD_STEP_ROW> rows, std::span<const OSD_KEY_BUTTON> singleButtons)
    : QWidget(parent)
{
    WithControlId(this, dialogId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(OsdStepGroup(this, groupTitle, rows));
    // An empty span adds no button row, which leaves the stretch at index 1, right after the
    // group.
    if (!singleButtons.empty()) {
        auto* buttons = new QHBoxLayout;
        for (const OSD_KEY_BUTTON& button : singleButtons)
            buttons->addWidget(OsdKeyButton(this, button));
        layout->addLayout(buttons);
    }
    layout->addStretch(1);
}

CKOLMVideoCtrlDlg::CKOLMVideoCtrlDlg(QWidget* parent) : CKOLMOsdKeyPage(228, parent, "Image", kVideoImage)
{
    // Index 1 puts "Weight rate" between the "Image" group and the stretch, since the base
    // constructor added no button row for this page.
    qobject_cast<QVBoxLayout*>(layout())->insertWidget(1, OsdStepGroup(this, "Weight rate", kVideoWeightRate));
}

CKOLMRGBCtrlDlg::CKOLMRGBCtrlDlg(QWidget* parent) : CKOLMOsdKeyPage(229, parent, "Image", kVgaImage, kVgaAutomatic)
{
}

CKOLMColortempCtrlDlg::CKOLMColortempCtrlDlg(QWidget* parent)
    : CKOLMOsdKeyPage(230, parent, "Colour temperature", ColourTempRows(kColourTempIds))
{
}

CKOLMVGACtrlDlg::CKOLMVGACtrlDlg(QWidget* parent) : CKOLMOsdKeyPage(231, parent, "Image", kDigitalImage)
{
}
