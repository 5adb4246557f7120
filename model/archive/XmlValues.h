#pragma once

#include "model/archive/XmlNodeRef.h"
#include "model/vocabulary/EnumNameMap.h"

#include <cstdint>
#include <string>
#include <string_view>

// Value forms: a value is an attribute of its record's element or the text of a child element. Writers append;
// readers never fail: a missing string reads empty, a number that cannot be parsed leaves its target as it was,
// a name missing from its vocabulary table reads as the table's default. Every function does nothing on a null
// node. Child elements are reached through ChildElement, so a read appends a missing child empty.

// Writers. Numbers are decimal; signed values get a leading minus; bool in digit form is "1" or "0".
void AppendXmlText(const CXmlNodeRef& node, std::string_view text);
void AppendXmlAttributeText(const CXmlNodeRef& node, const char* name, std::string_view text);
void AppendXmlValueText(const CXmlNodeRef& node, int32_t value);
void AppendXmlValueText(const CXmlNodeRef& node, uint32_t value);
void AppendXmlValueText(const CXmlNodeRef& node, uint64_t value);
void AppendXmlValueText(const CXmlNodeRef& node, bool value);
void AppendXmlValueText(const CXmlNodeRef& node, const char* text) = delete; // texts go through AppendXmlText
void AppendXmlValueAttribute(const CXmlNodeRef& node, const char* name, int32_t value);
void AppendXmlValueAttribute(const CXmlNodeRef& node, const char* name, uint32_t value);
void AppendXmlValueAttribute(const CXmlNodeRef& node, const char* name, uint64_t value);
void AppendXmlChildText(const CXmlNodeRef& node, const char* name, std::string_view text);

template <class Number>
void AppendXmlChildValue(const CXmlNodeRef& node, const char* name, Number value)
{
    AppendXmlValueText(node.ChildElement(name), value);
}

// Readers of texts.
// The element's first text or CDATA child.
std::string ReadXmlText(const CXmlNodeRef& node);
std::string ReadXmlAttributeText(const CXmlNodeRef& node, const char* name);
std::string XmlReadChildText(const CXmlNodeRef& node, const char* name);
// The attribute "value" of the element (configuration lists); a member loader of string lists.
void ReadXmlValueText(std::string& value, const CXmlNodeRef& node);

// Readers of numbers (stream-style, see ParseXmlStreamNumber); true when the value was set.
bool ReadXmlTextValue(const CXmlNodeRef& node, int32_t& value);
bool ReadXmlTextValue(const CXmlNodeRef& node, uint32_t& value);
bool ReadXmlTextValue(const CXmlNodeRef& node, uint64_t& value);
bool ReadXmlTextValue(const CXmlNodeRef& node, bool& value);
bool ReadXmlAttributeValue(const CXmlNodeRef& node, const char* name, int32_t& value);
bool ReadXmlAttributeValue(const CXmlNodeRef& node, const char* name, uint32_t& value);
bool ReadXmlAttributeValue(const CXmlNodeRef& node, const char* name, uint64_t& value);

template <class Number>
bool ReadXmlChildValue(const CXmlNodeRef& node, const char* name, Number& value)
{
    return ReadXmlTextValue(node.ChildElement(name), value);
}

// A signed 32-bit field in unsigned form, so -1 is written 4294967295 and reads back as -1.
void AppendXmlChildUnsigned(const CXmlNodeRef& node, const char* name, int32_t value);
bool ReadXmlChildUnsigned(const CXmlNodeRef& node, const char* name, int32_t& value);

// The integer-attribute rule of ParseXmlNumber, as signed; 0 when the attribute is missing.
int32_t ReadXmlIntAttribute(const CXmlNodeRef& node, const char* name);

// Codes as vocabulary names: an unknown code writes the table's default name, an unknown or missing name reads
// as the table's default value. Names compare ignoring case. The named forms are in XmlTypeAttributes.h; bools
// in name form are GetBoolName / GetBoolByName of model/vocabulary/Vocabulary.h.
void AppendXmlNameAttribute(const CXmlNodeRef& node, const char* name, uint32_t code, const CEnumNameMap& table);
uint32_t ReadXmlNameAttribute(const CXmlNodeRef& node, const char* name, const CEnumNameMap& table);
