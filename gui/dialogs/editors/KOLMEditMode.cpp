#include "gui/dialogs/editors/KOLMEditMode.h"

#include "gui/dialogs/editors/KOLMModeDlg.h"
#include "gui/dialogs/editors/SceneCommands.h"
#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WallCubeFailures.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QApplication>

void CKOLMEditMode::EditResource(int, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
    ZOLT_RESOURCE_LIST&)
{
    CKOLMModeDlg dialog(resource, group, QApplication::activeWindow());
    RunModalDialog(dialog);
}

void CKOLMEditMode::ActivateResource(const ZOLT_RESOURCE_PTR& resource)
{
    if (!resource || resource->type != RT_SCENE)
        return;
    std::shared_ptr<MODE_RESOURCE> scene = std::dynamic_pointer_cast<MODE_RESOURCE>(resource);
    if (!scene)
        scene = ReadScene(resource->oid);
    if (!scene)
        return;
    const QString name = QString::fromStdString(scene->name);
    // A recall changes nothing on the canvas, so the status bar says what it did.
    const std::optional<CUBE_COMMAND_ANSWER> answer = LoadSceneOnWall(*scene);
    if (!answer) {
        UserPrompts().ShowStatus(nullptr, QString("Scene %1 not applied: its wall is not configured").arg(name));
        return;
    }
    const CUBE_COMMAND_OUTCOME loaded = CubeCommandOutcome(scene->wallid, *answer);
    if (loaded.took == CUBES_TOOK_IT::None) {
        UserPrompts().ShowStatus(nullptr, QString("Scene %1 not applied: %2").arg(name, loaded.why));
        return;
    }
    const size_t windows = scene->window.size();
    UserPrompts().ShowStatus(nullptr,
        QString("Scene %1 applied: %2 window%3").arg(name).arg(windows).arg(windows == 1 ? "" : "s") +
            NotEveryCubeNote(loaded));
}
