#pragma once

#include <string_view>

// The processor model that the device controllers and the signal-path finder treat apart (compared ignoring case).
inline constexpr std::string_view kBex5500EPModelName = "Velmora Bex5500EP";
