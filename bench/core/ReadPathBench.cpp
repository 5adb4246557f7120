// A request frame that arrives in reads of one TCP segment each (1448 bytes) through the read path of a request
// connection, in process and without a socket: each read's bytes are put into the connection's buffer as the
// socket would, then handed on as a read completion does. The baseline is one copy of the whole frame.
#include "bench/support/BenchRow.h"
#include "core/io/SocketOps.h"
#include "core/server/NetClients.h"
#include "core/server/RemoteClient.h"
#include "core/server/RequestCodes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr size_t kSegmentBytes = 1448;

// A frame of size bytes: a header whose word 1 is a request code and word 7 the body's length, then the body.
std::vector<uint8_t> RequestFrame(size_t size)
{
    std::vector<uint8_t> frame(size, 'x');
    const auto word = [&](size_t index, uint32_t value) {
        for (size_t byte = 0; byte < 4; ++byte)
            frame[index * 4 + byte] = static_cast<uint8_t>(value >> (8 * byte));
    };
    std::fill_n(frame.begin(), 32, 0);
    word(1, COMMAND_GET_ZOLT_VERSION);
    word(7, static_cast<uint32_t>(size - 32));
    return frame;
}

void ReadPath(benchmark::State& state)
{
    const std::vector<uint8_t> frame = RequestFrame(static_cast<size_t>(state.range(0)));
    const auto client = CRefPtr<CRemoteClient>::Adopt(
        new CRemoteClient("127.0.0.1:1", std::make_shared<CNetClients>(), {}, nullptr));
    for (auto _ : state) {
        auto buffer = CRefPtr<CIOBuffer>::Adopt(new CIOBuffer);
        for (size_t offset = 0; offset < frame.size(); offset += kSegmentBytes) {
            const size_t bytes = std::min(kSegmentBytes, frame.size() - offset);
            std::memcpy(buffer->FreeSpace(), frame.data() + offset, bytes);
            TakeReadBytes(*client, *buffer, bytes);
        }
        if (buffer->Size() != 0)
            state.SkipWithError("the frame was not consumed");
    }
}

void OneCopy(benchmark::State& state)
{
    const std::vector<uint8_t> frame = RequestFrame(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> copy(frame.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.data(), frame.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

KORVANEL_BENCH_ROW({.name = "request frame in 1448-byte reads",
    .project = ReadPath,
    .baseline = OneCopy,
    .sizes = {int64_t{1} << 20, int64_t{4} << 20},
    .minRatio = 0.3,
    .maxGrowth = 5});
