#pragma once

#include "model/archive/XmlTags.h"

// A name-value pair: the XML name of a value and the caller's value, which the caller keeps alive during the
// call. The name is one of the XmlTag constants (or another text that outlives the pair).
template <class T>
struct XML_NVP {
    const char* name;
    T* value;
};

template <class T>
XML_NVP<T> MakeXmlNvp(const char* tag, T& value)
{
    return {tag, &value};
}

// A maker of pairs with a built-in tag: MakeListNvp(list) is MakeXmlNvp("list", list).
template <const char* Tag>
struct XmlNvpMaker {
    template <class T>
    XML_NVP<T> operator()(T& value) const
    {
        return MakeXmlNvp(Tag, value);
    }
};

inline constexpr XmlNvpMaker<XmlTag::Key> MakeKeyNvp;
inline constexpr XmlNvpMaker<XmlTag::Output> MakeOutputNvp;
inline constexpr XmlNvpMaker<XmlTag::List> MakeListNvp;
inline constexpr XmlNvpMaker<XmlTag::Window> MakeWindowNvp;
inline constexpr XmlNvpMaker<XmlTag::WndRect> MakeWndRectNvp;
inline constexpr XmlNvpMaker<XmlTag::Routing> MakeRoutingNvp;
inline constexpr XmlNvpMaker<XmlTag::Option> MakeOptionNvp;
inline constexpr XmlNvpMaker<XmlTag::Desc> MakeDescNvp;
