/*
 * Loads a stored scene onto its wall and words the outcome. ReadScene fetches the record.
 * LoadSceneOnWall sends LoadMode with the scene's number text while the wall is locked.
 * SceneLoadLine turns the answer into a status line.
 */
#include "gui/dialogs/editors/SceneCommands.h"

#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

std::string SceneNumberText(const std::string& name)
{
    // For example, "Hall-2-7" gives "7", and a name ending in a dash gives an empty number.
    const size_t dash = name.rfind('-');
    return dash == std::string::npos ? name : name.substr(dash + 1);
}

std::shared_ptr<MODE_RESOURCE> ReadScene(const std::string& oid)
{
    return std::dynamic_pointer_cast<MODE_RESOURCE>(ResourceMgr().GetResource(RT_SCENE, oid, true));
}

std::optional<CUBE_COMMAND_ANSWER> LoadSceneOnWall(const MODE_RESOURCE& scene)
{
    CUBE_COMMAND_ANSWER answer;
    // The return value decides whether answer holds a real result; false yields none instead of
    // the default-built answer.
    const bool known = WallOperations().RunUnderWallLock(scene.wallid,
        [&] { answer = RunCubeCommandOnWall(scene.wallid, "LoadMode", SceneNumberText(scene.name)); });
    if (!known)
        return std::nullopt;
    return answer;
}

QString NotEveryCubeNote(const CUBE_COMMAND_OUTCOME& outcome)
{
    return outcome.took == CUBES_TOOK_IT::Some ? ", but not by every cube (" + outcome.why + ")" : QString();
}

QString SceneLoadLine(const MODE_RESOURCE& scene, const std::optional<CUBE_COMMAND_ANSWER>& answer)
{
    const QString name = QString::fromStdString(scene.name);
    if (!answer)
        return QString("Scene %1 not applied: its wall is not configured").arg(name);
    const CUBE_COMMAND_OUTCOME loaded = CubeCommandOutcome(scene.wallid, *answer);
    if (loaded.took == CUBES_TOOK_IT::None)
        return QString("Scene %1 not applied: %2").arg(name, loaded.why);
    const size_t windows = scene.window.size();
    // The plural s is dropped only for exactly one window, so zero reads "0 windows".
    return QString("Scene %1 applied: %2 window%3").arg(name).arg(windows).arg(windows == 1 ? "" : "s") +
        NotEveryCubeNote(loaded);
}
