/*
 * Writes the typed-list and group-move messages. Each adds its own attributes around the shared
 * list writers, so a typed list's members follow its type code and detail flag, while groups and
 * moved resources always take the base item form.
 */
#include "model/forms/ResourceListsXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/ResourceListXml.h"
#include "model/vocabulary/Vocabulary.h"

void SaveTypedResourceList(CXmlArchive& archive, const TRESOURCE_LIST<>& list)
{
    WriteResourceTypeAttribute(archive, list.type);
    AppendXmlAttributeText(archive, XmlTag::Detail, GetBoolName(list.detail));
    SaveResourceListByType(list.type, list.detail, archive, list.list);
    SaveBaseItemList(archive, XmlTag::Group, list.group);
}

void SaveTypedResourceListWithGroup(CXmlArchive& archive, const TRESOURCE_LIST_WITH_GROUP<>& list)
{
    SaveTypedResourceList(archive, list);
    AppendXmlAttributeText(archive, XmlTag::GroupId, list.groupid);
}

void SaveGroupOidList(CXmlArchive& archive, const GROUP_OID_LIST& move)
{
    AppendXmlAttributeText(archive, XmlTag::GroupId, move.groupid);
    SaveBaseItemList(archive, XmlTag::OidList, move.oid_list);
}
