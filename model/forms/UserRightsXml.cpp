/*
 * Writes user rights and rights changes as XML. A change writes its type and user, then picks the
 * wall or the resource writer from that type and uses it for both its add and del lists. Each list
 * element is downcast to the chosen right class; an element of another class writes only its type
 * attribute. Wall rights then write one item per area with its bounds, and resource rights one
 * text item per identifier.
 */
#include "model/forms/UserRightsXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/ItemValueForms.h"
#include "model/vocabulary/ResourceTypes.h"

namespace {

void SaveRightType(CXmlArchive& archive, const USER_RIGHT& right)
{
    WriteResourceTypeAttribute(archive, right.type);
}

void SaveWallAreaItem(CXmlArchive& item, const WALL_AREA& area)
{
    // The wall identifier is an attribute of the area item, while the four bounds are child
    // elements.
    AppendXmlAttributeText(item, XmlTag::WallId, area.wallid);
    AppendXmlChildUnsigned(item, XmlTag::StartRow, area.startrow);
    AppendXmlChildUnsigned(item, XmlTag::StartCol, area.startcol);
    AppendXmlChildUnsigned(item, XmlTag::EndRow, area.endrow);
    AppendXmlChildUnsigned(item, XmlTag::EndCol, area.endcol);
}

// The change's type says which kind of right each element is; one of another kind keeps only its "type".
template <class Right, void (*Save)(CXmlArchive&, const Right&)>
void SaveRightItemAs(CXmlArchive& item, const USER_RIGHT_PTR& right)
{
    // dynamic_cast gives null when the element's dynamic class is not Right, which selects the
    // type-only fallback.
    if (const auto* typed = dynamic_cast<const Right*>(right.get()))
        Save(item, *typed);
    else
        SaveRightType(item, *right);
}

template <class Right, void (*Save)(CXmlArchive&, const Right&)>
void SaveRightsChangeLists(CXmlArchive& archive, const USER_RIGHT_CHANGE& change)
{
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Add, change.add), SaveRightItemAs<Right, Save>);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Del, change.del), SaveRightItemAs<Right, Save>);
}

} // namespace

void SaveWallRight(CXmlArchive& archive, const WALL_RIGHT& right)
{
    SaveRightType(archive, right);
    archive.SerializeChildItemList(MakeListNvp(right.list), SaveWallAreaItem);
}

void SaveResourceRight(CXmlArchive& archive, const RESOURCE_RIGHT& right)
{
    SaveRightType(archive, right);
    archive.SerializeChildItemList(MakeListNvp(right.list), AppendXmlText);
}

void SaveUserRightChange(CXmlArchive& archive, const USER_RIGHT_CHANGE& change)
{
    WriteResourceTypeAttribute(archive, change.type);
    AppendXmlAttributeText(archive, XmlTag::User, change.user);
    // RT_VWALL selects the wall writer. A change of type 0 stops after its two attributes, so it
    // carries no add or del lists.
    if (change.type == RT_VWALL)
        SaveRightsChangeLists<WALL_RIGHT, SaveWallRight>(archive, change);
    else if (change.type != 0)
        SaveRightsChangeLists<RESOURCE_RIGHT, SaveResourceRight>(archive, change);
}
