/*
 * Maps a main-frame command id to a new cube dialog for the given wall and hands the caller sole
 * ownership through the unique_ptr. Ids 32987 and 32989, and any id outside the listed cases, give
 * null, so a caller must check before showing.
 */
#include "gui/dialogs/cube/CubeDialogs.h"

#include "gui/dialogs/cube/KOLMAddrSettingDlg.h"
#include "gui/dialogs/cube/KOLMClockCtrlDlg.h"
#include "gui/dialogs/cube/KOLMColorReviseDlg.h"
#include "gui/dialogs/cube/KOLMEdgeBlendingDlg.h"
#include "gui/dialogs/cube/KOLMFunctionCtrlDlg.h"
#include "gui/dialogs/cube/KOLMParamAdjustDlg.h"
#include "gui/dialogs/cube/KOLMSpecialJointDlg.h"
#include "gui/dialogs/cube/KOLMVirtualKeyDlg.h"

std::unique_ptr<QDialog> CreateCubeDialog(
    int command, QWidget* owner, const WALL_RESOURCE& wall, const std::string& initialCubeId)
{
    // Commands 32985 and 32988 build their dialogs without initialCubeId. 32987 and 32989 have no
    // case and reach the default.
    switch (command) {
    case 32981:
        return std::make_unique<CKOLMParamAdjustDlg>(initialCubeId, wall, owner);
    case 32982:
        return std::make_unique<CKOLMFunctionCtrlDlg>(initialCubeId, wall, owner);
    case 32983:
        return std::make_unique<CKOLMColorReviseDlg>(initialCubeId, wall, owner);
    case 32984:
        return std::make_unique<CKOLMEdgeBlendingDlg>(initialCubeId, wall, owner);
    case 32985:
        return std::make_unique<CKOLMVirtualKeyDlg>(wall, owner);
    case 32986:
        return std::make_unique<CKOLMSpecialJointDlg>(initialCubeId, wall, owner);
    case 32988:
        return std::make_unique<CKOLMClockCtrlDlg>(wall, owner);
    case 32990:
        return std::make_unique<CKOLMAddrSettingDlg>(initialCubeId, wall, owner);
    default:
        return nullptr;
    }
}
