#pragma once

#include <string_view>

// Name prefixes of sub-devices: the prefix, then the owner's identifier.
inline constexpr std::string_view kSPathInterfacePrefix = "INTERFACE|";
inline constexpr std::string_view kSPathLoopPrefix = "LOOP|";
inline constexpr std::string_view kSPathDLPrefix = "DL|";
inline constexpr std::string_view kSPathDPPrefix = "DP|";
inline constexpr std::string_view kSPathAudioPrefix = "Audio|";

// Device models and model families that the finder treats apart (compared ignoring case).
inline constexpr std::string_view kTovraModel = "Velmora Tovra";
inline constexpr std::string_view kVelmoraModelFamily = "Velmora";
// Also the item of the IP-video models that processors with an input budget refuse.
inline constexpr std::string_view kApModel = "Velmora AP";
inline constexpr std::string_view kBex500Model = "Velmora Bex500";
inline constexpr std::string_view kKB04Model = "Velmora KB04";
inline constexpr std::string_view kUQX07Model = "Velmora UQX-07";
inline constexpr std::string_view kDRW7100Model = "BEX-DRW7100";
inline constexpr std::string_view kRQM520xModel = "BEX-RQM520x";

// Extra value of IP boxes: how many screens the box decodes.
inline constexpr std::string_view kNScreenKey = "N-Screen";
// System option: whether IP boxes pick their inputs themselves.
inline constexpr std::string_view kIpBoxAutoSelectOption = "IpBox-Auto-Select";
