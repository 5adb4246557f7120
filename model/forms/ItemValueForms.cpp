/*
 * Helpers for value forms built on the archive's writers and readers. Bools and signal types are
 * stored as named child texts through the vocabulary lookups. 32-bit ints are cast to uint32_t
 * before the number writers run, and back on reading. Grid points and areas are written as
 * attribute pairs, and string maps as a named child element.
 */
#include "model/forms/ItemValueForms.h"

#include "model/vocabulary/Vocabulary.h"

#include <cstdint>

void AppendXmlBoolNameChild(const CXmlNodeRef& node, const char* name, bool value)
{
    AppendXmlChildText(node, name, GetBoolName(value));
}

bool ReadXmlBoolNameChild(const CXmlNodeRef& node, const char* name)
{
    // The child text is read through XmlReadChildText, so a missing child is appended empty and
    // reads as false.
    return GetBoolByName(XmlReadChildText(node, name));
}

void AppendXmlSignalTypeChild(const CXmlNodeRef& node, const char* name, int signalType)
{
    AppendXmlChildText(node, name, GetSignalTypeName(static_cast<uint32_t>(signalType)));
}

int ReadXmlSignalTypeChild(const CXmlNodeRef& node, const char* name)
{
    return static_cast<int>(GetSignalTypeByName(XmlReadChildText(node, name)));
}

void SaveUnsignedTextItem(CXmlArchive& item, const int& value)
{
    // The cast keeps the bits, so -1 is written as 4294967295.
    AppendXmlValueText(item, static_cast<uint32_t>(value));
}

void AppendXmlUnsignedAttribute(const CXmlNodeRef& node, const char* name, int value)
{
    AppendXmlValueAttribute(node, name, static_cast<uint32_t>(value));
}

void ReadXmlUnsignedAttribute(const CXmlNodeRef& node, const char* name, int& value)
{
    // The old content is kept when the attribute is missing or cannot be parsed. On success,
    // 4294967295 reads back as -1.
    uint32_t bits = 0;
    if (ReadXmlAttributeValue(node, name, bits))
        value = static_cast<int>(bits);
}

void SaveGridIndex(CXmlArchive& archive, const GRID_INDEX& index)
{
    AppendXmlUnsignedAttribute(archive, XmlTag::X, index.x);
    AppendXmlUnsignedAttribute(archive, XmlTag::Y, index.y);
}

void SaveGridArea(CXmlArchive& archive, const GRID_INDEX& begin, const GRID_INDEX& end)
{
    archive.SerializeChild(MakeXmlNvp(XmlTag::BeginIndex, begin), SaveGridIndex);
    archive.SerializeChild(MakeXmlNvp(XmlTag::EndIndex, end), SaveGridIndex);
}

void SaveXmlStringMapChild(CXmlArchive& archive, const char* name, const XML_STRING_MAP& map)
{
    // The map becomes a child element named by the caller, written through SaveXmlStringMap.
    archive.SerializeChild(MakeXmlNvp(name, map), SaveXmlStringMap);
}
