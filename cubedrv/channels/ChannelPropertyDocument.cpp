/*
 * Fills a channel-property template with current values. WriteChannelPropertyDocument loads the
 * XML template named by the content from the configuration folder. WriteItems then sets the value,
 * and the read-only mark, of each item under the root's param element. Each radio group's code is
 * then turned into its text and written the same way, and the finished document is turned into
 * text. The template is loaded anew on each call, and only the in-memory copy changes.
 */
#include "cubedrv/channels/ChannelPropertyDocument.h"

#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/frames/CubeDriverHost.h"
#include "cubedrv/frames/CubeNameTables.h"
#include "model/archive/XmlNodeToString.h"

#include <algorithm>

namespace {

// The element and attribute names of the templates.
constexpr const char* ROOT = CHANNEL_PROPERTY_FILE_NAMES[0].data();
constexpr const char* PARAM = CHANNEL_PROPERTY_FILE_NAMES[1].data();
constexpr const char* RADIOGROUP = CHANNEL_PROPERTY_FILE_NAMES[2].data();
constexpr const char* ITEM = CHANNEL_PROPERTY_FILE_NAMES[3].data();
constexpr const char* OID = CHANNEL_PROPERTY_FILE_NAMES[4].data();
constexpr const char* VALUE = CHANNEL_PROPERTY_FILE_NAMES[5].data();
constexpr const char* UI = CHANNEL_PROPERTY_FILE_NAMES[6].data();
constexpr const char* READONLY = CHANNEL_PROPERTY_FILE_NAMES[7].data();

// Appending a second "value" would make the document ill-formed and show the template's stale value first.
void SetValueAttribute(pugi::xml_node node, const std::string& value)
{
    pugi::xml_attribute attribute = node.attribute(VALUE);
    if (!attribute)
        attribute = node.append_attribute(VALUE);
    attribute.set_value(value.c_str());
}

void WriteItems(const CHANNEL_PROPERTY_CONTENT& content, pugi::xml_document& document)
{
    const pugi::xml_node param = document.child(ROOT).child(PARAM);
    // Only the first param element under the first root element is walked; items anywhere else
    // keep their template values.
    for (pugi::xml_node item = param.child(ITEM); item; item = item.next_sibling(ITEM)) {
        const std::string_view name = item.attribute(OID).as_string();
        if (content.readOnly) {
            if (pugi::xml_attribute ui = item.attribute(UI))
                ui.set_value(READONLY);
        }
        // A linear search, so when the list names a property twice the first pair wins and a later
        // repeat is never written.
        const auto found = std::find_if(content.values.begin(), content.values.end(),
            [&](const auto& pair) { return pair.first == name; });
        if (found != content.values.end())
            SetValueAttribute(item, found->second);
    }
}

} // namespace

bool WriteChannelPropertyDocument(const CHANNEL_PROPERTY_CONTENT& content, std::string& text)
{
    // The file name is joined to the folder text as it is, with no separator added between them.
    const std::string path = CubeDriverHost().ConfigFolder() + std::string(content.fileName);
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return false;
    WriteItems(content, document);
    // Radio groups are written after the items, in list order; a radio name given twice ends with
    // the text of its last code.
    for (const auto& [radioName, code] : content.radios)
        SetChannelPropertyRadioValue(radioName, document, code);
    XmlNodeToString(document, text);
    return true;
}

void SetChannelPropertyRadioValue(std::string_view radioName, pugi::xml_document& document, uint8_t code)
{
    const pugi::xml_node groups = document.child(ROOT).child(RADIOGROUP);
    const std::string name(radioName);
    // The group is matched by its "oid" among the direct children of the first radiogroup element
    // only.
    const pugi::xml_node group = groups.find_child_by_attribute(OID, name.c_str());
    std::string value;
    if (group && GetChannelPropertyRadioText(radioName, code, value))
        SetValueAttribute(group, value);
}

bool GetChannelPropertyRadioText(std::string_view radioName, uint8_t code, std::string& text)
{
    // Code 0, or any code missing from the table, shows the closed-all choice.
    if (radioName == "ImageEnhance") {
        text = ChannelValueName(IMAGE_ENHANCE_VALUES, code).value_or("ImageOptimize_closeAll");
        return true;
    }
    if (radioName == "Gain") {
        // Only code 0 reads as automatic; every other code, 1 or not, shows the manual choice.
        text = code == 0 ? GAIN_VALUES[0].name : GAIN_VALUES[1].name;
        return true;
    }
    return false;
}
