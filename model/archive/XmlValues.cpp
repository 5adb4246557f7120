/*
 * Turns numbers, bools and texts into pugixml text nodes and attributes, and reads them back.
 * Writers format integers into a fixed stack buffer with std::to_chars and append a new pcdata
 * child or attribute. Readers take an attribute's value or an element's first text child as a
 * std::string and hand it to ParseXmlStreamNumber, which reports whether the target was set. Child
 * forms go through CXmlNodeRef::ChildElement, and name forms translate codes through a
 * CEnumNameMap.
 */
#include "model/archive/XmlValues.h"

#include "model/archive/XmlNumber.h"
#include "model/archive/XmlTags.h"

#include <charconv>
#include <iterator>

namespace {

// The decimal digits of a number, with a leading minus when it is negative; written without a string.
class DecimalText {
public:
    // to_chars writes no terminator and returns the end pointer, which is kept in end_. 24 chars
    // hold any 64-bit integer in decimal: 20 digits for UINT64_MAX, or 19 digits plus a minus for
    // INT64_MIN.
    template <class Number>
    explicit DecimalText(Number value) : end_(std::to_chars(std::begin(digits_), std::end(digits_), value).ptr)
    {
    }
    // The view points into digits_, so it is valid only while this object lives.
    std::string_view View() const { return {digits_, static_cast<size_t>(end_ - digits_)}; }

private:
    char digits_[24];
    const char* end_;
};

template <class Number>
void AppendNumberText(const CXmlNodeRef& node, Number value)
{
    // The temporary DecimalText lives until the end of the full expression, so its view stays
    // valid for the whole AppendXmlText call.
    AppendXmlText(node, DecimalText(value).View());
}

template <class Number>
void AppendNumberAttribute(const CXmlNodeRef& node, const char* name, Number value)
{
    AppendXmlAttributeText(node, name, DecimalText(value).View());
}

template <class Number>
bool ReadNumberAttribute(const CXmlNodeRef& node, const char* name, Number& value)
{
    // A missing attribute yields pugixml's empty string, which ParseXmlStreamNumber receives like
    // any other text.
    return ParseXmlStreamNumber(node.Node().attribute(name).value(), value);
}

} // namespace

void AppendXmlText(const CXmlNodeRef& node, std::string_view text)
{
    const pugi::xml_node_type type = node.Node().type();
    // Text may only go under an element or the document. On a null node, or on a text, comment or
    // other kind of node, nothing is appended.
    if (type != pugi::node_element && type != pugi::node_document)
        return;
    node.Node().append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

void AppendXmlAttributeText(const CXmlNodeRef& node, const char* name, std::string_view text)
{
    // pugixml appends without checking for an existing attribute, so writing the same name twice
    // gives two attributes. On a null node append_attribute returns a null attribute, and
    // set_value on it does nothing.
    node.Node().append_attribute(name).set_value(text.data(), text.size());
}

void AppendXmlValueText(const CXmlNodeRef& node, int32_t value)
{
    AppendNumberText(node, value);
}

void AppendXmlValueText(const CXmlNodeRef& node, uint32_t value)
{
    AppendNumberText(node, value);
}

void AppendXmlValueText(const CXmlNodeRef& node, uint64_t value)
{
    AppendNumberText(node, value);
}

void AppendXmlValueText(const CXmlNodeRef& node, bool value)
{
    AppendXmlText(node, value ? "1" : "0");
}

void AppendXmlValueAttribute(const CXmlNodeRef& node, const char* name, int32_t value)
{
    AppendNumberAttribute(node, name, value);
}

void AppendXmlValueAttribute(const CXmlNodeRef& node, const char* name, uint32_t value)
{
    AppendNumberAttribute(node, name, value);
}

void AppendXmlValueAttribute(const CXmlNodeRef& node, const char* name, uint64_t value)
{
    AppendNumberAttribute(node, name, value);
}

void AppendXmlChildText(const CXmlNodeRef& node, const char* name, std::string_view text)
{
    // A child reached by name is an element (documents are parsed without processing instructions and
    // declarations) or null, where both calls do nothing: no need for AppendXmlText's check of the kind.
    node.ChildElement(name).Node().append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

std::string ReadXmlText(const CXmlNodeRef& node)
{
    // Only the first pcdata or cdata child is returned, and any later text children are ignored. A
    // node with no text child, or a null node, gives an empty string.
    return node.Node().child_value();
}

std::string ReadXmlAttributeText(const CXmlNodeRef& node, const char* name)
{
    return node.Node().attribute(name).value();
}

std::string XmlReadChildText(const CXmlNodeRef& node, const char* name)
{
    return ReadXmlText(node.ChildElement(name));
}

void ReadXmlValueText(std::string& value, const CXmlNodeRef& node)
{
    value = ReadXmlAttributeText(node, XmlTag::Value);
}

bool ReadXmlTextValue(const CXmlNodeRef& node, int32_t& value)
{
    return ParseXmlStreamNumber(ReadXmlText(node), value);
}

bool ReadXmlTextValue(const CXmlNodeRef& node, uint32_t& value)
{
    return ParseXmlStreamNumber(ReadXmlText(node), value);
}

bool ReadXmlTextValue(const CXmlNodeRef& node, uint64_t& value)
{
    return ParseXmlStreamNumber(ReadXmlText(node), value);
}

bool ReadXmlTextValue(const CXmlNodeRef& node, bool& value)
{
    return ParseXmlStreamNumber(ReadXmlText(node), value);
}

bool ReadXmlAttributeValue(const CXmlNodeRef& node, const char* name, int32_t& value)
{
    return ReadNumberAttribute(node, name, value);
}

bool ReadXmlAttributeValue(const CXmlNodeRef& node, const char* name, uint32_t& value)
{
    return ReadNumberAttribute(node, name, value);
}

bool ReadXmlAttributeValue(const CXmlNodeRef& node, const char* name, uint64_t& value)
{
    return ReadNumberAttribute(node, name, value);
}

void AppendXmlChildUnsigned(const CXmlNodeRef& node, const char* name, int32_t value)
{
    AppendXmlChildValue(node, name, static_cast<uint32_t>(value));
}

bool ReadXmlChildUnsigned(const CXmlNodeRef& node, const char* name, int32_t& value)
{
    // On failure the function returns before assigning, so value keeps its old content. On success
    // the cast turns 4294967295 back into -1 (two's complement, defined from C++20 on).
    uint32_t number = static_cast<uint32_t>(value);
    if (!ReadXmlChildValue(node, name, number))
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

int32_t ReadXmlIntAttribute(const CXmlNodeRef& node, const char* name)
{
    // The result is narrowed to int32_t, so an attribute text that parses to 4294967295 comes back
    // as -1.
    return static_cast<int32_t>(ParseXmlNumber(node.Node().attribute(name).value()));
}

void AppendXmlNameAttribute(const CXmlNodeRef& node, const char* name, uint32_t code, const CEnumNameMap& table)
{
    // The attribute is appended for every code, because GetName supplies a name even for codes it
    // does not know.
    AppendXmlAttributeText(node, name, table.GetName(code));
}

uint32_t ReadXmlNameAttribute(const CXmlNodeRef& node, const char* name, const CEnumNameMap& table)
{
    // A missing attribute reaches GetValue as an empty string, so it takes the same path as any
    // unknown name.
    return table.GetValue(ReadXmlAttributeText(node, name));
}
