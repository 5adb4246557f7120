#pragma once

#include <QImage>

#include <string>
#include <string_view>

// The logo settings in Config.INI: the interface settings write them, the logo pane reads them back.
inline constexpr std::string_view kLogoSection = "LOGOIMG";
inline constexpr std::string_view kLogoFileKey = "ImgFile";
inline constexpr size_t kLogoFileReadBuffer = 128;
inline constexpr std::string_view kWebSection = "COMPANYWEB";
inline constexpr std::string_view kWebAddressKey = "URLAddress";
inline constexpr size_t kWebAddressReadBuffer = 256;

// The built-in logo of the logo pane (800 x 450) and the interface settings' preview logo (160 x 120).
inline constexpr int kLogoBitmap = 317;
inline constexpr int kPreviewLogoBitmap = 320;

// Korvanel's own drawing of a built-in logo, 24 bits per pixel; a null image for any other id.
QImage DrawLogoBitmap(int bitmapId);

// Reads the whole file and decodes it as an image; false, with the image untouched, when the file cannot be read or
// holds no image.
bool LoadBitmapFromFile(const std::string& path, QImage& image);

// The logo file that Config.INI names in the work path, decoded once; the built-in bitmap when there is none or it
// holds no image.
QImage ConfiguredLogo(int fallbackBitmapId);
