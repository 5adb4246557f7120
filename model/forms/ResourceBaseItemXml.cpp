/*
 * Writes and reads the three attributes every resource item starts with: the type through the
 * resource type vocabulary helpers, and the identifier and name as plain text.
 */
#include "model/forms/ResourceBaseItemXml.h"

#include "model/archive/XmlTypeAttributes.h"

void SaveResourceBaseItem(CXmlArchive& item, const ZOLT_RESOURCE& resource)
{
    WriteResourceTypeAttribute(item, resource.type);
    AppendXmlAttributeText(item, XmlTag::Oid, resource.oid);
    AppendXmlAttributeText(item, XmlTag::Name, resource.name);
}

void LoadResourceBaseItem(ZOLT_RESOURCE& resource, CXmlArchive& item)
{
    resource.type = ReadResourceTypeAttribute(item);
    resource.oid = ReadXmlAttributeText(item, XmlTag::Oid);
    resource.name = ReadXmlAttributeText(item, XmlTag::Name);
}
