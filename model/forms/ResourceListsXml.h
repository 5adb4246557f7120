#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ResourceLists.h"

// A typed list: "type", "detail", the resources under "list" in the form of type and detail, and the base
// items of its groups under "group".
void SaveTypedResourceList(CXmlArchive& archive, const TRESOURCE_LIST<>& list);
// The typed list, then "groupid".
void SaveTypedResourceListWithGroup(CXmlArchive& archive, const TRESOURCE_LIST_WITH_GROUP<>& list);
// A move into a group: "groupid", then the base items of the moved resources under "oid_list".
void SaveGroupOidList(CXmlArchive& archive, const GROUP_OID_LIST& move);
