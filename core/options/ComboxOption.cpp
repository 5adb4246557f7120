/*
 * Keeps the choice texts in the order added and describes the option as a combox item that lists
 * each one, escaped for XML.
 */
#include "core/options/ComboxOption.h"

#include "core/options/XmlEscape.h"

void CComboxOption::AddItem(std::string value)
{
    items_.push_back(std::move(value));
}

std::ostream& CComboxOption::GetUiXml(std::ostream& out) const
{
    WriteUiHead(out, "string", "combox");
    out << "<option>";
    for (const std::string& item : items_) {
        const std::string escaped = EscapeXml(item);
        // The same escaped text serves as both the item's oid and its label.
        out << "<item oid=\"" << escaped << "\">" << escaped << "</item>";
    }
    return out << "</option></item>";
}
