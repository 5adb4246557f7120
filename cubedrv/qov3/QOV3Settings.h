#pragma once

#include "cubedrv/qov3/QOV3Item.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The cube operations that set a value on a newer engine: operation code, item, wait parameter and how a
// value text becomes the payload.
struct QOV3_SETTING {
    uint32_t operation;
    uint16_t itemCode;
    uint32_t waitMs;
    // The status code (tag 0x30001) of a refused value text; 0 when a refusal is not reported.
    uint32_t refusal;
    // The payload of a value text; none when the text is refused.
    std::optional<QOV3_ITEM_VALUE> (*encode)(std::string_view value, int32_t customLightLevel);
};

// None for an operation that sets nothing.
const QOV3_SETTING* FindQOV3Setting(uint32_t operation);

// The position of a name in a list, compared exactly.
std::optional<uint32_t> FindQOV3Name(std::span<const std::string_view> names, std::string_view name);
