#pragma once

#include <string>
#include <string_view>

// Writes the bytes into a new file beside the path and renames it into place, so a reader sees
// either the old or the new file and a failed write leaves the old one as it was.
// An existing file's permissions are kept. False when any step failed.
bool ReplaceFile(const std::string& path, std::string_view bytes);
