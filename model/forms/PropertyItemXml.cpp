/*
 * Reads and writes the property records of parameter documents in XML. Each kind builds on a
 * smaller one: the base attributes and "desc", then the extended flags and lists, then either the
 * full item or the radio group, while groups sit directly on the base. Every Save has a Load that
 * visits the same names in the same order. The list functions at the end run these per-record
 * forms over the three lists of a document.
 */
#include "model/forms/PropertyItemXml.h"

#include "model/archive/XmlContainers.h"
#include "model/vocabulary/Vocabulary.h"

namespace {

// Shared by the "desc" child and each "option" item; LoadOidName is its exact reverse.
void SaveOidName(CXmlArchive& archive, const PROPERTY_OPTION& entry)
{
    AppendXmlAttributeText(archive, XmlTag::Oid, entry.oid);
    AppendXmlAttributeText(archive, XmlTag::Name, entry.name);
}

void LoadOidName(PROPERTY_OPTION& entry, CXmlArchive& archive)
{
    entry.oid = ReadXmlAttributeText(archive, XmlTag::Oid);
    entry.name = ReadXmlAttributeText(archive, XmlTag::Name);
}

// An empty text leaves the flag as it was.
void ReadBoolName(std::string_view text, bool& value)
{
    if (!text.empty())
        value = GetBoolByName(text);
}

// An empty value writes no element at all. Reading then finds no text and gives an empty string,
// so the value comes back the same.
void AppendChildTextWhenSet(CXmlArchive& archive, const char* name, const std::string& text)
{
    if (!text.empty())
        AppendXmlChildText(archive, name, text);
}

} // namespace

void SavePropertyItemBase(CXmlArchive& archive, const BASE_PROPERTY_ITEM& item)
{
    AppendXmlAttributeText(archive, XmlTag::Index, item.index);
    AppendXmlAttributeText(archive, XmlTag::Oid, item.oid);
    AppendXmlAttributeText(archive, XmlTag::Name, item.name);
    archive.SerializeChild(MakeDescNvp(item.desc), SaveOidName);
}

void LoadPropertyItemBase(BASE_PROPERTY_ITEM& item, CXmlArchive& archive)
{
    item.index = ReadXmlAttributeText(archive, XmlTag::Index);
    item.oid = ReadXmlAttributeText(archive, XmlTag::Oid);
    item.name = ReadXmlAttributeText(archive, XmlTag::Name);
    archive.SerializeChild(MakeDescNvp(item.desc), LoadOidName);
}

void SavePropertyItemEx(CXmlArchive& archive, const BASE_PROPERTY_ITEM_EX& item)
{
    SavePropertyItemBase(archive, item);
    // The related-group flag is an attribute but the warn-tips flag is a child element;
    // LoadPropertyItemEx reads each from the same kind of node.
    AppendXmlAttributeText(archive, XmlTag::SupportRelatedGroup, GetBoolName(item.supportrelatedgroup));
    AppendXmlChildText(archive, XmlTag::ShowWarnTips, GetBoolName(item.showwarntips));
    AppendXmlChildValue(archive, XmlTag::DelayTime, item.delaytime);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedItems, item.relateditems), AppendXmlText);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedCommands, item.relatedcommands), AppendXmlText);
}

void LoadPropertyItemEx(BASE_PROPERTY_ITEM_EX& item, CXmlArchive& archive)
{
    LoadPropertyItemBase(item, archive);
    // Both flags go through ReadBoolName, so an item written without them keeps the record's
    // current values instead of being reset.
    ReadBoolName(ReadXmlAttributeText(archive, XmlTag::SupportRelatedGroup), item.supportrelatedgroup);
    ReadBoolName(XmlReadChildText(archive, XmlTag::ShowWarnTips), item.showwarntips);
    // A delay that does not parse leaves item.delaytime unchanged, following the archive's reading
    // rules.
    ReadXmlChildValue(archive, XmlTag::DelayTime, item.delaytime);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedItems, item.relateditems), LoadXmlTextItem);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedCommands, item.relatedcommands), LoadXmlTextItem);
}

void SavePropertyItem(CXmlArchive& archive, const PROPERTY_ITEM& item)
{
    SavePropertyItemEx(archive, item);
    AppendXmlAttributeText(archive, XmlTag::Type, item.type);
    AppendXmlAttributeText(archive, XmlTag::Value, item.value);
    AppendXmlAttributeText(archive, XmlTag::Ui, item.ui);
    AppendChildTextWhenSet(archive, XmlTag::Default, item.defaultValue);
    AppendChildTextWhenSet(archive, XmlTag::Min, item.min);
    AppendChildTextWhenSet(archive, XmlTag::Max, item.max);
    // Each option is an item with "oid" and "name", the same form as "desc".
    archive.SerializeChildItemList(MakeOptionNvp(item.options), SaveOidName);
}

void LoadPropertyItem(PROPERTY_ITEM& item, CXmlArchive& archive)
{
    LoadPropertyItemEx(item, archive);
    item.type = ReadXmlAttributeText(archive, XmlTag::Type);
    item.value = ReadXmlAttributeText(archive, XmlTag::Value);
    item.ui = ReadXmlAttributeText(archive, XmlTag::Ui);
    item.defaultValue = XmlReadChildText(archive, XmlTag::Default);
    item.min = XmlReadChildText(archive, XmlTag::Min);
    item.max = XmlReadChildText(archive, XmlTag::Max);
    // The options are read last, after the three optional texts, in the same order the save uses.
    archive.SerializeChildItemList(MakeOptionNvp(item.options), LoadOidName);
}

void SavePropertyGroup(CXmlArchive& archive, const PROPERTY_GROUP& group)
{
    SavePropertyItemBase(archive, group);
    AppendXmlAttributeText(archive, XmlTag::Associate, GetBoolName(group.associate));
    // Each member is one item carrying its identifier and autoset flag as attributes.
    archive.SerializeChildItemList(MakeListNvp(group.members), [](CXmlArchive& item, const PROPERTY_GROUP_MEMBER& member) {
        AppendXmlAttributeText(item, XmlTag::Oid, member.oid);
        AppendXmlAttributeText(item, XmlTag::AutoSet, GetBoolName(member.autoset));
    });
}

void LoadPropertyGroup(PROPERTY_GROUP& group, CXmlArchive& archive)
{
    LoadPropertyItemBase(group, archive);
    // Unlike the ex flags, "associate" is assigned whatever GetBoolByName gives, even for a
    // missing attribute, so the record's previous value is not kept.
    group.associate = GetBoolByName(ReadXmlAttributeText(archive, XmlTag::Associate));
    archive.SerializeChildItemList(MakeListNvp(group.members), [](PROPERTY_GROUP_MEMBER& member, CXmlArchive& item) {
        member.oid = ReadXmlAttributeText(item, XmlTag::Oid);
        member.autoset = GetBoolByName(ReadXmlAttributeText(item, XmlTag::AutoSet));
    });
}

void SavePropertyRadioGroup(CXmlArchive& archive, const PROPERTY_RADIOGROUP& group)
{
    // A radio group builds on the extended form, so it also carries the related lists, warn tips
    // and delay time.
    SavePropertyItemEx(archive, group);
    AppendXmlAttributeText(archive, XmlTag::Value, group.value);
    archive.SerializeChildItemList(MakeListNvp(group.choices), AppendXmlText);
}

void LoadPropertyRadioGroup(PROPERTY_RADIOGROUP& group, CXmlArchive& archive)
{
    LoadPropertyItemEx(group, archive);
    group.value = ReadXmlAttributeText(archive, XmlTag::Value);
    archive.SerializeChildItemList(MakeListNvp(group.choices), LoadXmlTextItem);
}

void SaveXmlParamLists(CXmlArchive& archive, const XML_PARAM& document)
{
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Param, document.items), SavePropertyItem);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Group, document.groups), SavePropertyGroup);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RadioGroup, document.radiogroups), SavePropertyRadioGroup);
}

void SerializeXmlParamLists(XML_PARAM& document, CXmlArchive& archive)
{
    // Mirrors SaveXmlParamLists element for element; each list's items are read with the Load form
    // of its record kind.
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Param, document.items), LoadPropertyItem);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Group, document.groups), LoadPropertyGroup);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RadioGroup, document.radiogroups), LoadPropertyRadioGroup);
}
