/*
 * Turns parameter lists into XML text and back, and writes a parameter file key as attributes.
 * Each list item is saved and loaded with the OID-value helpers through the archive's item-list
 * functions.
 */
#include "store/database/ParamDocument.h"

#include "model/archive/XmlTypeAttributes.h"
#include "store/rows/XmlColumn.h"

#include <exception>

namespace {

void SaveParams(CXmlArchive& list, const PARAM_LIST& params)
{
    list.SaveItemList(params, SaveXmlOidValue);
}

void LoadParams(PARAM_LIST& params, CXmlArchive& list)
{
    list.LoadItemList(params, LoadXmlOidValue);
}

} // namespace

void BuildParamDocument(const PARAM_LIST& params, std::string& text)
{
    try {
        // Assignment happens only after the whole document is built, so a throw leaves text as it
        // was.
        text = WriteXmlColumnWith(params, SaveParams);
    } catch (const std::exception&) {
        // The caller keeps the text it had.
    }
}

void ReadParamDocument(std::string_view text, PARAM_LIST& params)
{
    ReadXmlColumnWith(text, params, LoadParams);
}

void SaveParamFileKey(CXmlArchive& key, const PARAM_FILE_KEY& value)
{
    AppendXmlAttributeText(key, XmlTag::DeviceId, value.deviceid);
    // Type and output go into child elements as vocabulary names, while channel and handle are
    // numeric attributes.
    WriteResourceTypeAttribute(key.ChildElement(XmlTag::Type), value.type);
    // Channel -1 (any channel) is written as the uint32_t value 4294967295.
    AppendXmlValueAttribute(key, XmlTag::Channel, static_cast<uint32_t>(value.channel));
    AppendXmlValueAttribute(key, XmlTag::Handle, static_cast<int32_t>(value.handle));
    WriteSignalTypeAttribute(key.ChildElement(XmlTag::Output), value.output);
    AppendXmlAttributeText(key, XmlTag::Model, value.model);
}
