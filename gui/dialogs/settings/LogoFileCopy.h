#pragma once

#include <optional>
#include <string>

// Copies a chosen logo file into the work path under its bare name, replacing an image of that name in one step,
// and answers that name. Only .jpg, .png and .bmp names are taken (any letter case), so that no chosen file replaces
// the database or the settings beside the program; a file of the work path itself is used where it is. Nothing,
// and nothing changed, when the name is refused or the copy fails.
std::optional<std::string> CopyLogoIntoWorkPath(const std::string& chosenPath);
