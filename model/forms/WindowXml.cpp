/*
 * Writes base windows, and writes and reads window-creation parameters and per-wall lists of them,
 * as XML. Saving and loading a creation parameter visit the same fields in the same order. A saved
 * item therefore reads back into index, type, style, group, rectangle, roads, desktop mode and
 * mark flag. The per-wall pair wraps those two functions: the wall identifier goes in the oid
 * attribute and each parameter becomes an item under the window element.
 */
#include "model/forms/WindowXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/RoadXml.h"

void SaveBaseWindow(CXmlArchive& archive, const ZOLT_BASE_WINDOW& window)
{
    WriteWindowTypeAttribute(archive, window.type);
    AppendXmlChildText(archive, XmlTag::ParamFile, window.paramfile);
    AppendXmlChildText(archive, XmlTag::GroupId, window.groupid);
    archive.SerializeChild(MakeWndRectNvp(window.wndrect), SaveWindowRect);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::SpathRoad, window.spathroad), SaveRoad);
    // The brace initialisation fixes the written value at 32 bits, and it would fail to compile if
    // the field could narrow.
    AppendXmlChildValue(archive, XmlTag::WallDesktopMode, uint32_t{window.WallDesktopmode});
}

void SaveCreateWndParam(CXmlArchive& archive, const CREATE_WND_PARAM& param)
{
    WriteWindowTypeAttribute(archive, param.type);
    // The cast makes a negative index appear as its 32-bit unsigned value, so -1 is written as
    // 4294967295.
    AppendXmlValueAttribute(archive, XmlTag::Index, static_cast<uint32_t>(param.index));
    AppendXmlChildUnsigned(archive, XmlTag::Style, param.style);
    AppendXmlChildText(archive, XmlTag::GroupId, param.groupid);
    SaveWindowRect(archive, param.wndrect);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::SpathRoad, param.spathroad), SaveRoad);
    AppendXmlChildValue(archive, XmlTag::WallDesktopMode, uint32_t{param.WallDesktopmode});
    AppendXmlChildValue(archive, XmlTag::EnableMark, param.enable_mark);
}

void LoadCreateWndParam(CREATE_WND_PARAM& param, CXmlArchive& archive)
{
    // Reads the fields in the order that SaveCreateWndParam writes them, so the two must change
    // together to stay symmetric.
    param.type = ReadWindowTypeAttribute(archive);
    param.index = ReadXmlIntAttribute(archive, XmlTag::Index);
    ReadXmlChildUnsigned(archive, XmlTag::Style, param.style);
    param.groupid = XmlReadChildText(archive, XmlTag::GroupId);
    LoadWindowRect(param.wndrect, archive);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::SpathRoad, param.spathroad), LoadRoad);
    ReadXmlChildValue(archive, XmlTag::WallDesktopMode, param.WallDesktopmode);
    ReadXmlChildValue(archive, XmlTag::EnableMark, param.enable_mark);
}

void SaveWallWndParamList(CXmlArchive& archive, const WALL_WND_PARAM_LIST& wall)
{
    AppendXmlAttributeText(archive, XmlTag::Oid, wall.first);
    archive.SerializeChildItemList(MakeWindowNvp(wall.second), SaveCreateWndParam);
}

void LoadWallWndParamList(WALL_WND_PARAM_LIST& wall, CXmlArchive& archive)
{
    wall.first = ReadXmlAttributeText(archive, XmlTag::Oid);
    // Each item under window is loaded through LoadCreateWndParam into a new element of the wall's
    // list.
    archive.SerializeChildItemList(MakeWindowNvp(wall.second), LoadCreateWndParam);
}
