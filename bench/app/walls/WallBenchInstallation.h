#pragma once

#include "bench/app/walls/WallBenchFinder.h"
#include "model/records/CreateWndParam.h"
#include "support/FakeClock.h"
#include "wall/support/FakeWallNeighbours.h"
#include "wall/walls/Wall.h"

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Four walls of 4 x 8 cubes (1920 x 1080 each) and 500 signals over the wall tests' in-memory neighbours. The
// finder leads a signal to every cube a window covers, the devices answer success, the broadcaster deletes what
// it gets and the clock records its sleeps. With the real finder, the signals and cubes stand in a Resource.db as
// well and the process's finder searches and occupies their roads.
class CWallBenchInstallation {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 8;
    static constexpr int kUnitWidth = 1920;
    static constexpr int kUnitHeight = 1080;
    static constexpr int kSignals = 500;

    explicit CWallBenchInstallation(bool realFinder = false);
    ~CWallBenchInstallation();
    CWallBenchInstallation(const CWallBenchInstallation&) = delete;
    CWallBenchInstallation& operator=(const CWallBenchInstallation&) = delete;

    // A window of one cube or of 2 x 2 cubes at a place and with a signal the generator picks.
    INNER_CREATE_WND_PARAM RandomWindow(std::mt19937& random) const;
    std::vector<std::unique_ptr<CWall>>& Walls() { return walls_; }
    // Forgets the journal the device fakes keep.
    void ForgetCalls() { fakes_.journal.clear(); }
    std::chrono::milliseconds SleptFor() const;

private:
    FakeClock clock_;
    FakeWallNeighbours fakes_;
    std::unique_ptr<CWallBenchFinder> realFinder_;
    std::unique_ptr<CMultiWall> multiWall_;
    std::vector<std::unique_ptr<CWall>> walls_;
};
