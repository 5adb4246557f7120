#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Private profile files with the Windows semantics: section and key names ignore case,
// values are trimmed and lose one pair of surrounding quotes, a missing file or key gives the default,
// and a read into a buffer of bufferSize characters keeps at most bufferSize - 1 UTF-16 units.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
    size_t bufferSize, const std::string& path);
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, const std::string& path);
// Creates the file (for its owner only), section and key as needed; a null value deletes the key. Writes to one
// file are serialised, in this process and across processes, by a lock file beside it ("<file>.lock"). False,
// with the file left as it was, when the file is there but cannot be read, or cannot be written, or when the
// section, the key or the value holds a line break (CR or LF), which would add lines of its own.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value,
    const std::string& path);

// The path of name in folder, matching an existing file whose name differs only in A-Z case,
// because Windows names Config.INI and Config.ini one file.
std::string ResolvePathNoCase(const std::string& folder, std::string_view name);
