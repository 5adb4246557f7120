/*
 * Helpers for property documents. They build a property item, write an XML_PARAM to a file in the
 * form the SDK folder holds, and parse returned page text back into an XML_PARAM. They also list
 * the oids of records in order, so tests can compare pages by oid alone.
 */
#pragma once

#include "model/forms/PropertyItemXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Property documents as the SDK folder keeps them and as a property page comes back.

inline PROPERTY_ITEM PropertyItem(const std::string& oid, const std::string& ui, std::vector<PROPERTY_OPTION> options = {})
{
    PROPERTY_ITEM item;
    item.oid = oid;
    item.ui = ui;
    item.options = std::move(options);
    return item;
}

inline void WritePropertyDocument(const std::string& path, const XML_PARAM& document)
{
    CXmlArchive file(XmlTag::XmlParam);
    SaveXmlParamLists(file, document);
    // A failed save records a fatal failure and leaves this helper at once.
    ASSERT_TRUE(file.SaveFile(path));
}

inline XML_PARAM ReadPropertyDocument(const std::string& text)
{
    CXmlArchive archive;
    // EXPECT is used because ASSERT cannot return from a function that yields a value. A parse
    // failure is recorded, and parsing goes on.
    EXPECT_TRUE(LoadXmlArchiveText(text, archive));
    XML_PARAM document;
    SerializeXmlParamLists(document, archive);
    return document;
}

template <class RECORD>
std::vector<std::string> Oids(const std::vector<RECORD>& records)
{
    std::vector<std::string> oids;
    for (const RECORD& record : records)
        oids.push_back(record.oid);
    return oids;
}
