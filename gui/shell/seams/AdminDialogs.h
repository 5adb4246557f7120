#pragma once

#include "gui/shell/seams/KOLMEditResource.h"
#include "model/records/WallRecords.h"

#include <memory>
#include <string>

class QWidget;

// Every dialog and edit handler that the window opens of the administration dialogs, so the shell reaches that
// library through this one factory, which the program installs. Dialogs run modally over their owner and answer
// the id that ended them (1 OK, 2 Cancel); an entry whose dialog does not exist yet opens nothing and answers 2,
// and a handler that does not exist yet is null.
class IAdminDialogs {
public:
    virtual ~IAdminDialogs() = default;

    // The cube dialogs of the commands 32981 to 32986, 32988 (which reads only the wall) and 32990, for the wall
    // on the canvas and the cube selected there (empty: none).
    virtual int RunCubeDialog(
        int command, QWidget* owner, const std::shared_ptr<WALL_RESOURCE>& wall, const std::string& initialCubeId) = 0;
    virtual int RunAdminLogin(QWidget* owner) = 0;
    // With a copy of the canvas's wall, which may be empty; after OK wall holds the record that was saved.
    virtual int RunWallConfig(QWidget* owner, std::shared_ptr<WALL_RESOURCE>& wall) = 0;
    virtual int RunInterfaceSettings(QWidget* owner) = 0;
    virtual int RunMatrixScriptEditor(QWidget* owner) = 0;
    // An existing group, or a new one (empty group), under the parent group, for resources of the type.
    virtual int RunGroupDialog(QWidget* owner, const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_PTR& parent, int type) = 0;
    // A resource, or a new signal (empty resource), in the group. Afterwards results holds the signals added (also
    // after Cancel), or has the saved signal appended.
    virtual int RunSignalDialog(QWidget* owner, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) = 0;

    // The handlers of the scene tree, the scheme tree, the matrix list and a signal view's list.
    virtual std::unique_ptr<IKOLMEditResource> CreateEditMode() = 0;
    virtual std::unique_ptr<IKOLMEditResource> CreateEditPlan() = 0;
    virtual std::unique_ptr<IKOLMEditResource> CreateEditDevice() = 0;
    virtual std::unique_ptr<IKOLMEditResource> CreateEdigSignal(QWidget* signalView) = 0;
};
