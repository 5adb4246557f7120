#pragma once

#include <cstdint>

// Outports of a processor from here up name no processor output but one of its display areas.
inline constexpr uint32_t FIRST_PSEUDO_OUTPORT = 0xF0000000u;
