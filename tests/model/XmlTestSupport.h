#pragma once

#include "model/archive/XmlArchive.h"

#include <string>
#include <string_view>

// A reading archive over a text.
inline CXmlArchive ReadArchive(std::string_view bytes)
{
    CXmlArchive archive;
    LoadXmlArchiveText(bytes, archive);
    return archive;
}

// The text of a document whose root holds value as its one child element "item".
template <class T, class SaveFn>
std::string WriteItemDocument(const T& value, SaveFn&& save)
{
    CXmlArchive writer(XmlTag::VResource);
    writer.SerializeChild(MakeXmlNvp(XmlTag::Item, value), save);
    return writer.ToString();
}

// Reads the root's child element "item" of a document into value; the archive is kept for a look at what
// the reading appended.
template <class T, class LoadFn>
void ReadItemDocument(CXmlArchive& reader, std::string_view text, T& value, LoadFn&& load)
{
    LoadXmlArchiveText(text, reader);
    reader.SerializeChild(MakeXmlNvp(XmlTag::Item, value), load);
}

template <class T, class SaveFn, class LoadFn>
T RoundTripItem(const T& value, SaveFn&& save, LoadFn&& load)
{
    CXmlArchive reader;
    T back{};
    ReadItemDocument(reader, WriteItemDocument(value, save), back, load);
    return back;
}
