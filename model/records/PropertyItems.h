#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of a property document: the adjustable settings of a cube as single items, groups and radio groups.
// Their XML forms are in PropertyItemXml.h.

// An (oid, name) entry: the description of a property, or one option of a property item.
struct PROPERTY_OPTION {
    std::string oid;
    std::string name;
};

struct PROPERTY_GROUP_MEMBER {
    std::string oid;
    bool autoset = false;
};

struct BASE_PROPERTY_ITEM {
    virtual ~BASE_PROPERTY_ITEM() = default;

    std::string index;
    std::string oid;
    std::string name;
    PROPERTY_OPTION desc;
};

struct BASE_PROPERTY_ITEM_EX : BASE_PROPERTY_ITEM {
    uint32_t delaytime = 0;
    bool showwarntips = false;
    bool supportrelatedgroup = true;
    std::vector<std::string> relateditems;
    std::vector<std::string> relatedcommands;
};

struct PROPERTY_ITEM : BASE_PROPERTY_ITEM_EX {
    std::string type;
    std::string ui;
    std::string value;
    // Empty means absent.
    std::string defaultValue;
    std::string min;
    std::string max;
    std::vector<PROPERTY_OPTION> options;
};

struct PROPERTY_GROUP : BASE_PROPERTY_ITEM {
    bool associate = false;
    std::vector<PROPERTY_GROUP_MEMBER> members;
};

struct PROPERTY_RADIOGROUP : BASE_PROPERTY_ITEM_EX {
    std::string value;
    std::vector<std::string> choices;
};

// A parameter document in memory: its XML form holds the lists "param", "group" and "radiogroup".
struct XML_PARAM {
    std::vector<PROPERTY_GROUP> groups;
    std::vector<PROPERTY_ITEM> items;
    std::vector<PROPERTY_RADIOGROUP> radiogroups;
};
