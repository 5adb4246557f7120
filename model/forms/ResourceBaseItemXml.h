#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ResourceRecords.h"

// The base item of every resource: the attributes "type" (the resource type's name), "oid" and "name".
// It is the whole brief form of the kinds that have no item of their own and the head of every other form.
void SaveResourceBaseItem(CXmlArchive& item, const ZOLT_RESOURCE& resource);
// A type name missing from the table, or no "type" at all, reads as 0; missing texts read empty.
void LoadResourceBaseItem(ZOLT_RESOURCE& resource, CXmlArchive& item);
