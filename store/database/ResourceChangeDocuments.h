#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ResourceRecords.h"

#include <string>

// The data elements of the change documents of resources, written after "command".
// "AddRes": "user", then "record" with one typed list (detail true) of the resource under the target group.
void WriteAddedResource(CXmlArchive& document, const std::string& user, const std::string& groupId,
    const ZOLT_RESOURCE_PTR& resource);
// "ModRes": "record" as for an addition, under the group that the table reported.
void WriteModifiedResource(CXmlArchive& document, const std::string& groupId, const ZOLT_RESOURCE_PTR& resource);
// "MovRes": "record" with one move of the resource into the new group.
void WriteMovedResource(CXmlArchive& document, const std::string& newGroupId, const ZOLT_RESOURCE_PTR& resource);
// "DelRes": "user", then "record" with the base item of the deleted resource.
void WriteDeletedResource(CXmlArchive& document, const std::string& user, const ZOLT_RESOURCE_PTR& resource);
