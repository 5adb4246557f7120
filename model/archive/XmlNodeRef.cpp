#include "model/archive/XmlNodeRef.h"

#include <fstream>
#include <iterator>

namespace {

uint64_t InitialBit(const char* name)
{
    return uint64_t{1} << (static_cast<unsigned char>(name[0]) % 64);
}

} // namespace

void CXmlNodeRef::Reset()
{
    node_ = pugi::xml_node();
    childInitials_ = UNKNOWN_CHILDREN;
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

void CXmlNodeRef::TakeAppendedElement(pugi::xml_node element)
{
    // A null element is known too: look-ups and appends on it answer null either way.
    node_ = element;
    childInitials_ = 0;
}

CXmlNodeRef CXmlNodeRef::ChildElement(const char* name) const
{
    if ((childInitials_ & InitialBit(name)) != 0) {
        // A null node finds no child and appends none: both calls answer a null node.
        const pugi::xml_node child = node_.child(name);
        if (child)
            return CXmlNodeRef(child);
    }
    return AppendChildElement(name);
}

CXmlNodeRef CXmlNodeRef::AppendChildElement(const char* name) const
{
    childInitials_ |= InitialBit(name);
    pugi::xml_node parent = node_; // the handle is const here, the document it points into is not
    return CXmlNodeRef(parent.append_child(name), APPENDED{});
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
