/*
 * Gives ready-made save and load functions for oid-value lists, string maps and string lists, all
 * built on the archive's item-list calls. The text loaders parse a whole document into a local
 * archive before reading the list under its root.
 */
#include "model/archive/XmlContainers.h"

namespace {

void LoadStringPair(std::pair<std::string, std::string>& entry, CXmlArchive& archive)
{
    entry.first = XmlReadChildText(archive, XmlTag::First);
    entry.second = XmlReadChildText(archive, XmlTag::Second);
}

// SaveXmlPair with the value's text written straight onto "second", which is an element.
void SaveStringMapEntry(CXmlArchive& archive, const XML_STRING_MAP::value_type& entry)
{
    AppendXmlChildText(archive, XmlTag::First, entry.first);
    AppendXmlChildText(archive, XmlTag::Second, entry.second);
}

void LoadOidValueList(const char* tag, CXmlArchive& archive, std::vector<XML_OID_VALUE>& list)
{
    // LoadXmlOidValue takes (entry, archive), so SerializeChildItemList picks the load branch; the
    // tag element is appended when it is absent, even while reading.
    archive.SerializeChildItemList(MakeXmlNvp(tag, list), LoadXmlOidValue);
}

} // namespace

void SaveXmlOidValue(CXmlArchive& archive, const XML_OID_VALUE& entry)
{
    AppendXmlAttributeText(archive, XmlTag::Oid, entry.oid);
    AppendXmlAttributeText(archive, XmlTag::Value, entry.value);
}

void LoadXmlOidValue(XML_OID_VALUE& entry, CXmlArchive& archive)
{
    entry.oid = ReadXmlAttributeText(archive, XmlTag::Oid);
    entry.value = ReadXmlAttributeText(archive, XmlTag::Value);
}

void LoadXmlTextItem(std::string& text, CXmlArchive& archive)
{
    text = ReadXmlText(archive);
}

void SaveXmlStringMap(CXmlArchive& archive, const XML_STRING_MAP& map)
{
    // A std::map iterates in key order, so the items are written sorted by key, and an empty map
    // writes no item.
    archive.SaveItemList(map, SaveStringMapEntry);
}

void LoadXmlStringMap(XML_STRING_MAP& map, CXmlArchive& archive)
{
    // Read as a list first, so the map follows the item-list rules (sizing and sibling walk).
    std::vector<std::pair<std::string, std::string>> entries;
    archive.LoadItemList(entries, LoadStringPair);
    for (auto& [key, value] : entries)
        map.insert_or_assign(std::move(key), std::move(value));
}

void LoadXmlItemList(CXmlArchive& archive, const char* tag, std::vector<std::string>& values)
{
    archive.SerializeChildItemList(MakeXmlNvp(tag, values), ReadXmlValueText);
}

void LoadXmlTextItemList(const char* tag, std::string_view bytes, std::vector<XML_OID_VALUE>& list)
{
    CXmlArchive archive;
    // The well-formed result goes unchecked: an empty text gives a null node, ChildElement on it
    // is null, the child count is 0, and the list stays as it was.
    LoadXmlArchiveText(bytes, archive);
    LoadOidValueList(tag, archive, list);
}

void LoadXmlTextItemList(const char* tag, std::u16string_view text, std::vector<XML_OID_VALUE>& list)
{
    CXmlArchive archive;
    LoadXmlArchiveWideText(text, archive);
    LoadOidValueList(tag, archive, list);
}
