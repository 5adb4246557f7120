/*
 * Maps integer type codes to named attributes through a name table for each kind: resource and
 * window types use the "type" attribute, and signal types use the "output" attribute.
 */
#include "model/XmlTypeAttributes.h"

#include "model/Vocabulary.h"
#include "model/XmlTags.h"
#include "model/XmlValues.h"

void WriteResourceTypeAttribute(const CXmlNodeRef& node, int type)
{
    // The int is cast to uint32_t, so a negative code wraps modulo 2^32: -1 becomes 4294967295
    // before the table look-up.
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

void WriteSignalTypeAttribute(const CXmlNodeRef& node, int type)
{
    AppendXmlNameAttribute(node, XmlTag::Output, static_cast<uint32_t>(type), SignalTypeTable());
}
