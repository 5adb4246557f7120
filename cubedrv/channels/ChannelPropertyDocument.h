#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What one channel-property document writes into its template: the value text of each property it knows,
// whether the cube reports no signal, and the codes of its radio groups, in order.
struct CHANNEL_PROPERTY_CONTENT {
    std::string_view fileName;
    CHANNEL_PARAM_LIST values;
    bool readOnly = false;
    std::vector<std::pair<std::string_view, uint8_t>> radios;
};

// Reads the template from the SDK configuration folder (on every call, never writing it) and writes the
// values into its items: an item whose "oid" is a known property gets its "value" attribute (set when the
// template already has one, so the document stays well-formed); under the read-only rule every item's "ui"
// becomes "readonly" (items without "ui" get none). Then the radio groups, then the whole document as
// text. False, with the text untouched, when the template is missing, unreadable or malformed.
bool WriteChannelPropertyDocument(const CHANNEL_PROPERTY_CONTENT& content, std::string& text);

// Gives the radio group of that name under "radiogroup" its value; nothing when the group or its text
// is missing.
void SetChannelPropertyRadioValue(std::string_view radioName, pugi::xml_document& document, uint8_t code);
// "ImageEnhance": 1 "DarkFieldEnhance", 2 "Defrog", 3 "Sharpen", otherwise "ImageOptimize_closeAll";
// "Gain": 0 "AutoGain", otherwise "ManualGain". False for any other name.
bool GetChannelPropertyRadioText(std::string_view radioName, uint8_t code, std::string& text);
