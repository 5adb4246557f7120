#pragma once

#include "model/archive/XmlNodeRef.h"

// Type codes as vocabulary names: "type" for resource and window types, "output" for signal types. An unknown
// code writes the table's default name; a missing or unknown name reads as 0.
void WriteResourceTypeAttribute(const CXmlNodeRef& node, int type);
int ReadResourceTypeAttribute(const CXmlNodeRef& node);
void WriteWindowTypeAttribute(const CXmlNodeRef& node, int type);
int ReadWindowTypeAttribute(const CXmlNodeRef& node);
void WriteSignalTypeAttribute(const CXmlNodeRef& node, int type);
