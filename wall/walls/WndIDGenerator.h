#pragma once

#include "platform/Singleton.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <set>

// One counter of ids. Its own lock lets the ranges be asked at once without waiting on each other.
struct WND_ID_RANGE {
    std::mutex lock;
    // The last id handed out from the counter.
    uint32_t current = 0;
    // The first value never handed out.
    uint32_t limit = 0xFFFFFFFF;
    uint32_t wrapStart = 0;
    // Handed out again, smallest first, before the counter moves.
    std::set<uint32_t> freed;

    WND_ID_RANGE() = default;
    WND_ID_RANGE(uint32_t limit, uint32_t start) : current(start), limit(limit), wrapStart(start) {}
};

// The three ranges: window ids on every wall, device window handles on cube and processor walls, and device
// window handles on the matrix-device and preview walls. The two handle ranges never share a value.
enum WND_ID_RANGE_INDEX : int {
    WND_ID_RANGE_WINDOW = 0,
    WND_ID_RANGE_WALL_HANDLE = 1,
    WND_ID_RANGE_SPECIAL_HANDLE = 2,
};

class CWndIDGenerator : public CSingleton<CWndIDGenerator> {
public:
    uint32_t NextId(WND_ID_RANGE_INDEX range);
    // For callers that take ids with the same steps under the range's own lock.
    WND_ID_RANGE& Range(WND_ID_RANGE_INDEX range) { return ranges_[range]; }

private:
    std::array<WND_ID_RANGE, 3> ranges_{{{}, {0x1FFFFF, 9999}, {0xEFFFFF, 0xE00000}}};
};
