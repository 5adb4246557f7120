#pragma once

#include "model/records/ResourceRecords.h"

#include <list>
#include <string>

// A typed list of resources: type and detail choose the item form; the groups that go with the list are
// written with their base item only.
template <class Ptr = ZOLT_RESOURCE_PTR>
struct TRESOURCE_LIST {
    int type = 0;
    bool detail = false;
    std::list<Ptr> list;
    std::list<Ptr> group;

    virtual ~TRESOURCE_LIST() = default;
};

// The resources of the list go into the group groupid. Copies share the resource records.
template <class Ptr = ZOLT_RESOURCE_PTR>
struct TRESOURCE_LIST_WITH_GROUP : TRESOURCE_LIST<Ptr> {
    std::string groupid;
};

// A move of resources into the group groupid.
struct GROUP_OID_LIST {
    std::string groupid;
    std::list<ZOLT_RESOURCE_PTR> oid_list;
};
