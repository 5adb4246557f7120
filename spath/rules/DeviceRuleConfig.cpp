/*
 * Builds the device-rule list from the server configuration item IPVIDEO_BOX and hands it to the
 * route visitor. The item's text is parsed as XML. A default limit is read from its first "item"
 * element. Each "device/item" child becomes one rule, whose class is picked from its "rule"
 * attribute or, failing that, from its model.
 */
#include "core/options/ServerConfig.h"
#include "model/archive/XmlArchive.h"
#include "platform/Text.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SPathVistor.h"
#include "spath/rules/DeviceDefRules.h"
#include "spath/rules/RGBDeviceRule.h"
#include "spath/rules/SMADeviceRules.h"

#include <sstream>

namespace {

// One rule entry of the IPVIDEO_BOX item; numbers as the integer-attribute rule reads them.
struct IpBoxItem {
    std::string model;
    uint32_t value = 0;
    std::string rule;
    uint32_t audiovalue = 0;
    uint32_t channels = 0;
};

uint32_t ReadNumber(const pugi::xml_node& node, const char* name)
{
    return static_cast<uint32_t>(ReadXmlIntAttribute(CXmlNodeRef(node), name));
}

IpBoxItem ReadIpBoxItem(const pugi::xml_node& node)
{
    return {node.attribute("model").value(), ReadNumber(node, "value"), node.attribute("rule").value(),
            ReadNumber(node, "audiovalue"), ReadNumber(node, "channels")};
}

// The rule name is matched without case. An unknown or empty rule name gives the RQM520x rule when
// the model matches kRQM520xModel, and the default rule otherwise. Only the SMA and AP rules take
// the channel count, and only the RGB rule takes the auto-select flag.
std::shared_ptr<CSPathDeviceRule> MakeDeviceRule(const IpBoxItem& entry, uint32_t limit, bool autoSelect)
{
    const int channels = static_cast<int>(entry.channels);
    if (EqualsNoCase(entry.rule, "RGB"))
        return std::make_shared<CRGBDeviceRule>(entry.model, limit, autoSelect);
    if (EqualsNoCase(entry.rule, "CVBS"))
        return std::make_shared<CCVBSDeviceRule>(entry.model, limit);
    if (EqualsNoCase(entry.rule, "HDMI"))
        return std::make_shared<CHDMIDeviceRule>(entry.model, limit);
    if (EqualsNoCase(entry.rule, "SMA"))
        return std::make_shared<CSMADeviceRule>(entry.model, limit, channels);
    if (EqualsNoCase(entry.rule, "AP"))
        return std::make_shared<CAPDeviceRule>(entry.model, limit, channels);
    if (EqualsNoCase(entry.model, kRQM520xModel))
        return std::make_shared<CBexRQM520xRule>(entry.model, limit);
    return std::make_shared<CDeviceDefRule>(entry.model, limit);
}

} // namespace

void CSPathFinder::LoadDeviceRules()
{
    std::ostringstream text;
    GetServerConfigItemXml("IPVIDEO_BOX", text);
    CXmlArchive archive;
    // Wrapping the item text in one root element lets several top-level elements parse as one
    // document.
    LoadXmlArchiveText("<d>" + text.str() + "</d>", archive);
    const pugi::xml_node box = archive.Node().child("item");
    const uint32_t defaultLimit = ReadNumber(box, "value");

    std::string autoSelectText;
    GetServerConfigString(std::string(kIpBoxAutoSelectOption), nullptr, autoSelectText);
    const bool autoSelect = EqualsNoCase(autoSelectText, "true");

    SPATH_DEVICE_RULE_LIST rules;
    // Only "item" elements are entries: text or comments between them make no rule.
    for (const pugi::xml_node node : box.child("device").children("item")) {
        const IpBoxItem entry = ReadIpBoxItem(node);
        // An entry with value 0 takes the default limit: with a default of 4, an entry of value 0
        // gets 4 and one of value 2 gets 2.
        rules.push_back(MakeDeviceRule(entry, entry.value != 0 ? entry.value : defaultLimit, autoSelect));
        if (entry.audiovalue != 0)
            rules.back()->SetAudioLimit(static_cast<int>(entry.audiovalue));
    }
    CSPathVistor::InstallDeviceRules(rules, CSPathVistor::GetInstance());
}
