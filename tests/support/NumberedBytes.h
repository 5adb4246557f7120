#pragma once

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

// Bytes that count up from the first and wrap, so that where a run was cut shows in what a peer got.
inline std::vector<uint8_t> NumberedBytes(size_t size, uint8_t first)
{
    std::vector<uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}
