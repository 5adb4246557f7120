#pragma once

#include <pugixml.hpp>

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
    CXmlNodeRef ChildElement(const char* name) const;

protected:
    void Reset();

    pugi::xml_node node_;
    std::unique_ptr<pugi::xml_document> document_;

private:
    bool Parse(const void* bytes, size_t byteCount, pugi::xml_encoding encoding);

    friend bool LoadXmlFile(const std::string& path, CXmlNodeRef& ref);
};

// False when the file cannot be read or its text is not well-formed; the reference is then null.
bool LoadXmlFile(const std::string& path, CXmlNodeRef& ref);
