#pragma once

#include "model/forms/SceneItemXml.h"
#include "model/records/RoadRecords.h"

#include <list>
#include <string>
#include <string_view>

// XML detail columns of scenes (see store/rows/XmlColumn.h): a window's roads, a window set's cube desktops and
// the scene's extra groups.
std::string WriteXmlColumn(const std::list<SPATH_ROAD>& roads);
void ReadXmlColumn(std::string_view text, std::list<SPATH_ROAD>& roads);
std::string WriteXmlColumn(const std::list<CUBE_DESKTOP>& desktops);
void ReadXmlColumn(std::string_view text, std::list<CUBE_DESKTOP>& desktops);
std::string WriteXmlColumn(const SCENE_EXTRA& extra);
void ReadXmlColumn(std::string_view text, SCENE_EXTRA& extra);
