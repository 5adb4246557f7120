#pragma once

#include "cubedrv/channels/ChannelValueRecords.h"
#include "cubedrv/frames/CubeDriverTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

// A numeric field of a channel value record under its property name. One table of fields serves both
// directions: over a const record for the builders, over a mutable one for the parsers.
template <bool IsConst>
struct BASIC_CHANNEL_FIELD {
    template <class T>
    using Ptr = std::conditional_t<IsConst, const T*, T*>;

    std::string_view name;
    std::variant<Ptr<int16_t>, Ptr<uint16_t>, Ptr<uint8_t>> field;
};
using CHANNEL_FIELD_OUT = BASIC_CHANNEL_FIELD<true>;
using CHANNEL_FIELD_IN = BASIC_CHANNEL_FIELD<false>;

// The field under its name; read-only when the field is.
template <class T>
BASIC_CHANNEL_FIELD<std::is_const_v<T>> ChannelField(std::string_view name, T& field)
{
    return {name, &field};
}

// One table made of several, in order.
template <class F, size_t... N>
std::array<F, (N + ...)> JoinFields(const std::array<F, N>&... parts)
{
    std::array<F, (N + ...)> all{};
    size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(next)), next += N), ...);
    return all;
}

// Appends (name, decimal value) for every field, in table order.
void AppendChannelFields(CHANNEL_PARAM_LIST& list, std::span<const CHANNEL_FIELD_OUT> fields);
// Reads the value text into the field named so, cut to its width; false when no field has the name.
bool StoreChannelField(std::span<const CHANNEL_FIELD_IN> fields, std::string_view name, std::string_view value);

template <class Offsets>
auto OffsetFields(Offsets& offsets)
{
    return std::array{ChannelField("LspOffset", offsets.lspOffset), ChannelField("FspOffset", offsets.fspOffset),
        ChannelField("LwdOffset", offsets.lwdOffset), ChannelField("FwdOffset", offsets.fwdOffset)};
}

inline constexpr std::array<std::string_view, 6> COMPONENT_LEVEL_NAMES{"CrOffset", "YOffset", "CbOffset", "CrGain",
    "YGain", "CbGain"};
inline constexpr std::array<std::string_view, 6> ARGB_LEVEL_NAMES{"ROffset", "GOffset", "BOffset", "RGain", "GGain",
    "BGain"};

// The three offsets, then the three gains, under the names of their input.
template <class Levels>
auto ColorLevelFields(Levels& levels, const std::array<std::string_view, 6>& names)
{
    std::array<decltype(ChannelField(names[0], levels.offset[0])), 6> fields{};
    for (size_t i = 0; i < 3; ++i) {
        fields[i] = ChannelField(names[i], levels.offset[i]);
        fields[i + 3] = ChannelField(names[i + 3], levels.gain[i]);
    }
    return fields;
}
