/*
 * Edits a scene resource in a modal scene dialog, and loads a scene onto the wall when it is
 * activated.
 */
#include "gui/dialogs/KOLMEditMode.h"

#include "gui/dialogs/KOLMModeDlg.h"
#include "gui/dialogs/ModalDialog.h"
#include "gui/dialogs/SceneCommands.h"
#include "model/ResourceTypes.h"

#include <QApplication>

void CKOLMEditMode::EditResource(int, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
    ZOLT_RESOURCE_LIST&)
{
    CKOLMModeDlg dialog(resource, group, QApplication::activeWindow());
    RunModalDialog(dialog);
}

void CKOLMEditMode::ActivateResource(const ZOLT_RESOURCE_PTR& resource)
{
    // Null resources and resources of any other type are ignored.
    if (!resource || resource->type != RT_SCENE)
        return;
    std::shared_ptr<MODE_RESOURCE> scene = std::dynamic_pointer_cast<MODE_RESOURCE>(resource);
    // A resource that is not already a full scene object is read again by its oid; if that also
    // fails, nothing is loaded.
    if (!scene)
        scene = ReadScene(resource->oid);
    if (scene)
        LoadSceneOnWall(*scene);
}
