/*
 * Opens the scene dialog for any add or modify, and has the wall load a double-clicked scene.
 */
#include "gui/dialogs/editors/KOLMEditMode.h"

#include "gui/dialogs/editors/KOLMModeDlg.h"
#include "gui/dialogs/editors/SceneCommands.h"
#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QApplication>

void CKOLMEditMode::EditResource(int, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
    ZOLT_RESOURCE_LIST&)
{
    // The type and results are not used: every call opens the dialog modally.
    CKOLMModeDlg dialog(resource, group, QApplication::activeWindow());
    RunModalDialog(dialog);
}

void CKOLMEditMode::ActivateResource(const ZOLT_RESOURCE_PTR& resource)
{
    if (!resource || resource->type != RT_SCENE)
        return;
    std::shared_ptr<MODE_RESOURCE> scene = std::dynamic_pointer_cast<MODE_RESOURCE>(resource);
    // A plain record from the tree is read again by its identifier as a scene.
    if (!scene)
        scene = ReadScene(resource->oid);
    if (!scene)
        return;
    // A recall changes nothing on the canvas, so the status bar says what it did.
    UserPrompts().ShowStatus(nullptr, SceneLoadLine(*scene, LoadSceneOnWall(*scene)));
}
