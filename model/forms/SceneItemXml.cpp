/*
 * Writes scene resources as XML items and reads back the two parts the store also keeps, the cube
 * desktop list and the extra groups. A detailed scene is the brief form followed by the window set
 * of its primary wall directly under the scene item. After that come the extra map and one item
 * per further wall, each carrying its own window set and wall identifier.
 */
#include "model/forms/SceneItemXml.h"

#include "model/archive/XmlContainers.h"
#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/ItemValueForms.h"
#include "model/forms/ResourceBaseItemXml.h"
#include "model/forms/RoadXml.h"
#include "model/forms/WindowXml.h"

#include <utility>
#include <vector>

namespace {

// A scene window is the base window plus its stacking order, loop and cube as unsigned attributes.
void SaveModeWindowItem(CXmlArchive& item, const MODE_WINDOW& window)
{
    SaveBaseWindow(item, window);
    AppendXmlUnsignedAttribute(item, XmlTag::ZOrder, window.z_order);
    AppendXmlUnsignedAttribute(item, XmlTag::Loop, window.loop);
    AppendXmlUnsignedAttribute(item, XmlTag::Cube, window.cube);
}

// Each closed window type is an item whose only content is the type attribute.
void SaveClosedWindowTypeItem(CXmlArchive& item, const int& windowType)
{
    WriteWindowTypeAttribute(item, windowType);
}

void SaveCubeDesktopItem(CXmlArchive& item, const CUBE_DESKTOP& desktop)
{
    AppendXmlUnsignedAttribute(item, XmlTag::X, desktop.x);
    AppendXmlUnsignedAttribute(item, XmlTag::Y, desktop.y);
    // x and y are written unsigned but the desktop number signed.
    AppendXmlValueAttribute(item, XmlTag::Desktop, static_cast<int32_t>(desktop.desktop));
}

void LoadCubeDesktopItem(CUBE_DESKTOP& desktop, CXmlArchive& item)
{
    ReadXmlUnsignedAttribute(item, XmlTag::X, desktop.x);
    ReadXmlUnsignedAttribute(item, XmlTag::Y, desktop.y);
    ReadXmlAttributeValue(item, XmlTag::Desktop, desktop.desktop);
}

void SaveSceneExtraGroup(CXmlArchive& item, const SCENE_EXTRA::value_type& group)
{
    SaveXmlPair(item, group, SaveXmlStringMap);
}

// Takes a plain pair rather than the map's value type, whose key is const and could not be
// assigned here.
void LoadSceneExtraGroup(std::pair<std::string, XML_STRING_MAP>& group, CXmlArchive& item)
{
    group.first = XmlReadChildText(item, XmlTag::First);
    item.SerializeChild(MakeXmlNvp(XmlTag::Second, group.second), LoadXmlStringMap);
}

void SaveSubWallItem(CXmlArchive& item, const MODE_SUBWALL& subwall)
{
    SaveModeWindowSet(item, subwall);
    AppendXmlAttributeText(item, XmlTag::WallId, subwall.wallid);
}

} // namespace

void SaveSceneBriefItem(CXmlArchive& item, const BASE_MODE_RESOURCE& scene)
{
    SaveResourceBaseItem(item, scene);
    AppendXmlChildText(item, XmlTag::WallId, scene.wallid);
    // The close-desktop type is written as its unsigned number, not as a name.
    AppendXmlChildValue(item, XmlTag::CloseDesktopType, static_cast<uint32_t>(scene.closeDesktopType));
    AppendXmlBoolNameChild(item, XmlTag::DesktopMode, scene.desktopmode);
}

void SaveSceneItem(CXmlArchive& item, const MODE_RESOURCE& scene)
{
    SaveSceneBriefItem(item, scene);
    SaveModeWindowSet(item, scene);
    item.SerializeChild(MakeXmlNvp(XmlTag::Extra, scene.extra), SaveSceneExtra);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::SlaveMode, scene.slave_mode), SaveSubWallItem);
}

void SaveModeWindowSet(CXmlArchive& item, const MODE_WINDOW_SET& set)
{
    item.SerializeChildItemList(MakeWindowNvp(set.window), SaveModeWindowItem);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::ClosedWndType, set.closedwndtype), SaveClosedWindowTypeItem);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::ClearArea, set.cleararea), SaveWindowRect);
    // Written through SaveCubeDesktopList, so this list and the one the store keeps have the same
    // form.
    item.SerializeChild(MakeXmlNvp(XmlTag::CubeDesktop, set.CubeDesktop), SaveCubeDesktopList);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::ModeMDeviceVideoClose, set.ModeMDeviceVideoClose), SaveUnsignedTextItem);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::ModeMDeviceAudioClose, set.ModeMDeviceAudioClose), SaveUnsignedTextItem);
}

void SaveCubeDesktopList(CXmlArchive& list, const std::list<CUBE_DESKTOP>& desktops)
{
    list.SaveItemList(desktops, SaveCubeDesktopItem);
}

void LoadCubeDesktopList(std::list<CUBE_DESKTOP>& desktops, CXmlArchive& list)
{
    list.LoadItemList(desktops, LoadCubeDesktopItem);
}

void SaveSceneExtra(CXmlArchive& list, const SCENE_EXTRA& extra)
{
    list.SaveItemList(extra, SaveSceneExtraGroup);
}

void LoadSceneExtra(SCENE_EXTRA& extra, CXmlArchive& list)
{
    // Read as a list first, so the map follows the item-list rules.
    std::vector<std::pair<std::string, XML_STRING_MAP>> groups;
    list.LoadItemList(groups, LoadSceneExtraGroup);
    // A key that appears twice keeps the later group: groups "a", "a" leave one entry holding the
    // second group's entries.
    for (auto& [key, entries] : groups)
        extra.insert_or_assign(std::move(key), std::move(entries));
}
