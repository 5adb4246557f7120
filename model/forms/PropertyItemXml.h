#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/PropertyItems.h"

// XML forms of the property records, each on its "item" element. Bools are written as "true" or "false"
// and read ignoring case. Reading follows the archive's rules: missing child elements are appended
// empty, missing texts read empty, numbers that do not parse stay as they were.
//   base:        attributes "index", "oid", "name"; element "desc" with the attributes "oid" and "name"
//   ex:          base; attribute "supportrelatedgroup"; elements "showwarntips", "delaytime", "relateditems",
//                "relatedcommands" (string lists)
//   item:        ex; attributes "type", "value", "ui"; elements "default", "min", "max" (only when not empty);
//                element "option" (items with "oid" and "name")
//   group:       base; attribute "associate"; element "list" (items with "oid" and "autoset")
//   radio group: ex; attribute "value"; element "list" (string list)

void SavePropertyItemBase(CXmlArchive& archive, const BASE_PROPERTY_ITEM& item);
void LoadPropertyItemBase(BASE_PROPERTY_ITEM& item, CXmlArchive& archive);
void SavePropertyItemEx(CXmlArchive& archive, const BASE_PROPERTY_ITEM_EX& item);
void LoadPropertyItemEx(BASE_PROPERTY_ITEM_EX& item, CXmlArchive& archive);

void SavePropertyItem(CXmlArchive& archive, const PROPERTY_ITEM& item);
void LoadPropertyItem(PROPERTY_ITEM& item, CXmlArchive& archive);
void SavePropertyGroup(CXmlArchive& archive, const PROPERTY_GROUP& group);
void LoadPropertyGroup(PROPERTY_GROUP& group, CXmlArchive& archive);
void SavePropertyRadioGroup(CXmlArchive& archive, const PROPERTY_RADIOGROUP& group);
void LoadPropertyRadioGroup(PROPERTY_RADIOGROUP& group, CXmlArchive& archive);

// The three lists of a parameter document under the archive's element, in the order "param", "group",
// "radiogroup". A document of its own has the root element "XmlParam".
void SaveXmlParamLists(CXmlArchive& archive, const XML_PARAM& document);
void SerializeXmlParamLists(XML_PARAM& document, CXmlArchive& archive);
