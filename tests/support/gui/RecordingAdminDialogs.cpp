/*
 * Stands in for the admin dialogs. Every Run method turns its arguments into an OPENED_DIALOG
 * named after the dialog and passes it to Record, which stores it, lets whileOpen act as the open
 * dialog would, and returns the set result. The Create methods only call the matching maker the
 * test set.
 */
#include "support/gui/RecordingAdminDialogs.h"

namespace {

std::unique_ptr<IKOLMEditResource> Make(const CRecordingAdminDialogs::HANDLER_MAKER& maker)
{
    // No maker set gives no handler.
    return maker ? maker() : nullptr;
}

OPENED_DIALOG Dialog(const char* name, QWidget* owner)
{
    OPENED_DIALOG dialog;
    dialog.name = name;
    dialog.owner = owner;
    return dialog;
}

} // namespace

int CRecordingAdminDialogs::Record(OPENED_DIALOG dialog)
{
    // Stored before whileOpen runs, so the hook already finds the dialog at the end of opened.
    opened.push_back(std::move(dialog));
    if (whileOpen)
        whileOpen(opened.back());
    return result;
}

int CRecordingAdminDialogs::RunCubeDialog(
    int command, QWidget* owner, const std::shared_ptr<WALL_RESOURCE>& wall, const std::string& initialCubeId)
{
    OPENED_DIALOG dialog = Dialog("Cube", owner);
    dialog.command = command;
    dialog.wall = wall;
    dialog.cubeId = initialCubeId;
    return Record(std::move(dialog));
}

int CRecordingAdminDialogs::RunAdminLogin(QWidget* owner)
{
    return Record(Dialog("AdminLogin", owner));
}

int CRecordingAdminDialogs::RunWallConfig(QWidget* owner, std::shared_ptr<WALL_RESOURCE>& wall)
{
    // The record keeps the wall as it was given, before any replacement below.
    OPENED_DIALOG dialog = Dialog("WallConfig", owner);
    dialog.wall = wall;
    const int ended = Record(std::move(dialog));
    // Only an end of 1 with a saved record replaces the caller's wall; any other end leaves it as
    // it was.
    if (ended == 1 && savedWall)
        wall = savedWall;
    return ended;
}

int CRecordingAdminDialogs::RunInterfaceSettings(QWidget* owner)
{
    return Record(Dialog("InterfaceSettings", owner));
}

int CRecordingAdminDialogs::RunMatrixScriptEditor(QWidget* owner)
{
    return Record(Dialog("MatrixScriptEditor", owner));
}

int CRecordingAdminDialogs::RunGroupDialog(
    QWidget* owner, const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_PTR& parent, int type)
{
    OPENED_DIALOG dialog = Dialog("Group", owner);
    dialog.type = type;
    dialog.resource = group;
    dialog.group = parent;
    return Record(std::move(dialog));
}

int CRecordingAdminDialogs::RunSignalDialog(
    QWidget* owner, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group, ZOLT_RESOURCE_LIST&)
{
    // The results list is left untouched.
    OPENED_DIALOG dialog = Dialog("Signal", owner);
    dialog.resource = resource;
    dialog.group = group;
    return Record(std::move(dialog));
}

std::unique_ptr<IKOLMEditResource> CRecordingAdminDialogs::CreateEditMode()
{
    return Make(editMode);
}

std::unique_ptr<IKOLMEditResource> CRecordingAdminDialogs::CreateEditPlan()
{
    return Make(editPlan);
}

std::unique_ptr<IKOLMEditResource> CRecordingAdminDialogs::CreateEditDevice()
{
    return Make(editDevice);
}

std::unique_ptr<IKOLMEditResource> CRecordingAdminDialogs::CreateEdigSignal(QWidget* signalView)
{
    // The view is handed to the maker as it was given.
    return edigSignal ? edigSignal(signalView) : nullptr;
}
