#pragma once

#include <set>

// Signal type codes that the finder treats apart.
enum SPathSignalType : int {
    ST_VIDEO = 1,
    ST_IPVIDEO = 3,
    ST_DRGB = 6,
    ST_DP = 8,
    ST_DUAL_LINK = 9,
    ST_VLINK = 0x11,
    ST_APP = 0x12,
    ST_AUDIO = 0x13,
    ST_LOOP = 0x14,
    ST_EP = 0x15,
    ST_QUARTER_PIC = 0x16,
    ST_IPVIDEO_4K = 0x81,
};

inline bool Carries(const std::set<int>& support, int signalType)
{
    return support.count(signalType) > 0;
}
