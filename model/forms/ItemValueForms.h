#pragma once

#include "model/archive/XmlArchive.h"
#include "model/archive/XmlContainers.h"
#include "model/records/WallGeometry.h"

// Value forms of the resource items, on top of the archive's own (XmlValues.h, XmlContainers.h).

// A child element whose text is "true" or "false".
void AppendXmlBoolNameChild(const CXmlNodeRef& node, const char* name, bool value);
// The child element's "true" or "false", ignoring case; anything else reads false.
bool ReadXmlBoolNameChild(const CXmlNodeRef& node, const char* name);

// A child element whose text is a signal type's name; an unknown name reads as the table's default.
void AppendXmlSignalTypeChild(const CXmlNodeRef& node, const char* name, int signalType);
int ReadXmlSignalTypeChild(const CXmlNodeRef& node, const char* name);

// An "item" whose text is the 32-bit value taken as unsigned; a member writer of number lists and sets.
void SaveUnsignedTextItem(CXmlArchive& item, const int& value);

// The attribute holding the 32-bit value taken as unsigned, and its reader (unchanged when unparsable).
void AppendXmlUnsignedAttribute(const CXmlNodeRef& node, const char* name, int value);
void ReadXmlUnsignedAttribute(const CXmlNodeRef& node, const char* name, int& value);

// A point: the attributes "x" and "y" as unsigned decimal.
void SaveGridIndex(CXmlArchive& archive, const GRID_INDEX& index);
// The points "beginindex" and "endindex": the first and last unit of an area.
void SaveGridArea(CXmlArchive& archive, const GRID_INDEX& begin, const GRID_INDEX& end);

// The string map "extra" as a child element (written even when empty).
void SaveXmlStringMapChild(CXmlArchive& archive, const char* name, const XML_STRING_MAP& map);
