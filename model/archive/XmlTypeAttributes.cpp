/*
 * Translates type codes to and from vocabulary names held in XML attributes. Each function pairs
 * one attribute tag with one vocabulary table and passes through AppendXmlNameAttribute or
 * ReadXmlNameAttribute. Resource and window types share the "type" tag, so the table that applies
 * depends on which reader the caller picks.
 */
#include "model/archive/XmlTypeAttributes.h"

#include "model/archive/XmlTags.h"
#include "model/archive/XmlValues.h"
#include "model/vocabulary/Vocabulary.h"

void WriteResourceTypeAttribute(const CXmlNodeRef& node, int type)
{
    AppendXmlNameAttribute(node, XmlTag::Type, static_cast<uint32_t>(type), ResourceTypeTable());
}

int ReadResourceTypeAttribute(const CXmlNodeRef& node)
{
    return static_cast<int>(ReadXmlNameAttribute(node, XmlTag::Type, ResourceTypeTable()));
}

void WriteWindowTypeAttribute(const CXmlNodeRef& node, int type)
{
    AppendXmlNameAttribute(node, XmlTag::Type, static_cast<uint32_t>(type), WindowTypeTable());
}

int ReadWindowTypeAttribute(const CXmlNodeRef& node)
{
    return static_cast<int>(ReadXmlNameAttribute(node, XmlTag::Type, WindowTypeTable()));
}

// Uses the "output" tag rather than "type", so a signal type and a resource type can sit on the
// same element without sharing an attribute name.
void WriteSignalTypeAttribute(const CXmlNodeRef& node, int type)
{
    AppendXmlNameAttribute(node, XmlTag::Output, static_cast<uint32_t>(type), SignalTypeTable());
}
