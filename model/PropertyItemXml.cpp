/*
 * Saves and loads property-description records through an XmlArchive, as Save/Load pairs that
 * mirror each other field by field. The record kinds are layered. The base writes index, oid, name
 * and a description child. The Ex level adds the related-group flag, warning tips, delay, and
 * related item and command lists. Full items and radio groups build on Ex, and groups build on the
 * base. Booleans go through a name map the caller supplies. SaveXmlParamLists and
 * SerializeXmlParamLists write and read an XML_PARAM's three lists in the same order.
 */
#include "model/PropertyItemXml.h"

#include "model/XmlContainers.h"

namespace {

// Writes an oid and name pair as attributes; it serves both the description child and each option.
// Save callbacks take the archive first and load callbacks the record first.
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
void ReadBoolName(std::string_view text, bool& value, const CEnumNameMap& booleans)
{
    if (!text.empty())
        value = XmlBoolByName(text, booleans);
}

// Default, min and max are optional children, written only when they have text.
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
    // The description becomes one child element carrying its oid and name as attributes.
    archive.SerializeChild(MakeDescNvp(item.desc), SaveOidName);
}

void LoadPropertyItemBase(BASE_PROPERTY_ITEM& item, CXmlArchive& archive)
{
    item.index = ReadXmlAttributeText(archive, XmlTag::Index);
    item.oid = ReadXmlAttributeText(archive, XmlTag::Oid);
    item.name = ReadXmlAttributeText(archive, XmlTag::Name);
    archive.SerializeChild(MakeDescNvp(item.desc), LoadOidName);
}

void SavePropertyItemEx(CXmlArchive& archive, const BASE_PROPERTY_ITEM_EX& item, const CEnumNameMap& booleans)
{
    SavePropertyItemBase(archive, item);
    // The related-group flag is an attribute while the warning-tips flag is child text;
    // LoadPropertyItemEx reads each from the same place.
    AppendXmlAttributeText(archive, XmlTag::SupportRelatedGroup, XmlBoolName(item.supportrelatedgroup, booleans));
    AppendXmlChildText(archive, XmlTag::ShowWarnTips, XmlBoolName(item.showwarntips, booleans));
    AppendXmlChildValue(archive, XmlTag::DelayTime, item.delaytime);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedItems, item.relateditems), AppendXmlText);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedCommands, item.relatedcommands), AppendXmlText);
}

void LoadPropertyItemEx(BASE_PROPERTY_ITEM_EX& item, CXmlArchive& archive, const CEnumNameMap& booleans)
{
    LoadPropertyItemBase(item, archive);
    // Through ReadBoolName an absent or empty flag text keeps the item's current flag rather than
    // resetting it.
    ReadBoolName(ReadXmlAttributeText(archive, XmlTag::SupportRelatedGroup), item.supportrelatedgroup, booleans);
    ReadBoolName(XmlReadChildText(archive, XmlTag::ShowWarnTips), item.showwarntips, booleans);
    ReadXmlChildValue(archive, XmlTag::DelayTime, item.delaytime);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedItems, item.relateditems), LoadXmlTextItem);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RelatedCommands, item.relatedcommands), LoadXmlTextItem);
}

void SavePropertyItem(CXmlArchive& archive, const PROPERTY_ITEM& item, const CEnumNameMap& booleans)
{
    // Type, value and ui attributes follow everything the Ex layer wrote, then the optional
    // children and the options list.
    SavePropertyItemEx(archive, item, booleans);
    AppendXmlAttributeText(archive, XmlTag::Type, item.type);
    AppendXmlAttributeText(archive, XmlTag::Value, item.value);
    AppendXmlAttributeText(archive, XmlTag::Ui, item.ui);
    AppendChildTextWhenSet(archive, XmlTag::Default, item.defaultValue);
    AppendChildTextWhenSet(archive, XmlTag::Min, item.min);
    AppendChildTextWhenSet(archive, XmlTag::Max, item.max);
    archive.SerializeChildItemList(MakeOptionNvp(item.options), SaveOidName);
}

void LoadPropertyItem(PROPERTY_ITEM& item, CXmlArchive& archive, const CEnumNameMap& booleans)
{
    LoadPropertyItemEx(item, archive, booleans);
    item.type = ReadXmlAttributeText(archive, XmlTag::Type);
    item.value = ReadXmlAttributeText(archive, XmlTag::Value);
    item.ui = ReadXmlAttributeText(archive, XmlTag::Ui);
    // Read back without the empty check of the save side, so an optional child left out on save
    // comes back as whatever XmlReadChildText gives for a missing child.
    item.defaultValue = XmlReadChildText(archive, XmlTag::Default);
    item.min = XmlReadChildText(archive, XmlTag::Min);
    item.max = XmlReadChildText(archive, XmlTag::Max);
    archive.SerializeChildItemList(MakeOptionNvp(item.options), LoadOidName);
}

void SavePropertyGroup(CXmlArchive& archive, const PROPERTY_GROUP& group, const CEnumNameMap& booleans)
{
    SavePropertyItemBase(archive, group);
    AppendXmlAttributeText(archive, XmlTag::Associate, XmlBoolName(group.associate, booleans));
    // Each member becomes one item element with its oid and autoset flag as attributes; the lambda
    // captures the boolean map by reference.
    archive.SerializeChildItemList(MakeListNvp(group.members), [&](CXmlArchive& item, const PROPERTY_GROUP_MEMBER& member) {
        AppendXmlAttributeText(item, XmlTag::Oid, member.oid);
        AppendXmlAttributeText(item, XmlTag::AutoSet, XmlBoolName(member.autoset, booleans));
    });
}

void LoadPropertyGroup(PROPERTY_GROUP& group, CXmlArchive& archive, const CEnumNameMap& booleans)
{
    LoadPropertyItemBase(group, archive);
    // Unlike the Ex flags, associate and autoset are assigned whatever XmlBoolByName answers, even
    // for an empty text.
    group.associate = XmlBoolByName(ReadXmlAttributeText(archive, XmlTag::Associate), booleans);
    archive.SerializeChildItemList(MakeListNvp(group.members), [&](PROPERTY_GROUP_MEMBER& member, CXmlArchive& item) {
        member.oid = ReadXmlAttributeText(item, XmlTag::Oid);
        member.autoset = XmlBoolByName(ReadXmlAttributeText(item, XmlTag::AutoSet), booleans);
    });
}

void SavePropertyRadioGroup(CXmlArchive& archive, const PROPERTY_RADIOGROUP& group, const CEnumNameMap& booleans)
{
    // Radio groups build on the Ex layer rather than the base, so they also carry the related
    // lists, warning tips and delay.
    SavePropertyItemEx(archive, group, booleans);
    AppendXmlAttributeText(archive, XmlTag::Value, group.value);
    archive.SerializeChildItemList(MakeListNvp(group.choices), AppendXmlText);
}

void LoadPropertyRadioGroup(PROPERTY_RADIOGROUP& group, CXmlArchive& archive, const CEnumNameMap& booleans)
{
    LoadPropertyItemEx(group, archive, booleans);
    group.value = ReadXmlAttributeText(archive, XmlTag::Value);
    archive.SerializeChildItemList(MakeListNvp(group.choices), LoadXmlTextItem);
}

void SaveXmlParamLists(CXmlArchive& archive, const XML_PARAM& document, const CEnumNameMap& booleans)
{
    // Items, groups and radio groups are written as three sibling lists in this order, and
    // SerializeXmlParamLists reads them in the same order.
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Param, document.items),
        [&](CXmlArchive& item, const PROPERTY_ITEM& record) { SavePropertyItem(item, record, booleans); });
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Group, document.groups),
        [&](CXmlArchive& item, const PROPERTY_GROUP& record) { SavePropertyGroup(item, record, booleans); });
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RadioGroup, document.radiogroups),
        [&](CXmlArchive& item, const PROPERTY_RADIOGROUP& record) { SavePropertyRadioGroup(item, record, booleans); });
}

void SerializeXmlParamLists(XML_PARAM& document, CXmlArchive& archive, const CEnumNameMap& booleans)
{
    // The load counterpart of SaveXmlParamLists: each lambda passes the record first and the
    // archive second, as the Load functions expect.
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Param, document.items),
        [&](PROPERTY_ITEM& record, CXmlArchive& item) { LoadPropertyItem(record, item, booleans); });
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Group, document.groups),
        [&](PROPERTY_GROUP& record, CXmlArchive& item) { LoadPropertyGroup(record, item, booleans); });
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::RadioGroup, document.radiogroups),
        [&](PROPERTY_RADIOGROUP& record, CXmlArchive& item) { LoadPropertyRadioGroup(record, item, booleans); });
}
