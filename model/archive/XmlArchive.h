#pragma once

#include "model/archive/XmlNodeRef.h"
#include "model/archive/XmlNvp.h"
#include "model/archive/XmlTags.h"
#include "model/archive/XmlValues.h"

#include <concepts>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class CXmlArchive;

// How a value type joins the archive: it has one save and one load function (or lambda),
//     void SaveX(CXmlArchive& archive, const X& value);   // writes value onto archive's element
//     void LoadX(X& value, CXmlArchive& archive);         // reads it back from that element
// The archive has no direction flag: SerializeChild and SerializeChildItemList call the function that
// they are given, and tell save from load by its parameter order. Pass named functions that are not
// overloaded (or lambdas with explicit parameter types). A record form, for example:
//     void SaveRoad(CXmlArchive& archive, const SPATH_ROAD& road)
//     {
//         archive.SerializeChild(MakeXmlNvp(XmlTag::Dest, road.dest), SaveRoadEnd);       // element "dest"
//         archive.SerializeChildItemList(MakeRoutingNvp(road.routing), SaveRoadHop);     // "routing"/"item"...
//     }
//     void LoadRoad(SPATH_ROAD& road, CXmlArchive& archive)
//     {
//         archive.SerializeChildItemList(MakeRoutingNvp(road.routing), LoadRoadHop);
//         archive.SerializeChild(MakeXmlNvp(XmlTag::Dest, road.dest), LoadRoadEnd);
//     }
// Inside SaveX / LoadX the archive is the value's own element: attributes and child texts go through
// XmlValues.h (AppendXmlAttributeText, AppendXmlChildValue, ReadXmlAttributeText, ReadXmlChildValue ...).
// A top-level document: CXmlArchive writer(XmlTag::VResource); ...; writer.ToString() or SaveFile();
// reading: CXmlArchive reader; LoadXmlArchiveText(bytes, reader); ...
template <class Fn, class T>
concept XmlSaver = std::invocable<Fn&, CXmlArchive&, const T&>;
template <class Fn, class T>
concept XmlLoader = std::invocable<Fn&, T&, CXmlArchive&>;

// The name-value XML archive: a version in front of a node reference. A top-level archive owns its document;
// a child archive (made inside SerializeChild and the list functions) shares its parent's document and version
// and lives only inside that call. Readers never fail (see XmlValues.h).
class CXmlArchive : public CXmlNodeRef {
public:
    // For reading: empty, version 0, null node, until one of the Load functions below fills it.
    CXmlArchive() = default;
    // For writing: a document with the root element rootName carrying version="1".
    explicit CXmlArchive(const char* rootName);

    int32_t Version() const { return version_; }

    // Writes or reads *pair.value as the child element pair.name (found or appended, also while reading).
    template <class T, class Fn>
    void SerializeChild(const XML_NVP<T>& pair, Fn&& serialize);

    // Item lists: the archive's element holds one "item" per member.
    // Writing: an empty container writes nothing; an "item" already there is reused as the first.
    template <class Container, XmlSaver<typename Container::value_type> SaveFn>
    void SaveItemList(const Container& container, SaveFn&& saveMember);
    // Reading: n := the number of all child nodes (text nodes too); n = 0 leaves the container as it was;
    // otherwise it is resized to n and filled from the first "item" (appended when missing) and every
    // following sibling, whatever its kind or name. Members left over keep their contents.
    template <class Container, XmlLoader<typename Container::value_type> LoadFn>
    void LoadItemList(Container& container, LoadFn&& loadMember);
    // Reading a number set: from the first "item" and its following siblings; items that are not numbers
    // are skipped.
    template <class Set>
    void LoadItemSet(Set& set);
    // SerializeChild with SaveItemList or LoadItemList under it; the member function decides the direction.
    template <class T, class MemberFn>
    void SerializeChildItemList(const XML_NVP<T>& pair, MemberFn&& member);

    // The archive's element with everything below it, raw (no indentation, no line breaks), no declaration.
    std::string ToString() const;
    std::u16string ToUtf16String() const;
    // UTF-8 file, no byte-order mark: "<?xml version="1.0"?>" directly followed by the element, raw. The file
    // is replaced in one step (platform/ReplaceFile.h); false when it cannot be.
    bool SaveFile(const std::string& path) const;

private:
    CXmlArchive(int32_t version, CXmlNodeRef&& element) : CXmlNodeRef(std::move(element)), version_(version) {}
    void ReadVersion();
    size_t ChildNodeCount() const;

    // Visits a child archive on the first "item" (appended when missing) and on each following sibling.
    template <class Visit>
    void ForEachItem(Visit&& visit);

    int32_t version_ = 0;

    friend bool LoadXmlArchiveText(std::string_view bytes, CXmlArchive& archive);
    friend void LoadXmlArchiveWideText(std::u16string_view text, CXmlArchive& archive);
    friend bool LoadXmlArchiveFile(const std::string& path, CXmlArchive& archive);
};

// Fill an archive for reading; version := the root's attribute "version" by the integer-attribute rule.
// Bytes: UTF-8 with or without byte-order mark, or UTF-16 (detected). Malformed text keeps what was parsed
// before the error; an empty text gives a null node. True when the whole text is well-formed.
bool LoadXmlArchiveText(std::string_view bytes, CXmlArchive& archive);
void LoadXmlArchiveWideText(std::u16string_view text, CXmlArchive& archive);
// False (and an empty archive) when the file cannot be read or is not well-formed.
bool LoadXmlArchiveFile(const std::string& path, CXmlArchive& archive);

template <class T, class Fn>
void CXmlArchive::SerializeChild(const XML_NVP<T>& pair, Fn&& serialize)
{
    using Value = std::remove_const_t<T>;
    CXmlArchive child(version_, ChildElement(pair.name));
    if constexpr (XmlSaver<Fn, Value>) {
        serialize(child, *pair.value);
    } else {
        static_assert(XmlLoader<Fn, T>, "a save function (CXmlArchive&, const T&) or a load function (T&, CXmlArchive&)");
        serialize(*pair.value, child);
    }
}

template <class Container, XmlSaver<typename Container::value_type> SaveFn>
void CXmlArchive::SaveItemList(const Container& container, SaveFn&& saveMember)
{
    if (std::empty(container))
        return;
    CXmlNodeRef item = ChildElement(XmlTag::Item);
    for (auto member = std::begin(container);;) {
        CXmlArchive child(version_, std::move(item));
        saveMember(child, *member);
        if (++member == std::end(container))
            break;
        item = AppendChildElement(XmlTag::Item);
    }
}

template <class Container, XmlLoader<typename Container::value_type> LoadFn>
void CXmlArchive::LoadItemList(Container& container, LoadFn&& loadMember)
{
    const size_t count = ChildNodeCount();
    if (count == 0)
        return;
    container.resize(count);
    auto member = std::begin(container);
    ForEachItem([&](CXmlArchive& item) {
        if (member != std::end(container))
            loadMember(*member++, item);
    });
}

template <class Set>
void CXmlArchive::LoadItemSet(Set& set)
{
    if (ChildNodeCount() == 0)
        return;
    ForEachItem([&](CXmlArchive& item) {
        typename Set::value_type value{};
        if (ReadXmlTextValue(item, value))
            set.insert(value);
    });
}

template <class T, class MemberFn>
void CXmlArchive::SerializeChildItemList(const XML_NVP<T>& pair, MemberFn&& member)
{
    using Container = std::remove_const_t<T>;
    if constexpr (XmlSaver<MemberFn, typename Container::value_type>) {
        SerializeChild(pair, [&](CXmlArchive& list, const Container& container) { list.SaveItemList(container, member); });
    } else {
        SerializeChild(pair, [&](Container& container, CXmlArchive& list) { list.LoadItemList(container, member); });
    }
}

template <class Visit>
void CXmlArchive::ForEachItem(Visit&& visit)
{
    for (pugi::xml_node node = ChildElement(XmlTag::Item).Node(); node; node = node.next_sibling()) {
        CXmlArchive item(version_, CXmlNodeRef(node));
        visit(item);
    }
}
