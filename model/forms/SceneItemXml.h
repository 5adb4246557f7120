#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/SceneRecords.h"

#include <list>
#include <map>
#include <string>

// Brief scene form: base item, "wallid", "closeDesktopType", "desktopmode".
void SaveSceneBriefItem(CXmlArchive& item, const BASE_MODE_RESOURCE& scene);
// Detailed: the brief form, the primary wall's window set, "extra" and the further walls "slave-mode".
void SaveSceneItem(CXmlArchive& item, const MODE_RESOURCE& scene);

// What a scene holds for one wall: "window", "closedwndtype", "cleararea", "CubeDesktop",
// "ModeMDeviceVideoClose", "ModeMDeviceAudioClose", always all six.
void SaveModeWindowSet(CXmlArchive& item, const MODE_WINDOW_SET& set);

// The cube desktop list and the extra groups of a scene; the store keeps them in these forms too.
using SCENE_EXTRA = std::map<std::string, std::map<std::string, std::string>>;
void SaveCubeDesktopList(CXmlArchive& list, const std::list<CUBE_DESKTOP>& desktops);
void LoadCubeDesktopList(std::list<CUBE_DESKTOP>& desktops, CXmlArchive& list);
void SaveSceneExtra(CXmlArchive& list, const SCENE_EXTRA& extra);
void LoadSceneExtra(SCENE_EXTRA& extra, CXmlArchive& list);
