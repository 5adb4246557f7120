#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Fixed-width fields in either byte order. The requests of the newer engines mix both in one message.

inline void AppendBigEndian(CubeBytes& bytes, uint64_t value, size_t width)
{
    for (size_t i = width; i > 0; --i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * (i - 1))));
}

inline void AppendLittleEndian(CubeBytes& bytes, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The caller has checked that the field lies within the bytes.
inline uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t offset, size_t width)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

inline uint32_t ReadLittleEndian(std::span<const uint8_t> bytes, size_t offset, size_t width)
{
    uint32_t value = 0;
    for (size_t i = width; i > 0; --i)
        value = (value << 8) | bytes[offset + i - 1];
    return value;
}
