/*
 * Writes the data of the resource change documents. Additions and modifications share
 * WriteResourceUnderGroup, moves write a group list, and deletions write a base item; each goes
 * under the record tag with exactly one entry.
 */
#include "store/database/ResourceChangeDocuments.h"

#include "model/forms/ResourceListXml.h"
#include "model/forms/ResourceListsXml.h"

#include <list>

namespace {

void WriteResourceUnderGroup(CXmlArchive& document, const std::string& groupId, const ZOLT_RESOURCE_PTR& resource)
{
    // One typed list holding only this resource, with the resource's own type and detail set,
    // placed under the group.
    TRESOURCE_LIST_WITH_GROUP<> list;
    list.type = resource->type;
    list.detail = true;
    list.list.push_back(resource);
    list.groupid = groupId;
    const std::list<TRESOURCE_LIST_WITH_GROUP<>> record{list};
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, record), SaveTypedResourceListWithGroup);
}

} // namespace

void WriteAddedResource(CXmlArchive& document, const std::string& user, const std::string& groupId,
    const ZOLT_RESOURCE_PTR& resource)
{
    // The user comes before the record; modifications and moves write no user.
    AppendXmlChildText(document, XmlTag::User, user);
    WriteResourceUnderGroup(document, groupId, resource);
}

void WriteModifiedResource(CXmlArchive& document, const std::string& groupId, const ZOLT_RESOURCE_PTR& resource)
{
    WriteResourceUnderGroup(document, groupId, resource);
}

void WriteMovedResource(CXmlArchive& document, const std::string& newGroupId, const ZOLT_RESOURCE_PTR& resource)
{
    GROUP_OID_LIST move;
    move.groupid = newGroupId;
    move.oid_list.push_back(resource);
    const std::list<GROUP_OID_LIST> record{move};
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, record), SaveGroupOidList);
}

void WriteDeletedResource(CXmlArchive& document, const std::string& user, const ZOLT_RESOURCE_PTR& resource)
{
    AppendXmlChildText(document, XmlTag::User, user);
    SaveBaseItemList(document, XmlTag::Record, {resource});
}
