#pragma once

#include "platform/ResultStatus.h"

#include <string>

// The SDK's configuration sections, named exactly. Read: "misc" (the text of "LCDSDKConfig.xml") and
// "auto_screen_protect". Written: "misc", "auto_screen_protect", "cancel_screen_protect" and
// "auto_exec_show_mode". Any other section answers 0x30001:0 and leaves the text and the SDK as they were.
RESULT_STATUS GetSDKConfig(const std::string& section, std::string& text);
RESULT_STATUS SetSDKConfig(const std::string& section, const std::string& text);
