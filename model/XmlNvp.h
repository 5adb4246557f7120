#pragma once

#include "model/XmlTags.h"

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

template <class T>
XML_NVP<T> MakeKeyNvp(T& value)
{
    return MakeXmlNvp(XmlTag::Key, value);
}

template <class T>
XML_NVP<T> MakeOutputNvp(T& value)
{
    return MakeXmlNvp(XmlTag::Output, value);
}

template <class T>
XML_NVP<T> MakeListNvp(T& value)
{
    return MakeXmlNvp(XmlTag::List, value);
}

template <class T>
XML_NVP<T> MakeWindowNvp(T& value)
{
    return MakeXmlNvp(XmlTag::Window, value);
}

template <class T>
XML_NVP<T> MakeWndRectNvp(T& value)
{
    return MakeXmlNvp(XmlTag::WndRect, value);
}

template <class T>
XML_NVP<T> MakeRoutingNvp(T& value)
{
    return MakeXmlNvp(XmlTag::Routing, value);
}

template <class T>
XML_NVP<T> MakeOptionNvp(T& value)
{
    return MakeXmlNvp(XmlTag::Option, value);
}

template <class T>
XML_NVP<T> MakeDescNvp(T& value)
{
    return MakeXmlNvp(XmlTag::Desc, value);
}
