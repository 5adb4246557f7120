#pragma once

#include "model/archive/XmlArchive.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Container forms beyond the item list itself (CXmlArchive::SaveItemList / LoadItemList / LoadItemSet).
// String lists in text form use AppendXmlText and LoadXmlTextItem as member functions, for instance
//     archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedItems, strings), AppendXmlText);
// Number sets: archive.SerializeChild(pair, [](std::set<uint32_t>& set, CXmlArchive& list) { list.LoadItemSet(set); }).

// One entry of an oid-value list: items with the attributes "oid" and "value".
struct XML_OID_VALUE {
    std::string oid;
    std::string value;

    friend bool operator==(const XML_OID_VALUE&, const XML_OID_VALUE&) = default;
};

void SaveXmlOidValue(CXmlArchive& archive, const XML_OID_VALUE& entry);
void LoadXmlOidValue(XML_OID_VALUE& entry, CXmlArchive& archive);

// Member loader of string lists in text form: the item's text.
void LoadXmlTextItem(std::string& text, CXmlArchive& archive);

// A pair: "first" as element text, "second" through its own save function.
template <class First, class Second, XmlSaver<Second> SaveSecond>
void SaveXmlPair(CXmlArchive& archive, const std::pair<First, Second>& pair, SaveSecond&& saveSecond)
{
    AppendXmlChildText(archive, XmlTag::First, pair.first);
    archive.SerializeChild(MakeXmlNvp(XmlTag::Second, pair.second), saveSecond);
}

// A string map: an item list of pairs in key order, "first" the key and "second" the value as element text.
// Reading inserts every entry read (a later key replaces an earlier one); an element without children leaves
// the map as it was.
using XML_STRING_MAP = std::map<std::string, std::string>;
void SaveXmlStringMap(CXmlArchive& archive, const XML_STRING_MAP& map);
void LoadXmlStringMap(XML_STRING_MAP& map, CXmlArchive& archive);

// The string list in attribute form (configuration lists) under the child element tag.
void LoadXmlItemList(CXmlArchive& archive, const char* tag, std::vector<std::string>& values);

// Parses a document and reads the oid-value list under the root's child element tag.
void LoadXmlTextItemList(const char* tag, std::string_view bytes, std::vector<XML_OID_VALUE>& list);
void LoadXmlTextItemList(const char* tag, std::u16string_view text, std::vector<XML_OID_VALUE>& list);
