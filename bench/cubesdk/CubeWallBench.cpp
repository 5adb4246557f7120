// A wall of "QK7140" panels, eight per row, on COM3: a pseudo-terminal whose far end a reader thread drains,
// with the clock's waits skipped. Per cube: a commit of one 16-byte "LoadChannelParam" item per cube, queued
// through the batch, and one window placed over every cube, each with the communication log off and on. No raw
// code does this work: the baseline is the time one frame takes on a 9600-baud 8N1 line (16.7 ms).
#include "bench/support/BenchRow.h"
#include "bench/support/NonSleepingClock.h"
#include "core/options/AppEnvironment.h"
#include "cubedrv/frames/CubeFrame.h"
#include "cubesdk/links/CommRecorder.h"
#include "cubesdk/walls/CubeWall.h"
#include "support/PtySerialPeer.h"
#include "support/TempDir.h"
#include "tests/cubesdk/CubeSdkStart.h"
#include "tests/cubesdk/CubeWallStatuses.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using cube_wall_test::kDone;

constexpr uint8_t COLUMNS = 8;
// The window's source, known to every panel's loop map as an inner key shown on input channel 0.
constexpr int32_t SOURCE = 9;
constexpr uint32_t INNER_KEY = 1;

// The wall "W" of size / 8 rows, built once the pseudo-terminal stands in for COM3.
class BenchWall {
public:
    BenchWall(int64_t size, bool record) : previousWorkPath_(AppEnvironment().workPath)
    {
        StartCubeSdkWithoutWalls();
        if (record) {
            AppEnvironment().workPath = folder_.Folder();
            WriteFileBytes(folder_.File("Config.INI"), "[cfg]\r\nbRecord=1\r\n");
            if (!StartCommRecorder())
                throw std::runtime_error("the communication log did not open");
        }
        const auto rows = static_cast<uint8_t>(size / COLUMNS);
        if (CreateCubeWall("W", rows, COLUMNS, CubeGrid(rows, COLUMNS, "QK7140", cube_wall_test::kCom3), {255, 255})
            != kDone)
            throw std::runtime_error("the wall was not built");
        wall_ = FindCubeWall("W");
        for (CUBE_WALL_DRIVER& entry : wall_->Drivers()) {
            entry.driver->loopMap[SOURCE] = INNER_KEY;
            entry.driver->inputChannelMap[INNER_KEY] = 0;
        }
    }

    ~BenchWall()
    {
        wall_.reset();
        StopCubeSdkWalls();
        ResetCommRecorder();
        AppEnvironment().workPath = previousWorkPath_;
    }

    BenchWall(const BenchWall&) = delete;
    BenchWall& operator=(const BenchWall&) = delete;

    CCubeWall& Wall() { return *wall_; }

private:
    PtySerialPeer peer_{3};
    CNonSleepingClock clock_;
    TempDir folder_;
    std::string previousWorkPath_;
    CUBE_WALL_PTR wall_;
};

void CommitLoads(benchmark::State& state, bool record)
{
    BenchWall bench(state.range(0), record);
    CCubeWall& wall = bench.Wall();
    std::vector<DEVICE_CMD_RESULT> results(wall.Drivers().size());
    std::set<CUBE_POSITION> cubes;
    for (auto _ : state) {
        if (wall.BeginBatch(false) != kDone)
            throw std::runtime_error("no batch");
        for (size_t cube = 0; cube < results.size(); ++cube) {
            CubeBytes frame(CUBE_FRAME_SIZE, static_cast<uint8_t>(cube));
            if (!wall.QueueBatchItem(BATCH_LOAD_CHANNEL_PARAM, wall.Drivers()[cube], std::move(frame), results[cube], -1))
                throw std::runtime_error("the item was not queued");
        }
        if (wall.CommitBatch(false, cubes) != kDone)
            throw std::runtime_error("the commit failed");
    }
    if (results.back().status != cube_wall_test::kSent)
        throw std::runtime_error("the items were not sent");
}

// A window over every cube of the wall.
CUBE_OPEN_WND_PARAM_SDK WholeWallWindow(CCubeWall& wall)
{
    CUBE_OPEN_WND_PARAM host;
    host.handle = 0x5001;
    host.rect = {0, 0, 100, 100};
    host.style = 33;
    for (const CUBE_WALL_DRIVER& entry : wall.Drivers())
        host.pieces[{entry.driver->row, entry.driver->column}] = {SOURCE, 0};
    CUBE_OPEN_WND_PARAM_SDK sdk = BuildOpenWndParamSdk(host);
    for (const auto& [cube, piece] : host.pieces)
        sdk.shownCubes.insert(cube);
    return sdk;
}

void PlaceWindow(benchmark::State& state, bool record)
{
    BenchWall bench(state.range(0), record);
    const CUBE_OPEN_WND_PARAM_SDK window = WholeWallWindow(bench.Wall());
    for (auto _ : state) {
        DEVICE_CMD_RESULT result;
        WND_RECT rect;
        if (bench.Wall().SetWndPosition(result, window, rect) != kDone)
            throw std::runtime_error("the window was not placed");
    }
}

BENCH_ROW WallRow(const std::string& name, void (*operation)(benchmark::State&, bool), bool record)
{
    return {.name = name + (record ? ", log on" : ", log off") + " vs 9600-baud frame",
        .project = [operation, record](benchmark::State& state) { operation(state, record); },
        .baseline = FixedCostPerItem(SERIAL_FRAME_SECONDS_9600), .sizes = {16, 32}, .minRatio = 1, .perItem = "cube",
        .manualBaseline = true};
}

} // namespace

KORVANEL_BENCH_ROWS([] {
    std::vector<BENCH_ROW> rows;
    for (const bool record : {false, true}) {
        rows.push_back(WallRow("cube wall commit LoadChannelParam", CommitLoads, record));
        rows.push_back(WallRow("cube wall SetWndPosition", PlaceWindow, record));
    }
    return rows;
});
