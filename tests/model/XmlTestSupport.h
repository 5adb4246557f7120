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

// A boolean table of the test's own, as the vocabulary builds it.
inline const CEnumNameMap& TestBooleans()
{
    static const CEnumNameMap table({{1, "true"}, {0, "false"}}, "", 0);
    return table;
}
