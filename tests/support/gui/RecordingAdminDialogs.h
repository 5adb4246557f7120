#pragma once

#include "gui/shell/seams/AdminDialogs.h"

#include <functional>
#include <string>
#include <vector>

// One dialog that the shell opened, with what it was given.
struct OPENED_DIALOG {
    std::string name;
    QWidget* owner = nullptr;
    int command = 0;
    int type = 0;
    ZOLT_RESOURCE_PTR resource;
    ZOLT_RESOURCE_PTR group;
    std::shared_ptr<WALL_RESOURCE> wall;
    std::string cubeId;
};

// Dialogs that open nothing: each call is recorded and answers `result`; the handlers come from the makers the
// test set (null without one).
class CRecordingAdminDialogs : public IAdminDialogs {
public:
    int RunCubeDialog(int command, QWidget* owner, const std::shared_ptr<WALL_RESOURCE>& wall,
        const std::string& initialCubeId) override;
    int RunAdminLogin(QWidget* owner) override;
    int RunWallConfig(QWidget* owner, std::shared_ptr<WALL_RESOURCE>& wall) override;
    int RunInterfaceSettings(QWidget* owner) override;
    int RunMatrixScriptEditor(QWidget* owner) override;
    int RunGroupDialog(QWidget* owner, const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_PTR& parent, int type) override;
    int RunSignalDialog(QWidget* owner, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override;
    std::unique_ptr<IKOLMEditResource> CreateEditMode() override;
    std::unique_ptr<IKOLMEditResource> CreateEditPlan() override;
    std::unique_ptr<IKOLMEditResource> CreateEditDevice() override;
    std::unique_ptr<IKOLMEditResource> CreateEdigSignal(QWidget* signalView) override;

    std::vector<OPENED_DIALOG> opened;
    int result = 2;
    // Runs while a dialog is open, as the dialog's own work would (a login setting the administrator state).
    std::function<void(const OPENED_DIALOG&)> whileOpen;
    // The record that the wall configuration holds after saving; handed back when it ends with OK.
    std::shared_ptr<WALL_RESOURCE> savedWall;
    using HANDLER_MAKER = std::function<std::unique_ptr<IKOLMEditResource>()>;
    HANDLER_MAKER editMode;
    HANDLER_MAKER editPlan;
    HANDLER_MAKER editDevice;
    std::function<std::unique_ptr<IKOLMEditResource>(QWidget* signalView)> edigSignal;

private:
    int Record(OPENED_DIALOG dialog);
};
