/*
 * Converts int sets to and from slash-terminated text. JoinItems appends each item's text and a
 * slash in ascending set order. SplitItems cuts the text at slashes, skips empty segments and
 * converts each remaining one, so duplicates collapse.
 */
#include "store/ResourceTextLists.h"

#include "model/Vocabulary.h"

#include <cstdlib>

namespace {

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
    std::set<int> items;
    while (!text.empty()) {
        // For "3/7//5/" the segments are 3, 7, an empty one that is skipped, and 5, giving
        // {3,5,7}. The text then ends empty. Without a final slash, the last segment is taken
        // whole at npos.
        const size_t slash = text.find('/');
        const std::string_view segment = text.substr(0, slash);
        if (!segment.empty())
            items.insert(itemValue(segment));
        if (slash == std::string_view::npos)
            break;
        text.remove_prefix(slash + 1);
    }
    return items;
}

} // namespace

std::string SignalTypesToText(const std::set<int>& signalTypes)
{
    // Only the vocabulary name of each code goes into the text, never the number.
    return JoinItems(signalTypes, [](int code) { return GetSignalTypeName(static_cast<uint32_t>(code)); });
}

std::set<int> TextToSignalTypes(std::string_view text)
{
    return SplitItems(text, [](std::string_view name) { return static_cast<int>(GetSignalTypeByName(name)); });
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
