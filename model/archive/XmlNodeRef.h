#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One element of an XML document, and the document itself when a load filled it. A reference returned by
// ChildElement holds no document: its node lives in the document of the reference or archive it came from.
// Loads never fail: what was parsed before an error stays, and a null node reads as "nothing there".
class CXmlNodeRef {
public:
    CXmlNodeRef() = default;
    explicit CXmlNodeRef(pugi::xml_node node) : node_(node) {}
    CXmlNodeRef(CXmlNodeRef&&) noexcept = default;
    CXmlNodeRef& operator=(CXmlNodeRef&&) noexcept = default;
    CXmlNodeRef(const CXmlNodeRef&) = delete;
    CXmlNodeRef& operator=(const CXmlNodeRef&) = delete;

    pugi::xml_node Node() const { return node_; }
    bool IsNull() const { return !node_; }

    // Bytes in UTF-8 (with or without byte-order mark) or UTF-16, found by the encoding detection. The bytes
    // are copied, so the caller's buffer need not outlive the reference. Node := the first child of the document.
    // True when the whole text is well-formed.
    bool LoadBuffer(std::string_view bytes);
    // UTF-16 text, copied.
    void LoadText(std::u16string_view text);

    // The first child element of that name (case-sensitive), appended when there is none, also while reading.
    // On a null node the result is null.
    // A reference that appended its element itself knows the initials of the child elements it appended since,
    // so it appends a child of another initial without walking the element's children: while it lives, child
    // elements of that element are appended through it.
    CXmlNodeRef ChildElement(const char* name) const;

protected:
    void Reset();
    // node_ := element, just appended, so it has no child elements yet.
    void TakeAppendedElement(pugi::xml_node element);
    // Appends a child element of that name without looking for one.
    CXmlNodeRef AppendChildElement(const char* name) const;

    pugi::xml_node node_;
    std::unique_ptr<pugi::xml_document> document_;

private:
    // A reference to an element that has no child elements yet.
    struct APPENDED {};
    CXmlNodeRef(pugi::xml_node element, APPENDED) : node_(element), childInitials_(0) {}
    bool Parse(const void* bytes, size_t byteCount, pugi::xml_encoding encoding);

    // The initials of the child elements appended to an element this reference appended, one bit per initial
    // (folded into 64): a name whose bit is clear names no child. All bits are set for an element that came
    // from elsewhere, so every look-up walks its children.
    static constexpr uint64_t UNKNOWN_CHILDREN = ~uint64_t{0};
    mutable uint64_t childInitials_ = UNKNOWN_CHILDREN;

    friend bool LoadXmlFile(const std::string& path, CXmlNodeRef& ref);
};

// False when the file cannot be read or its text is not well-formed; the reference is then null.
bool LoadXmlFile(const std::string& path, CXmlNodeRef& ref);
