/*
 * Implements the shell's administration-dialog interface with the concrete dialog classes. Each
 * Run method builds its dialog on the stack with the given owner, runs it modally and returns the
 * dialog's result. Where the interface passes an output, the method copies back what the dialog
 * produced. The Create methods hand out new resource editors that the caller owns, and
 * CreateAdminDialogs wraps one instance in a shared pointer.
 */
#include "gui/dialogs/AdminDialogFactory.h"

#include "gui/dialogs/cube/CubeDialogs.h"
#include "gui/dialogs/devices/KOLMEditDevice.h"
#include "gui/dialogs/devices/KOLMMatrixScriptDlg.h"
#include "gui/dialogs/editors/KOLMEdigSignal.h"
#include "gui/dialogs/editors/KOLMEditMode.h"
#include "gui/dialogs/editors/KOLMGroupDlg.h"
#include "gui/dialogs/editors/KOLMSignalDlg.h"
#include "gui/dialogs/editors/KOLMWallConfigDlg.h"
#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/dialogs/schemes/KOLMEditPlan.h"
#include "gui/dialogs/settings/KOLMAdminLoginDlg.h"
#include "gui/dialogs/settings/KOLMInterfaceDlg.h"

namespace {

// Returned from RunCubeDialog when no dialog could be made, in place of a dialog's own result.
constexpr int kCancel = 2;

// The dialogs that exist so far; every other entry opens nothing until its dialog is built.
class CAdminDialogs : public IAdminDialogs {
public:
    int RunCubeDialog(int command, QWidget* owner, const std::shared_ptr<WALL_RESOURCE>& wall,
        const std::string& initialCubeId) override
    {
        // A null wall skips CreateCubeDialog entirely. Either way, a null dialog means nothing is
        // shown and kCancel is returned.
        const std::unique_ptr<QDialog> dialog = wall ? CreateCubeDialog(command, owner, *wall, initialCubeId) : nullptr;
        return dialog ? RunModalDialog(*dialog) : kCancel;
    }
    int RunAdminLogin(QWidget* owner) override
    {
        CKOLMAdminLoginDlg dialog(owner);
        return RunModalDialog(dialog);
    }
    int RunWallConfig(QWidget* owner, std::shared_ptr<WALL_RESOURCE>& wall) override
    {
        CKOLMWallConfigDlg dialog(wall, nullptr, owner);
        const int result = RunModalDialog(dialog);
        // The caller's wall pointer is replaced only on Accepted; any other result leaves it as it
        // was.
        if (result == QDialog::Accepted)
            wall = dialog.Wall();
        return result;
    }
    int RunInterfaceSettings(QWidget* owner) override
    {
        CKOLMInterfaceDlg dialog(owner);
        return RunModalDialog(dialog);
    }
    int RunMatrixScriptEditor(QWidget* owner) override
    {
        CKOLMMatrixScriptDlg dialog(owner);
        return RunModalDialog(dialog);
    }
    int RunGroupDialog(QWidget* owner, const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_PTR& parent, int type) override
    {
        CKOLMGroupDlg dialog(group, parent, type, owner);
        return RunModalDialog(dialog);
    }
    int RunSignalDialog(QWidget* owner, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override
    {
        CKOLMSignalDlg dialog(resource, group, owner);
        const int result = RunModalDialog(dialog);
        // Edit results are reported to the caller whatever the modal result was, not only on
        // Accepted.
        dialog.ReportEditResults(results);
        return result;
    }
    // Each call makes a fresh editor, so no state is shared between editors.
    std::unique_ptr<IKOLMEditResource> CreateEditMode() override { return std::make_unique<CKOLMEditMode>(); }
    std::unique_ptr<IKOLMEditResource> CreateEditPlan() override { return std::make_unique<CKOLMEditPlan>(); }
    std::unique_ptr<IKOLMEditResource> CreateEditDevice() override { return std::make_unique<CKOLMEditDevice>(); }
    // The signal view goes to the editor, which later posts picked resources to that view's parent
    // dialog.
    std::unique_ptr<IKOLMEditResource> CreateEdigSignal(QWidget* signalView) override
    {
        return std::make_unique<CKOLMEdigSignal>(signalView);
    }
};

} // namespace

std::shared_ptr<IAdminDialogs> CreateAdminDialogs()
{
    // Every call makes a new instance.
    return std::make_shared<CAdminDialogs>();
}
