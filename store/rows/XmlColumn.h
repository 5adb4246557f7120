#pragma once

#include "model/archive/XmlArchive.h"

#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>

// XML detail columns: a container field stored in one text column as an archive document whose root is
// "VResource" and whose named value "VData" holds the field. Each field type has one overload pair below;
// tables with other container fields add theirs over the two templates.

template <class T, XmlSaver<T> Save>
std::string WriteXmlColumnWith(const T& field, Save&& save)
{
    CXmlArchive archive(XmlTag::VResource);
    archive.SerializeChild(MakeXmlNvp(XmlTag::VData, field), save);
    return archive.ToString();
}

// A text that is no document leaves the field as it was; a broken document is read as far as it goes.
template <class T, XmlLoader<T> Load>
void ReadXmlColumnWith(std::string_view text, T& field, Load&& load)
{
    try {
        CXmlArchive archive;
        LoadXmlArchiveText(text, archive);
        if (archive.IsNull())
            return;
        archive.SerializeChild(MakeXmlNvp(XmlTag::VData, field), load);
    } catch (const std::exception&) {
        // The column is only detail: a damaged one must not cost the rest of the row.
    }
}

// Permission names of an account: a string list in text form.
std::string WriteXmlColumn(const std::set<std::string>& permission);
void ReadXmlColumn(std::string_view text, std::set<std::string>& permission);

// Extra parameters of accounts, signals and devices: a string map.
std::string WriteXmlColumn(const std::map<std::string, std::string>& extra);
void ReadXmlColumn(std::string_view text, std::map<std::string, std::string>& extra);
