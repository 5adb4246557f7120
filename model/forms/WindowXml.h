#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/CreateWndParam.h"
#include "model/records/WindowRecords.h"

#include <list>
#include <string>
#include <utility>

// The windows that a request or change document opens on one wall: the wall identifier and its parameters.
using WALL_WND_PARAM_LIST = std::pair<std::string, std::list<INNER_CREATE_WND_PARAM>>;

// XML forms of windows and window-creation parameters (roads and rectangles as in RoadXml.h).
//   base window:        attribute "type" (window type name); elements "paramfile", "groupid", "wndrect",
//                       "spathroad", "WallDesktopmode". Written only.
//   creation parameter: attributes "type", "index"; elements "style", "groupid", "left", "top", "width",
//                       "height" (directly under the item), "spathroad", "WallDesktopmode", "enable-mark" ("1"/"0").
//                       The engine's own fields are not written.
//   per-wall list:      attribute "oid"; element "window" with one item per parameter.

void SaveBaseWindow(CXmlArchive& archive, const ZOLT_BASE_WINDOW& window);
void SaveCreateWndParam(CXmlArchive& archive, const CREATE_WND_PARAM& param);
void LoadCreateWndParam(CREATE_WND_PARAM& param, CXmlArchive& archive);
void SaveWallWndParamList(CXmlArchive& archive, const WALL_WND_PARAM_LIST& wall);
void LoadWallWndParamList(WALL_WND_PARAM_LIST& wall, CXmlArchive& archive);
