/*
 * Writes wall resources as XML in a brief and a detailed form. The detailed form first writes the
 * brief one. It then writes one item per cube (oid attribute and grid index), one item per
 * processor area (oid, grid bounds and the displayed signal boards) and finally the sync start
 * grid index. The grid and board writers come from the processor form, so walls and processors
 * share those shapes.
 */
#include "model/forms/WallItemXml.h"

#include "model/forms/ItemValueForms.h"
#include "model/forms/ProcessorItemXml.h"
#include "model/forms/ResourceBaseItemXml.h"

namespace {

void SaveWallUnitItem(CXmlArchive& item, const WALL_UNIT_INDEX& unit)
{
    AppendXmlAttributeText(item, XmlTag::Oid, unit.oid);
    item.SerializeChild(MakeXmlNvp(XmlTag::Index, unit.index), SaveGridIndex);
}

void SaveWallProcAreaItem(CXmlArchive& item, const WALL_PROC_AREA& area)
{
    AppendXmlAttributeText(item, XmlTag::Oid, area.oid);
    // The begin and end indexes go to the shared area writer on the area item itself, not under a
    // named child.
    SaveGridArea(item, area.beginindex, area.endindex);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Display, area.display), SaveSignalBoardItem);
}

} // namespace

void SaveWallBriefItem(CXmlArchive& item, const BASE_WALL_RESOURCE& wall)
{
    SaveResourceBaseItem(item, wall);
    AppendXmlChildUnsigned(item, XmlTag::Row, wall.row);
    AppendXmlChildUnsigned(item, XmlTag::Column, wall.column);
    AppendXmlChildUnsigned(item, XmlTag::UnitWidth, wall.unitwidth);
    AppendXmlChildUnsigned(item, XmlTag::UnitHeight, wall.unitheight);
    AppendXmlChildUnsigned(item, XmlTag::WallWidth, wall.wallwidth);
    AppendXmlChildUnsigned(item, XmlTag::WallHeight, wall.wallheight);
}

void SaveWallItem(CXmlArchive& item, const WALL_RESOURCE& wall)
{
    SaveWallBriefItem(item, wall);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Lsp, wall.lsp), SaveWallUnitItem);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Pro, wall.pro), SaveWallProcAreaItem);
    item.SerializeChild(MakeXmlNvp(XmlTag::SyncStartIndex, wall.syncStartIndex), SaveGridIndex);
}
