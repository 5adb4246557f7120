#pragma once

#include "model/records/PropertyItems.h"
#include "platform/ResultStatus.h"

#include <string>
#include <string_view>
#include <vector>

// "LCDSDKConfig.xml" in the SDK folder: a parameter document whose "param" items are the SDK options.
inline constexpr std::string_view SDK_CONFIG_FILE_NAME = "LCDSDKConfig.xml";

// A property page: a document with the root "XmlParam" holding the lists "param", "group" and "radiogroup".
// The groups and radio groups are consumed; the items stay with the caller. Always true.
bool BuildXmlParamText(std::vector<PROPERTY_GROUP>&& groups, std::vector<PROPERTY_RADIOGROUP>&& radiogroups,
    std::string& text, const std::vector<PROPERTY_ITEM>& items);

// The whole file as text; CUBESDK_NO_SDK_CONFIG, with the text untouched, when it is missing or not XML.
RESULT_STATUS GetMiscConfigText(std::string& text);

// Takes the "record" items ("oid", "value"; the last value of an oid wins) into the file's "param" items of
// those oids and into the option table. The file is rewritten whole, with the root "VResource" and without
// indentation, even when no item matched. An input without items changes nothing. CUBESDK_NO_SDK_CONFIG when
// the file is missing, not XML or cannot be rewritten; the table then stays as it was.
RESULT_STATUS SetMiscConfig(std::string_view input);

// Replaces the option table by the "param" items of the file's text (oid -> value, a later oid wins).
void LoadMiscConfig(std::string_view text);
