#pragma once

#include "model/records/SceneRecords.h"

#include <memory>
#include <string>

// The scene number that the cubes store a scene under: the text after the last "-" of its name, or the whole
// name when it has none (as the cubes have always been sent it).
std::string SceneNumberText(const std::string& name);

// The full scene record from the resource manager; null when there is no such scene.
std::shared_ptr<MODE_RESOURCE> ReadScene(const std::string& oid);

// Tells the cubes of the scene's wall to load it ("LoadMode"), holding the wall's lock in shared mode; the cube
// target stays. Nothing is sent for a wall that the wall operations do not hold: then false.
bool LoadSceneOnWall(const MODE_RESOURCE& scene);
