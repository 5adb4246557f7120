#pragma once

#include <optional>
#include <string>
#include <string_view>

// windows-1252 is Latin-1 with printable characters in 0x80-0x9F. Its five unassigned bytes there stand for the
// C1 controls of the same number, as Windows reads them, so every byte reads and writes back as it was.
std::string Windows1252ToUtf8(std::string_view bytes);
// Nothing when the text holds a character that windows-1252 has no byte for.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);
