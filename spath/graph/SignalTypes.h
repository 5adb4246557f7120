#pragma once

#include <set>

// Signal type codes that the finder treats apart.
enum SPathSignalType : int {
    ST_IPVIDEO = 3,
    ST_VLINK = 0x11,
    ST_APP = 0x12,
    ST_AUDIO = 0x13,
    ST_LOOP = 0x14,
    ST_EP = 0x15,
};

inline bool Carries(const std::set<int>& support, int signalType)
{
    return support.count(signalType) > 0;
}
