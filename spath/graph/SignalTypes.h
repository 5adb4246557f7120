#pragma once

#include <set>

// Signal type codes that the finder treats apart.
inline constexpr int ST_IPVIDEO = 3;
inline constexpr int ST_VLINK = 0x11;
inline constexpr int ST_APP = 0x12;
inline constexpr int ST_AUDIO = 0x13;
inline constexpr int ST_LOOP = 0x14;
inline constexpr int ST_EP = 0x15;

inline bool Carries(const std::set<int>& support, int signalType)
{
    return support.count(signalType) > 0;
}
