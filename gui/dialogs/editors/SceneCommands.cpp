#include "gui/dialogs/editors/SceneCommands.h"

#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

std::string SceneNumberText(const std::string& name)
{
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
