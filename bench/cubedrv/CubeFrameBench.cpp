// Building cube frames and reading their answers, per frame, beside the time the same frame takes on a serial
// line at 9600 baud (8N1, 160 bits, 16.7 ms): that wire time is the baseline, as no raw code does the work.
#include "bench/support/BenchRow.h"
#include "cubedrv/frames/CubeFrame.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

void BuildFrames(benchmark::State& state)
{
    CubeFrameParams params{};
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) {
            params[0] = static_cast<uint8_t>(i);
            const CubeFrame frame = BuildCubeFrame(0x08, static_cast<uint8_t>(i >> 8), 0x45, params);
            benchmark::DoNotOptimize(frame);
        }
    }
}

// An answer of the class with result 0 and data bytes 1, 2, 3, ...
CubeBytes Answer(const CUBE_FRAME_CLASS& frameClass)
{
    CubeBytes answer{0x55, 0x88, frameClass.classByte, 0x21, 0x00, 0x00};
    for (uint8_t data = 1; answer.size() < CUBE_FRAME_SIZE + 2; ++data)
        answer.push_back(data);
    return answer;
}

// Reads every answer of the run with the reader for an array of N bytes (ReadReplyByte for 1).
template <size_t N>
void ReadAnswers(benchmark::State& state)
{
    const CubeBytes answer = Answer(LCD_FRAME_CLASS);
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) {
            std::array<uint8_t, N> data{};
            RESULT_STATUS status;
            if constexpr (N == 1)
                status = ReadReplyByte(LCD_FRAME_CLASS, answer, data[0]);
            else if constexpr (N == 2)
                status = ReadReplyBytes2(LCD_FRAME_CLASS, answer, data);
            else if constexpr (N == 3)
                status = ReadReplyBytes3(LCD_FRAME_CLASS, answer, data);
            else if constexpr (N == 7)
                status = ReadReplyBytes7(LCD_FRAME_CLASS, answer, data);
            else if constexpr (N == 9)
                status = ReadReplyBytes9(LCD_FRAME_CLASS, answer, data);
            else
                status = ReadReplyBytes12(LCD_FRAME_CLASS, answer, data);
            if (status != RESULT_STATUS(LCD_FRAME_CLASS.AnswerModule(), 0))
                throw std::runtime_error("the answer was not read");
            benchmark::DoNotOptimize(data);
        }
    }
}

BENCH_ROW WireRow(const std::string& name, BENCH_FUNCTION project)
{
    return {.name = name + " vs 9600-baud frame", .project = project,
        .baseline = FixedCostPerItem(SERIAL_FRAME_SECONDS_9600), .minRatio = 1, .perItem = "frame",
        .manualBaseline = true};
}

} // namespace

KORVANEL_BENCH_ROWS([] {
    return std::vector<BENCH_ROW>{
        WireRow("cube frame build", BuildFrames),
        WireRow("cube answer ReadReplyByte", ReadAnswers<1>),
        WireRow("cube answer ReadReplyBytes2", ReadAnswers<2>),
        WireRow("cube answer ReadReplyBytes3", ReadAnswers<3>),
        WireRow("cube answer ReadReplyBytes7", ReadAnswers<7>),
        WireRow("cube answer ReadReplyBytes9", ReadAnswers<9>),
        WireRow("cube answer ReadReplyBytes12", ReadAnswers<12>),
    };
});
