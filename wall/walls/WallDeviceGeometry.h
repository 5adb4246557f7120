#pragma once

#include <cstdint>

// The cell arrays of a wall as bits, one per window type.
constexpr unsigned CellsOfType(int windowType)
{
    return 1u << windowType;
}

// Pixels are 32-bit values; a product out of their range wraps as it did in 32 bits.
inline int Pixels(int64_t cells, int64_t unit)
{
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(cells) * static_cast<uint64_t>(unit)));
}

