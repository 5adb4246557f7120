#include "platform/Uuid.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>

namespace {

struct UuidState {
    std::mutex mutex;
    uint64_t lastTicks = 0;
    uint64_t node = 0;
    uint16_t sequence = 0;
};

UuidState& State()
{
    static UuidState state;
    static std::once_flag seeded;
    std::call_once(seeded, [] {
        std::random_device device;
        state.node = ((static_cast<uint64_t>(device()) << 32) | device()) & 0xFFFFFFFFFFFFULL;
        state.sequence = static_cast<uint16_t>(device() & 0x3FFF);
    });
    return state;
}

} // namespace

std::string CreateSequentialUuid()
{
    UuidState& state = State();
    uint64_t ticks = 0;
    {
        std::lock_guard lock(state.mutex);
        // 100-ns intervals of the system clock; never repeat or go back within the process.
        ticks = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count()
            / 100);
        if (ticks <= state.lastTicks)
            ticks = state.lastTicks + 1;
        state.lastTicks = ticks;
    }
    // Time high bits first so the text order follows creation order; version nibble 1 as in time-based UUIDs.
    const auto high = static_cast<uint32_t>(ticks >> 28);
    const auto middle = static_cast<uint16_t>((ticks >> 12) & 0xFFFF);
    const auto low = static_cast<uint16_t>(0x1000 | (ticks & 0x0FFF));
    const auto clockSequence = static_cast<uint16_t>(0x8000 | state.sequence);
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", high, middle, low, clockSequence,
        static_cast<unsigned long long>(state.node));
    return text;
}
