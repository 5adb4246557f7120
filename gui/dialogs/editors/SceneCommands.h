#pragma once

#include "gui/shell/seams/CubeCommandPath.h"
#include "gui/shell/seams/WallCubeFailures.h"
#include "model/records/SceneRecords.h"

#include <memory>
#include <optional>
#include <string>

// The scene number that the cubes store a scene under: the text after the last "-" of its name, or the whole
// name when it has none (as the cubes have always been sent it).
std::string SceneNumberText(const std::string& name);

// The full scene record from the resource manager; null when there is no such scene.
std::shared_ptr<MODE_RESOURCE> ReadScene(const std::string& oid);

// Tells the cubes of the scene's wall to load it ("LoadMode"), holding the wall's lock in shared mode; the cube
// target stays. Answers what the cube SDK did; nothing is sent for a wall that the wall operations do not hold:
// then none.
std::optional<CUBE_COMMAND_ANSWER> LoadSceneOnWall(const MODE_RESOURCE& scene);

// ", but not by every cube (why)" when only some of the wall's cubes took a scene's command, else empty: what the
// status line of a save or a recall appends.
QString NotEveryCubeNote(const CUBE_COMMAND_OUTCOME& outcome);

// The status line of a load of the scene, from what LoadSceneOnWall answered: "Scene Hall-1 applied: 2 windows"
// (with NotEveryCubeNote), or "Scene Hall-1 not applied: why". A recall and a running scheme tell it alike.
QString SceneLoadLine(const MODE_RESOURCE& scene, const std::optional<CUBE_COMMAND_ANSWER>& answer);
