/*
 * Describes the fixed group "@Develop-Debug" as an item whose list holds one empty item per child
 * name, escaped for XML. Children are stored as given and removed ignoring case.
 */
#include "core/options/GroupOption.h"

#include "core/options/XmlEscape.h"
#include "platform/Text.h"

#include <algorithm>

CGroupOption::CGroupOption() : name_("@Develop-Debug") {}

std::string CGroupOption::GetName() const
{
    return name_;
}

std::ostream& CGroupOption::GetUiXml(std::ostream& out) const
{
    out << "<item oid=\"" << EscapeXml(name_) << "\"><list>";
    for (const std::string& child : children_)
        out << "<item oid=\"" << EscapeXml(child) << "\" />";
    return out << "</list></item>";
}

void CGroupOption::AddChild(const std::string& name)
{
    children_.push_back(name);
}

void CGroupOption::RemoveChild(const std::string& name)
{
    // std::erase_if drops every match in one pass, so a name added twice goes at once.
    std::erase_if(children_, [&name](const std::string& child) { return EqualsNoCase(child, name); });
}
