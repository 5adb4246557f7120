/*
 * Builds the colour-correction dialog. A grid of palette buttons is placed by hand at the top,
 * over a disabled list box. Below it come the read-only RGB field and cube list, the offset and
 * gain steps, and OK/Cancel. Each palette click fills the RGB field and sends the colour to the
 * current cube target.
 */
#include "gui/dialogs/cube/KOLMColorReviseDlg.h"

#include "gui/dialogs/cube/ColourPalette.h"
#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/cube/CubeListCombo.h"
#include "gui/dialogs/cube/MyButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int kPaletteLeft = 10;
constexpr int kPaletteTop = 5;
constexpr int kPalettePitch = 25;
constexpr int kPaletteButtonSize = 20;
// The left margin, one pitch per column and a 5-pixel right margin. Each 20-pixel button leaves a
// 5-pixel gap to the next.
constexpr int kPaletteWidth = kPaletteLeft + kPalettePitch * kPaletteColumns + 5;

// Pairs of "+" then "-" ids for red, green and blue offset, then red, green and blue gain, in the
// order ColourTempRows takes them.
constexpr std::array<int, 12> kOffsetAndGainIds = {
    32944, 32970, 32945, 32971, 32946, 32972, 32973, 32976, 32974, 32977, 32975, 32978};

} // namespace

CKOLMColorReviseDlg::CKOLMColorReviseDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent)
    : QDialog(parent)
{
    WithControlId(this, 236);
    setWindowTitle("Color Correction");
    CreatePalette();
    // The palette lies outside the layout: the dialog is never narrower than it.
    setMinimumWidth(kPaletteWidth);

    auto* layout = new QVBoxLayout(this);
    // The top margin starts the layout 5 pixels below the palette's last row, because the palette
    // is not in the layout.
    layout->setContentsMargins(9, kPaletteTop + kPalettePitch * kPaletteRows + 5, 9, 9);
    auto* value = new QHBoxLayout;
    value->addWidget(new QLabel("RGB Value", this));
    rgbValue_ = WithControlId(new QLineEdit(this), 1023);
    rgbValue_->setReadOnly(true);
    value->addWidget(rgbValue_);
    value->addLayout(CubeListRow(this, 1015, cubeList_));
    layout->addLayout(value);

    auto* manual = new QGroupBox("Manual adjustment", this);
    auto* steps = new QHBoxLayout(manual);
    const std::vector<OSD_STEP_ROW> rows = ColourTempRows(kOffsetAndGainIds);
    steps->addWidget(OsdStepGroup(manual, "Offset adjustment", std::span(rows).first(3)));
    steps->addWidget(OsdStepGroup(manual, "Gain adjustment", std::span(rows).last(3)));
    layout->addWidget(manual);
    layout->addLayout(OkCancelRow(this));

    // CubeListRow has set cubeList_ through its reference parameter, so the combo can only be
    // filled after it.
    FillCubeList(*cubeList_, wall, initialCubeId);
    SetCurrentCubeWallId(wall.oid);
}

void CKOLMColorReviseDlg::CreatePalette()
{
    // The palette covers the disabled list box at the top of the dialog.
    auto* backdrop = WithControlId(new QListWidget(this), 1027);
    backdrop->setEnabled(false);
    backdrop->setGeometry(0, 0, kPaletteWidth, kPaletteTop + kPalettePitch * kPaletteRows);
    for (int row = 0; row < kPaletteRows; ++row) {
        for (int column = 0; column < kPaletteColumns; ++column) {
            auto* button = WithControlId(
                new CMyButton("AA", this), kFirstPaletteId + kPaletteColumns * row + column);
            button->setGeometry(kPaletteLeft + kPalettePitch * column, kPaletteTop + kPalettePitch * row,
                kPaletteButtonSize, kPaletteButtonSize);
            button->SetColor(PaletteColour(row, column).display);
            connect(button, &CMyButton::clicked, this, [this, row, column] { OnPaletteClicked(row, column); });
        }
    }
}

void CKOLMColorReviseDlg::OnPaletteClicked(int row, int column)
{
    const PALETTE_COLOUR colour = PaletteColour(row, column);
    // The display colour is shown in unpadded hexadecimal, so 255,128,0 appears as "FF,80,0". The
    // command colour goes out in decimal as "r-g-b".
    rgbValue_->setText(QString::asprintf(
        "%X,%X,%X", colour.display.red(), colour.display.green(), colour.display.blue()));
    SendCubeCommand("ColorreviseRGBTemp",
        std::to_string(colour.command.red()) + "-" + std::to_string(colour.command.green()) + "-"
            + std::to_string(colour.command.blue()));
}
