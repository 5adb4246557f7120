/*
 * Builds the string keys that name sub-devices, and the numeric codes of processor display areas.
 * Every text key is a head, a separator and an owner or name joined by the local Join.
 */
#include "spath/graph/SPathKeys.h"

#include "spath/graph/SPathTexts.h"

namespace {

std::string Join(std::string_view head, std::string_view separator, std::string_view owner)
{
    std::string key(head);
    key += separator;
    key += owner;
    return key;
}

} // namespace

std::string MakeSPathNameKey(std::string_view owner, const SIGNAL_BOARD& entry)
{
    return Join(entry.ip, "|", owner);
}

std::string MakeSPathPairKey(std::string_view owner, const SIGNAL_BOARD& entry)
{
    const auto channel = static_cast<int32_t>(entry.channel);
    // The channel is read as a signed value: channels 1 and 2 share the "_1_2|" key, and every
    // other value, 0 and negatives included, shares "_3_4|".
    return Join(entry.ip, channel == 1 || channel == 2 ? "_1_2|" : "_3_4|", owner);
}

std::string MakeSPathChannelKey(std::string_view owner, std::string_view text, int first, int second)
{
    std::string head(text);
    // For example, text "A", slot 4 and channel 2 give the head "A:4-2", then "A:4-2|owner".
    head += ':' + std::to_string(first) + '-' + std::to_string(second);
    return Join(head, "|", owner);
}

std::string MakeSPathChannelKey(std::string_view owner, const SIGNAL_BOARD& entry)
{
    return MakeSPathChannelKey(owner, entry.ip, static_cast<int32_t>(entry.slot), static_cast<int32_t>(entry.channel));
}

std::string MakeSPathPortKey(int first, int second, std::string_view name)
{
    // The second number comes first, so a cube at x 2, y 7 gives "7-2|name".
    return Join(std::to_string(second) + '-' + std::to_string(first), "|", name);
}

std::string MakeSPathPortKey(const GRID_INDEX& numbers, std::string_view name)
{
    return MakeSPathPortKey(numbers.x, numbers.y, name);
}

std::string MakeSPathAudioKey(std::string_view name)
{
    // The separator is empty, so the prefix must carry its own separator.
    return Join(kSPathAudioPrefix, "", name);
}

uint32_t MakeDisplayAreaCode(const SIGNAL_BOARD& entry, uint8_t index)
{
    // For example, slot 5 and index 3 give 0xF0050003; slot bits above 0xFFF are dropped.
    return 0xF0000000u | (entry.slot & 0xFFFu) << 16 | index;
}

uint32_t MakeDisplayAreaCode2(const SIGNAL_BOARD& entry, uint8_t index)
{
    // Unsigned 32-bit arithmetic: the shifts drop the bits set above the slot, the sums may carry into them.
    uint32_t code = entry.slot | 0xFFFFF000u;
    // For example, slot 5, channel 2 and index 3: 0xFFFFF005, then 0xFFF00502, then 0xF0050203.
    code = (code << 8) + entry.channel;
    return (code << 8) + index;
}
