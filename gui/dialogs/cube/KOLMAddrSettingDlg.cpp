/*
 * Builds the address dialog around two number fields and the two query keys. It then aims the
 * command path at the wall and at initialCubeId directly, with no cube list. Clicking "Address
 * Setting" checks both fields before anything is sent.
 */
#include "gui/dialogs/cube/KOLMAddrSettingDlg.h"

#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CKOLMAddrSettingDlg::CKOLMAddrSettingDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent)
    : QDialog(parent)
{
    WithControlId(this, 246);
    setWindowTitle("Address Setting");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Input machine code:", this), 0, 0);
    grid->addWidget(machineCode_ = WithControlId(new QLineEdit("1", this), 32904), 0, 1);
    grid->addWidget(OsdKeyButton(this, {32908, "Get machine code", "SYSSETTING_GETMACHINECODE"}), 0, 2);
    grid->addWidget(new QLabel("Input address code:", this), 1, 0);
    grid->addWidget(addressCode_ = WithControlId(new QLineEdit("1", this), 32905), 1, 1);
    grid->addWidget(OsdKeyButton(this, {32903, "Get address code", "SYSSETTING_GETROWANDCOLADDR"}), 1, 2);
    QPushButton* set = NoDefaultButton(this, 32907, "Address Setting");
    grid->addWidget(set, 2, 2);
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow(this));
    connect(set, &QPushButton::clicked, this, &CKOLMAddrSettingDlg::OnSetAddress);

    SetCurrentCubeWallId(wall.oid);
    SetCurrentCubeTarget(initialCubeId);
}

// Both codes must read: a wrong one would re-address a cube that was not meant.
void CKOLMAddrSettingDlg::OnSetAddress()
{
    // The machine code is checked first. When it fails, the address field is never read, so only
    // one field beeps and takes the focus.
    const std::optional<unsigned> machine = ReadUnsignedField(*machineCode_, 1, 65535);
    if (!machine)
        return;
    const std::optional<unsigned> address = ReadUnsignedField(*addressCode_, 1, 15);
    if (!address)
        return;
    // Sent as "machine-address" in decimal: machine 300 and address 4 give "300-4".
    SendCubeCommand("AddressCode", std::to_string(*machine) + "-" + std::to_string(*address));
}
