#pragma once

#include <map>
#include <optional>
#include <string>

// The SDK options of "LCDSDKConfig.xml" (name -> value text). The table is replaced while drivers read it, so it
// is only reached through these functions, which copy under its lock.
using SDK_OPTION_TABLE = std::map<std::string, std::string>;

// What the table holds when "LCDSDKConfig.xml" cannot be loaded.
SDK_OPTION_TABLE DefaultSdkOptions();

SDK_OPTION_TABLE SdkOptions();
std::optional<std::string> SdkOption(const std::string& name);
void ReplaceSdkOptions(SDK_OPTION_TABLE options);
// Sets each entry of the changes, leaving the others.
void SetSdkOptions(const SDK_OPTION_TABLE& changes);
