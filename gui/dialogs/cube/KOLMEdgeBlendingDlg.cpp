/*
 * Builds the frame-width dialog with two millimetre fields, the cube list and OK/Cancel. Confirm
 * reads both fields together and sends them to the current cube target only when both read and
 * neither is negative.
 */
#include "gui/dialogs/cube/KOLMEdgeBlendingDlg.h"

#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/cube/CubeListCombo.h"
#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "gui/shell/seams/GuiSeams.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CKOLMEdgeBlendingDlg::CKOLMEdgeBlendingDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent)
    : QDialog(parent)
{
    WithControlId(this, 227);
    setWindowTitle("Edge Fusion");
    auto* layout = new QVBoxLayout(this);
    auto* frames = new QGridLayout;
    frames->addWidget(new QLabel("H Frame(Millimeter)", this), 0, 0);
    frames->addWidget(hFrame_ = WithControlId(new QLineEdit("0", this), 32801), 0, 1);
    frames->addWidget(new QLabel("V Frame(Millimeter)", this), 1, 0);
    frames->addWidget(vFrame_ = WithControlId(new QLineEdit("0", this), 32802), 1, 1);
    QPushButton* confirm = NoDefaultButton(this, 32803, "Confirm");
    frames->addWidget(confirm, 2, 1);
    layout->addLayout(frames);
    layout->addLayout(CubeListRow(this, 1019, cubeList_));
    layout->addLayout(OkCancelRow(this));
    connect(confirm, &QPushButton::clicked, this, &CKOLMEdgeBlendingDlg::OnConfirm);

    // cubeList_ exists only after CubeListRow, so it is filled last.
    FillCubeList(*cubeList_, wall, initialCubeId);
    SetCurrentCubeWallId(wall.oid);
}

void CKOLMEdgeBlendingDlg::OnConfirm()
{
    const std::vector<std::optional<int>> frames = ReadSignedFields({hFrame_, vFrame_});
    // ReadSignedFields has already beeped and focused the first field that did not read, so
    // nothing more is said.
    if (!frames[0] || !frames[1])
        return;
    // H is checked before V, so only the first negative frame is reported. Zero passes, and 5 and
    // 3 go out as "5-3".
    if (*frames[0] < 0)
        UserPrompts().ShowMessage(this, "H Frame value can't be minus!");
    else if (*frames[1] < 0)
        UserPrompts().ShowMessage(this, "V Frame value can't be minus!");
    else
        SendCubeCommand("FrameAdjust", std::to_string(*frames[0]) + "-" + std::to_string(*frames[1]));
}
