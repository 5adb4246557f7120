/*
 * Builds the parameter dialog: the cube list, a tab widget holding three key pages, the
 * system-reset and backlight step buttons, and a backlight field with Confirm and Exit. Every page
 * and step button sends its key to the current cube target. Confirm sends the typed level as a
 * command.
 */
#include "gui/dialogs/cube/KOLMParamAdjustDlg.h"

#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/cube/CubeListCombo.h"
#include "gui/dialogs/cube/KOLMParamPages.h"
#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CKOLMParamAdjustDlg::CKOLMParamAdjustDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent)
    : QDialog(parent)
{
    WithControlId(this, 232);
    setWindowTitle("Parameter Adjustment");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CubeListRow(this, 32874, cubeList_));

    pages_ = WithControlId(new QTabWidget(this), 32873);
    pages_->addTab(new CKOLMVideoCtrlDlg(pages_), "VIDEO");
    pages_->addTab(new CKOLMRGBCtrlDlg(pages_), "VGA");
    pages_->addTab(new CKOLMVGACtrlDlg(pages_), "DVI/HDMI/DP");
    (new CKOLMColortempCtrlDlg(pages_))->hide();
    pages_->setCurrentIndex(0);
    layout->addWidget(pages_);

    auto* controls = new QGridLayout;
    controls->addWidget(OsdKeyButton(this, {32876, "System Reset", "SYSCTRL_SYSRESET"}), 0, 0);
    controls->addWidget(new QLabel("Backlight(0~255)", this), 0, 1);
    controls->addWidget(OsdKeyButton(this, {32878, "+", "BACKLIGHT_ADD"}), 0, 2);
    controls->addWidget(OsdKeyButton(this, {32879, "-", "BACKLIGHT_SUB"}), 0, 3);
    backlight_ = WithControlId(new QLineEdit("0", this), 1075);
    controls->addWidget(backlight_, 1, 1);
    QPushButton* confirm = NoDefaultButton(this, 1076, "Confirm");
    controls->addWidget(confirm, 1, 2);
    // Id 1 with accept, as OK has, so the dialog closes as accepted.
    QPushButton* exit = NoDefaultButton(this, 1, "Exit");
    controls->addWidget(exit, 1, 3);
    layout->addLayout(controls);
    connect(confirm, &QPushButton::clicked, this, &CKOLMParamAdjustDlg::OnConfirmBacklight);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    FillCubeList(*cubeList_, wall, initialCubeId);
    SetCurrentCubeWallId(wall.oid);
}

// The level goes as typed, unclamped; only the label states the range.
void CKOLMParamAdjustDlg::OnConfirmBacklight()
{
    // ReadSignedFields answers one entry for one field. Empty means it has already beeped, so
    // nothing is sent; "300" goes out as "300".
    if (const std::optional<int> level = ReadSignedFields({backlight_}).front())
        SendCubeCommand("BacklightSetting", std::to_string(*level));
}
