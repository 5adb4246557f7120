#pragma once

#include "model/XmlArchive.h"

#include <string_view>

// A reading archive over a text.
inline CXmlArchive ReadArchive(std::string_view bytes)
{
    CXmlArchive archive;
    LoadXmlArchiveText(bytes, archive);
    return archive;
}
