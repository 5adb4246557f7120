#include "model/archive/XmlNodeRef.h"

#include <fstream>
#include <iterator>

void CXmlNodeRef::Reset()
{
    node_ = pugi::xml_node();
    document_ = std::make_unique<pugi::xml_document>();
}

bool CXmlNodeRef::Parse(const void* bytes, size_t byteCount, pugi::xml_encoding encoding)
{
    Reset();
    // The parse status is left to the caller: an error keeps the nodes parsed before it.
    const pugi::xml_parse_result result = document_->load_buffer(bytes, byteCount, pugi::parse_default, encoding);
    node_ = document_->first_child();
    return static_cast<bool>(result);
}

bool CXmlNodeRef::LoadBuffer(std::string_view bytes)
{
    return Parse(bytes.data(), bytes.size(), pugi::encoding_auto);
}

void CXmlNodeRef::LoadText(std::u16string_view text)
{
    Parse(text.data(), text.size() * sizeof(char16_t), pugi::encoding_utf16);
}

CXmlNodeRef CXmlNodeRef::ChildElement(const char* name) const
{
    // A null node finds no child and appends none: both calls answer a null node.
    pugi::xml_node parent = node_; // the handle is const here, the document it points into is not
    pugi::xml_node child = parent.child(name);
    if (!child)
        child = parent.append_child(name);
    return CXmlNodeRef(child);
}

bool LoadXmlFile(const std::string& path, CXmlNodeRef& ref)
{
    ref.Reset();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad() || !ref.Parse(bytes.data(), bytes.size(), pugi::encoding_auto)) {
        ref.node_ = pugi::xml_node();
        return false;
    }
    return true;
}
