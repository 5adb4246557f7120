#include "gui/dialogs/AdminDialogFactory.h"

#include "gui/dialogs/KOLMAdminLoginDlg.h"
#include "gui/dialogs/KOLMEdigSignal.h"
#include "gui/dialogs/KOLMEditMode.h"
#include "gui/dialogs/KOLMEditPlan.h"

namespace {

constexpr int kCancel = 2;

// The dialogs that exist so far; every other entry opens nothing until its dialog is built.
class CAdminDialogs : public IAdminDialogs {
public:
    int RunCubeDialog(int, QWidget*, const std::shared_ptr<WALL_RESOURCE>&, const std::string&) override
    {
        return kCancel;
    }
    int RunAdminLogin(QWidget* owner) override
    {
        CKOLMAdminLoginDlg dialog(owner);
        return dialog.exec();
    }
    int RunWallConfig(QWidget*, std::shared_ptr<WALL_RESOURCE>&) override { return kCancel; }
    int RunInterfaceSettings(QWidget*) override { return kCancel; }
    int RunMatrixScriptEditor(QWidget*) override { return kCancel; }
    int RunGroupDialog(QWidget*, const ZOLT_RESOURCE_PTR&, const ZOLT_RESOURCE_PTR&, int) override { return kCancel; }
    int RunSignalDialog(QWidget*, const ZOLT_RESOURCE_PTR&, const ZOLT_RESOURCE_PTR&) override { return kCancel; }
    std::unique_ptr<IKOLMEditResource> CreateEditMode() override { return std::make_unique<CKOLMEditMode>(); }
    std::unique_ptr<IKOLMEditResource> CreateEditPlan() override { return std::make_unique<CKOLMEditPlan>(); }
    std::unique_ptr<IKOLMEditResource> CreateEditDevice() override { return nullptr; }
    std::unique_ptr<IKOLMEditResource> CreateEdigSignal(QWidget* signalView) override
    {
        return std::make_unique<CKOLMEdigSignal>(signalView);
    }
};

} // namespace

std::shared_ptr<IAdminDialogs> CreateAdminDialogs()
{
    return std::make_shared<CAdminDialogs>();
}
