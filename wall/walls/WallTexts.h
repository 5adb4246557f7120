#pragma once

#include <string_view>

// The wall identifier of the preview wall.
inline constexpr std::string_view kPreviewWallId = "PREVIEW_ID";
// The model of a signal that is an application.
inline constexpr std::string_view kAppSignalModel = "@APP@M-APP";
