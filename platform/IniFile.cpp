/*
 * Reads and writes Windows-style profile files as whole text and keeps no state between calls.
 * Each call reads the file, drops a byte-order mark (decoding UTF-16LE) and splits the text into
 * lines. The readers take the first matching key in a section of the given name. The writer edits
 * those lines under the file's lock and then replaces the file whole.
 */
#include "platform/IniFile.h"

#include "platform/FileBytes.h"
#include "platform/FileLock.h"
#include "platform/ReplaceFile.h"
#include "platform/Text.h"

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// The lines of the file's text (UTF-16 or UTF-8, with or without a byte-order mark); nothing when the file is
// there but cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path)
{
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    std::string& content = *bytes;
    // Only the little-endian mark FF FE is decoded: each pair of bytes, low byte first, makes one
    // UTF-16 unit, and an odd last byte is dropped.
    if (content.size() >= 2 && static_cast<unsigned char>(content[0]) == 0xFF
        && static_cast<unsigned char>(content[1]) == 0xFE) {
        std::u16string wide;
        for (size_t i = 2; i + 1 < content.size(); i += 2)
            wide += static_cast<char16_t>(static_cast<unsigned char>(content[i])
                | (static_cast<unsigned char>(content[i + 1]) << 8));
        content = Utf16ToUtf8(wide);
    } else if (content.rfind("\xEF\xBB\xBF", 0) == 0) {
        content.erase(0, 3);
    }
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(content);
    // getline splits at LF only, so the CR of a CRLF ending is stripped here.
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The name is the text up to the first ']', trimmed, so "[ Main ] x" gives "Main"; a line without
// both brackets is no header.
std::optional<std::string_view> SectionName(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return std::nullopt;
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

// The line is split at the first '=', so "a=b=c" has the key a and the value b=c.
bool KeyMatches(std::string_view line, std::string_view key, std::string_view* value)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || !EqualsNoCase(Trim(line.substr(0, equals)), key))
        return false;
    if (value)
        *value = Trim(line.substr(equals + 1));
    return true;
}

// Lines before any header never match, and a section that appears again is searched again, so the
// first matching line in the file wins.
std::optional<std::string> FindValue(const std::vector<std::string>& lines, std::string_view section, std::string_view key)
{
    bool inSection = false;
    for (const std::string& line : lines) {
        if (const auto name = SectionName(line)) {
            inSection = EqualsNoCase(*name, section);
            continue;
        }
        std::string_view value;
        if (inSection && KeyMatches(line, key, &value))
            return std::string(value);
    }
    return std::nullopt;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
    size_t bufferSize, const std::string& path)
{
    if (bufferSize == 0)
        return {};
    std::string value = FindValue(ReadLines(path).value_or(std::vector<std::string>()), section, key)
                            .value_or(std::string(Trim(defaultValue)));
    // This applies to a found value and to the trimmed default alike: 'abc' gives abc, but 'abc"
    // stays whole.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // A buffer of 5 keeps at most 4 UTF-16 units, as the Windows reader leaves room for its
    // terminator.
    return TruncateUtf16(value, bufferSize - 1);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, const std::string& path)
{
    const auto value = FindValue(ReadLines(path).value_or(std::vector<std::string>()), section, key);
    if (!value)
        return defaultValue;
    // Leading decimal digits with an optional sign, like the Windows reader; nothing numeric gives 0.
    long long number = 0;
    size_t pos = 0;
    const bool negative = !value->empty() && (*value)[0] == '-';
    if (!value->empty() && ((*value)[0] == '-' || (*value)[0] == '+'))
        pos = 1;
    // Each step is masked, so the number wraps as 32 unsigned bits would: "4294967297" reads as 1,
    // and "12abc" reads as 12.
    for (; pos < value->size() && (*value)[pos] >= '0' && (*value)[pos] <= '9'; ++pos)
        number = (number * 10 + ((*value)[pos] - '0')) & 0xFFFFFFFFLL;
    // The sign goes on after wrapping: "-5" gives 4294967291 as unsigned, then -5 as int.
    return static_cast<int>(static_cast<uint32_t>(negative ? -number : number));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value,
    const std::string& path)
{
    // A line break would end the line early and let the rest read back as another section or key.
    if (HasLineBreak(section) || HasLineBreak(key) || (value && HasLineBreak(*value)))
        return false;
    // Each write reads, changes and replaces the whole file: one writer at a time, here and in other processes.
    const CFileWriterLock lock(path);
    // A file that cannot be read is never rewritten as if it were empty.
    std::optional<std::vector<std::string>> read = lock.Locked() ? ReadLines(lock.Target()) : std::nullopt;
    if (!read)
        return false;
    std::vector<std::string> lines = std::move(*read);
    const std::string newLine = value ? std::string(key) + "=" + std::string(*value) : std::string();
    bool inSection = false;
    bool written = false;
    // The index after the section's last non-blank line, where a new key goes; it stays npos while
    // no section has been found.
    size_t sectionEnd = std::string::npos;
    // The scan stops at the first matching key or at the next header, so only the first section of
    // that name is edited.
    for (size_t i = 0; i < lines.size() && !written; ++i) {
        if (const auto name = SectionName(lines[i])) {
            if (inSection)
                break;
            inSection = EqualsNoCase(*name, section);
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (KeyMatches(lines[i], key, nullptr)) {
            if (value)
                lines[i] = newLine;
            else
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            written = true;
        } else if (!Trim(lines[i]).empty()) {
            sectionEnd = i + 1;
        }
    }
    if (!written && value) {
        if (sectionEnd == std::string::npos) {
            lines.push_back(std::string("[").append(section).append("]"));
            lines.push_back(newLine);
        } else {
            // For "[A]", "x=1", "", "[B]", writing A/y=2 inserts at index 2, which gives "[A]",
            // "x=1", "y=2", "", "[B]".
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), newLine);
        }
    }

    // Every line ends in CRLF, the last one too; the file is rewritten even when a delete found no
    // key.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    // Config.INI holds the administrator's password hash: a new file is for its owner only.
    return ReplaceFile(lock.Target(), text, kSecretFileMode);
}

// folder is joined to name as it stands, so it must end in its separator or be empty.
std::string ResolvePathNoCase(const std::string& folder, std::string_view name)
{
    const std::string exact = folder + std::string(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    const std::filesystem::path directory = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    // Through the error code, a folder that cannot be listed yields no entries; otherwise the
    // first name in directory order that matches without regard to case wins.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (EqualsNoCase(entry.path().filename().string(), name))
            return folder + entry.path().filename().string();
    }
    return exact;
}
