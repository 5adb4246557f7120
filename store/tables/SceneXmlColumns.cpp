/*
 * Binds the scenes' XML detail columns to the generic XmlColumn writer and reader. Each overload
 * pairs one record type with its save or load function, and overload resolution on the record type
 * picks the pair.
 */
#include "store/tables/SceneXmlColumns.h"

#include "model/forms/RoadXml.h"
#include "store/rows/XmlColumn.h"

namespace {

// Adapts the single-road SaveRoad to the whole-list callback that WriteXmlColumnWith takes;
// LoadRoadList does the same for reading.
void SaveRoadList(CXmlArchive& list, const std::list<SPATH_ROAD>& roads)
{
    list.SaveItemList(roads, SaveRoad);
}

void LoadRoadList(std::list<SPATH_ROAD>& roads, CXmlArchive& list)
{
    list.LoadItemList(roads, LoadRoad);
}

} // namespace

std::string WriteXmlColumn(const std::list<SPATH_ROAD>& roads)
{
    return WriteXmlColumnWith(roads, SaveRoadList);
}

void ReadXmlColumn(std::string_view text, std::list<SPATH_ROAD>& roads)
{
    ReadXmlColumnWith(text, roads, LoadRoadList);
}

std::string WriteXmlColumn(const std::list<CUBE_DESKTOP>& desktops)
{
    return WriteXmlColumnWith(desktops, SaveCubeDesktopList);
}

void ReadXmlColumn(std::string_view text, std::list<CUBE_DESKTOP>& desktops)
{
    ReadXmlColumnWith(text, desktops, LoadCubeDesktopList);
}

std::string WriteXmlColumn(const SCENE_EXTRA& extra)
{
    return WriteXmlColumnWith(extra, SaveSceneExtra);
}

void ReadXmlColumn(std::string_view text, SCENE_EXTRA& extra)
{
    ReadXmlColumnWith(text, extra, LoadSceneExtra);
}
