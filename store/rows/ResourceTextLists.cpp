/*
 * Converts sets of integers to and from the "/"-terminated list text of one column. The join and
 * split helpers are shared by every conversion, and only the per-item conversion differs:
 * vocabulary names through a CEnumNameMap, or decimal digits.
 */
#include "store/rows/ResourceTextLists.h"

#include "model/vocabulary/Vocabulary.h"

#include <cstdlib>

namespace {

// Every item is followed by "/", so {3, 7} becomes "3/7/" and an empty set becomes empty text.
template <class ItemText>
std::string JoinItems(const std::set<int>& items, ItemText&& itemText)
{
    std::string text;
    for (int item : items)
        text += itemText(item) + "/";
    return text;
}

template <class ItemValue>
std::set<int> SplitItems(std::string_view text, ItemValue&& itemValue)
{
    // Items that convert to the same code collapse into one set entry, so "7/3/7" reads as {3, 7}.
    std::set<int> items;
    for (std::string_view segment : SplitListText(text))
        items.insert(itemValue(segment));
    return items;
}

} // namespace

std::vector<std::string_view> SplitListText(std::string_view text)
{
    std::vector<std::string_view> segments;
    while (!text.empty()) {
        // When there is no "/" left, substr with npos takes the rest of the text as the last
        // segment.
        const size_t slash = text.find('/');
        const std::string_view segment = text.substr(0, slash);
        if (!segment.empty())
            segments.push_back(segment);
        if (slash == std::string_view::npos)
            break;
        // Steps past the slash. For "a//b/" the segments are "a" and "b": the empty piece between
        // the two slashes is skipped and the text ends after the last slash.
        text.remove_prefix(slash + 1);
    }
    return segments;
}

std::string CodesToNameList(const std::set<int>& codes, const CEnumNameMap& table)
{
    // Codes are passed to GetName as uint32_t.
    return JoinItems(codes, [&table](int code) { return table.GetName(static_cast<uint32_t>(code)); });
}

std::set<int> NameListToCodes(std::string_view text, const CEnumNameMap& table)
{
    return SplitItems(text, [&table](std::string_view name) { return static_cast<int>(table.GetValue(name)); });
}

std::string SignalTypesToText(const std::set<int>& signalTypes)
{
    return CodesToNameList(signalTypes, SignalTypeTable());
}

std::set<int> TextToSignalTypes(std::string_view text)
{
    return NameListToCodes(text, SignalTypeTable());
}

std::string NumbersToText(const std::set<int>& numbers)
{
    return JoinItems(numbers, [](int number) { return std::to_string(number); });
}

std::set<int> TextToNumbers(std::string_view text)
{
    // A segment that is no number counts as 0, as the stored lists were always read.
    return SplitItems(text, [](std::string_view segment) { return std::atoi(std::string(segment).c_str()); });
}
