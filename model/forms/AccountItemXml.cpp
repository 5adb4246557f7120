/*
 * Writes group and user resources as XML items, and converts permission sets to and from item
 * lists. Each save first writes the shared resource base item, then appends its own children in a
 * fixed order. The user's permission set is nested as a child through SavePermissionSet.
 */
#include "model/forms/AccountItemXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/ItemValueForms.h"
#include "model/forms/ResourceBaseItemXml.h"

#include <vector>

void SaveGroupItem(CXmlArchive& item, const GROUP_RESOURCE& group)
{
    SaveResourceBaseItem(item, group);
    // The leaf type becomes the "type" attribute of a child element "leaf", created through
    // ChildElement rather than set on the item itself.
    WriteResourceTypeAttribute(item.ChildElement(XmlTag::Leaf), group.leaf);
}

void SaveUserItem(CXmlArchive& item, const USER_RESOURCE& user)
{
    SaveResourceBaseItem(item, user);
    // Unsigned form, so a priority of -1 appears as 4294967295.
    AppendXmlChildUnsigned(item, XmlTag::Priority, user.priority);
    AppendXmlBoolNameChild(item, XmlTag::AllowRepeat, user.allowrepeat);
    AppendXmlChildValue(item, XmlTag::WallOption, static_cast<int32_t>(user.walloption));
    AppendXmlChildValue(item, XmlTag::SignalOption, static_cast<int32_t>(user.signaloption));
    AppendXmlChildValue(item, XmlTag::ModeOption, static_cast<int32_t>(user.modeoption));
    AppendXmlChildValue(item, XmlTag::PlanOption, static_cast<int32_t>(user.planoption));
    AppendXmlChildValue(item, XmlTag::MDeviceOption, static_cast<int32_t>(user.mdeviceoption));
    item.SerializeChild(MakeXmlNvp(XmlTag::Permission, user.permission), SavePermissionSet);
    SaveXmlStringMapChild(item, XmlTag::Extra, user.extra);
    AppendXmlChildText(item, XmlTag::Password, "");
}

void SavePermissionSet(CXmlArchive& list, const std::set<std::string>& permission)
{
    list.SaveItemList(permission, AppendXmlText);
}

void LoadPermissionSet(std::set<std::string>& permission, CXmlArchive& list)
{
    // Read as a list first, so the set follows the item-list rules.
    std::vector<std::string> names;
    list.LoadItemList(names, LoadXmlTextItem);
    // insert drops repeated names, so a list naming "admin" twice yields one entry. The set is not
    // cleared first, so names already present are kept.
    permission.insert(names.begin(), names.end());
}
