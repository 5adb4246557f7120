#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ResourceRecords.h"

#include <list>

// Writes the element "list" under the archive's element, one "item" per resource in the form that the type
// code and the detail flag choose; codes without a form of their own write base items. The list's code
// decides, not the member's: a member whose record class does not fit that form is written as a base item.
void SaveResourceListByType(int type, bool detailed, CXmlArchive& archive, const std::list<ZOLT_RESOURCE_PTR>& list);

// Reads the element "list": every item becomes a new brief signal record, whatever its "type".
void LoadResourceList(std::list<ZOLT_RESOURCE_PTR>& list, CXmlArchive& archive);

// The child element name with the base item of each resource (the groups of a list, a move's resources).
void SaveBaseItemList(CXmlArchive& archive, const char* name, const std::list<ZOLT_RESOURCE_PTR>& list);
