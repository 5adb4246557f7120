#pragma once

#include <optional>
#include <string>

// The file's bytes: empty for a missing file, nothing for a file that is there but cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::string& path);
