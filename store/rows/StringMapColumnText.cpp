/*
 * Writes and reads the plain form of a string-map column directly as text. A map qualifies only
 * when every key and value is plain text. Reading accepts only the exact shape the writer
 * produces, and both sides leave their output untouched when they refuse.
 */
#include "store/rows/StringMapColumnText.h"

#include <utility>
#include <vector>

namespace {

constexpr std::string_view kHead = "<VResource version=\"1\"><VData>";
constexpr std::string_view kTail = "</VData></VResource>";
constexpr std::string_view kItemFirst = "<item><first>";
constexpr std::string_view kFirstSecond = "</first><second>";
constexpr std::string_view kSecondItem = "</second></item>";

bool IsXmlBlank(char c)
{
    // The whitespace characters of XML.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Written as it stands and parsed back as it was written: the writer escapes none of its characters, and the
// parser neither decodes, normalizes line ends in, nor drops (as blank) the text.
bool IsPlainText(std::string_view text)
{
    bool blank = true;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab, line feed and carriage return are below 0x20 and are already rejected here. The
        // blank test therefore only catches text made entirely of spaces.
        if (byte < 0x20 || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'')
            return false;
        blank = blank && IsXmlBlank(c);
    }
    // "" is accepted, "  " is rejected and "a b" is accepted.
    return text.empty() || !blank;
}

bool Consume(std::string_view& text, std::string_view expected)
{
    // substr clamps at the end, so a text shorter than expected simply fails to compare.
    if (text.substr(0, expected.size()) != expected)
        return false;
    text.remove_prefix(expected.size());
    return true;
}

// The text up to the next '<', which must be plain.
bool ConsumePlainText(std::string_view& text, std::string_view& value)
{
    // Plain text can contain no '<', so the value ends at the next tag. A text with no further tag
    // cannot be the expected shape.
    const size_t end = text.find('<');
    if (end == std::string_view::npos)
        return false;
    value = text.substr(0, end);
    text.remove_prefix(end);
    return IsPlainText(value);
}

} // namespace

bool WritePlainStringMapColumn(const std::map<std::string, std::string>& map, std::string& text)
{
    // An empty map is refused, so the archive writes it.
    if (map.empty())
        return false;
    // The first pass checks every entry before text is touched, so a refusal leaves text
    // unchanged. It also sums the exact size so the second pass allocates once.
    size_t size = kHead.size() + kTail.size();
    for (const auto& [key, value] : map) {
        if (!IsPlainText(key) || !IsPlainText(value))
            return false;
        size += kItemFirst.size() + key.size() + kFirstSecond.size() + value.size() + kSecondItem.size();
    }
    text.clear();
    text.reserve(size);
    text += kHead;
    for (const auto& [key, value] : map) {
        text += kItemFirst;
        text += key;
        text += kFirstSecond;
        text += value;
        text += kSecondItem;
    }
    text += kTail;
    return true;
}

bool ReadPlainStringMapColumn(std::string_view text, std::map<std::string, std::string>& map)
{
    if (!Consume(text, kHead))
        return false;
    // Entries are collected as views first, so a text that fails partway leaves map untouched.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    while (Consume(text, kItemFirst)) {
        auto& [key, value] = entries.emplace_back();
        if (!ConsumePlainText(text, key) || !Consume(text, kFirstSecond) || !ConsumePlainText(text, value)
            || !Consume(text, kSecondItem))
            return false;
    }
    // At least one item is needed, and only the tail may remain, with no trailing whitespace.
    if (entries.empty() || text != kTail)
        return false;
    for (const auto& [key, value] : entries)
        map.insert_or_assign(std::string(key), std::string(value));
    return true;
}
