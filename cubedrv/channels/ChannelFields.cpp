/*
 * Copies channel parameters between named field pointers and name-value text lists.
 */
#include "cubedrv/channels/ChannelFields.h"

#include "cubedrv/channels/ChannelValueNames.h"

#include <string>

void AppendChannelFields(CHANNEL_PARAM_LIST& list, std::span<const CHANNEL_FIELD_OUT> fields)
{
    for (const CHANNEL_FIELD_OUT& entry : fields) {
        // Each field is written in decimal, so a uint8_t field holding 44 becomes "44", not a
        // character.
        std::visit([&](const auto* field) { list.emplace_back(entry.name, std::to_string(*field)); }, entry.field);
    }
}

bool StoreChannelField(std::span<const CHANNEL_FIELD_IN> fields, std::string_view name, std::string_view value)
{
    for (const CHANNEL_FIELD_IN& entry : fields) {
        if (entry.name != name)
            continue;
        std::visit([&](auto* field) { *field = ReadChannelValue<std::remove_pointer_t<decltype(field)>>(value); },
            entry.field);
        // Only the first entry with a matching name is set; the function returns false when none
        // matches.
        return true;
    }
    return false;
}
