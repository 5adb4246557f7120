/*
 * Builds the system-function dialog from a table of six radio groups, three under "Basic function"
 * and three under "Test function", each with its own button group. A click on any radio sends that
 * button's on-screen-menu key to the current cube target. Choosing another cube in the list clears
 * every group.
 */
#include "gui/dialogs/cube/KOLMFunctionCtrlDlg.h"

#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/cube/CubeListCombo.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One row of mutually exclusive radio buttons, with the key each one sends.
struct RADIO_GROUP {
    bool basic;  // in "Basic function", else in "Test function"
    std::vector<OSD_KEY_BUTTON> buttons;
};

const RADIO_GROUP kRadioGroups[] = {
    {true,
        {{32880, "Autoswitch", "SYSSETTING_FANAUTOCTRL"}, {32881, "Fan open", "SYSSETTING_FANTURNON"},
            {32882, "Fan off", "SYSSETTING_FANTURNOFF"}}},
    {true,
        {{32891, "Boot logo on", "SYSSETTING_POWERIMAGESWITCHON"},
            {32892, "Boot logo off", "SYSSETTING_POWERIMAGESWITCHOFF"}}},
    {true,
        {{32887, "Blue screen mode", "SYSSETTING_BLUESCREENWITHNOSIGNAL"},
            {32888, "Black screen mode", "SYSSETTING_BLACKSCREENWITHNOSIGNAL"}}},
    {false, {{32885, "TI 0", "SYSSETTING_TI0MODE"}, {32886, "TI 1", "SYSSETTING_TI1MODE"}}},
    {false, {{32889, "8 BIT", "SYSSETTING_EIGHTDIGITSCREEN"}, {32890, "10 BIT", "SYSSETTING_TENDIGITSCREEN"}}},
    {false, {{32901, "Software version", "SYSCTRL_SWVERSION"}, {32902, "Software update", "SYSCTRL_SWUPDATE"}}},
};

} // namespace

CKOLMFunctionCtrlDlg::CKOLMFunctionCtrlDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent)
    : QDialog(parent)
{
    WithControlId(this, 233);
    setWindowTitle("System Function Setting");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CubeListRow(this, 1013, cubeList_));
    auto* basic = new QGroupBox("Basic function", this);
    auto* test = new QGroupBox("Test function", this);
    auto* basicLayout = new QVBoxLayout(basic);
    auto* testLayout = new QVBoxLayout(test);
    for (const RADIO_GROUP& group : kRadioGroups) {
        auto* buttons = new QButtonGroup(this);
        auto* row = new QHBoxLayout;
        for (size_t index = 0; index < group.buttons.size(); ++index) {
            const OSD_KEY_BUTTON& button = group.buttons[index];
            auto* radio = WithControlId(new QRadioButton(button.caption, group.basic ? basic : test), button.id);
            // The group id is the index into group.buttons, which the click handler turns back
            // into the key.
            buttons->addButton(radio, static_cast<int>(index));
            row->addWidget(radio);
        }
        (group.basic ? basicLayout : testLayout)->addLayout(row);
        // idClicked fires on every click, even on the checked button, so a key can be sent again.
        // group is an element of the static table, so capturing it by reference stays valid.
        connect(buttons, &QButtonGroup::idClicked, this,
            [&group](int index) { SendCubeOsdKey(group.buttons[static_cast<size_t>(index)].key); });
        groups_.push_back(buttons);
    }
    layout->addWidget(basic);
    layout->addWidget(test);
    layout->addWidget(OsdKeyButton(this, {33000, "Factory Mode", "SYSCTRL_FACTORYRESET"}));
    layout->addLayout(OkCancelRow(this));

    FillCubeList(*cubeList_, wall, initialCubeId);
    SetCurrentCubeWallId(wall.oid);
    // Connected only after FillCubeList, so the initial selection does not run the clear; the
    // buttons start unchecked anyway.
    connect(cubeList_, &QComboBox::currentIndexChanged, this, &CKOLMFunctionCtrlDlg::ClearRadioButtons);
}

void CKOLMFunctionCtrlDlg::ClearRadioButtons()
{
    for (QButtonGroup* group : groups_) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the uncheck and restored after.
        group->setExclusive(false);
        if (QAbstractButton* checked = group->checkedButton())
            checked->setChecked(false);
        group->setExclusive(true);
    }
}
