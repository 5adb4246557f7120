#pragma once

#include <cstdint>

// A processor display area numbers its outputs upward from here, one per window; managed and preview devices
// that show a processor output link to them.
inline constexpr uint32_t kFirstDisplayAreaOutput = 0xF0EE00F1;
