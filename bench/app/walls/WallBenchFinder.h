#pragma once

#include "bench/support/BenchResourceDb.h"
#include "spath/graph/SPathManagerStore.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "support/CurrentDirectory.h"

#include <memory>
#include <string>
#include <vector>

// The process's signal-path finder started as the server starts it, over a Resource.db in a temporary folder that
// holds the bench's signals on the inputs of one matrix and its walls' cubes, each cube fed by its own four
// matrix outputs into four window channels. Taken down again when this goes.
class CWallBenchFinder {
public:
    // The cubes of each wall, in the wall's cell order (row by row).
    CWallBenchFinder(const std::vector<std::string>& signals, const std::vector<std::vector<std::string>>& cubes,
                     int columns);
    ~CWallBenchFinder();
    CWallBenchFinder(const CWallBenchFinder&) = delete;
    CWallBenchFinder& operator=(const CWallBenchFinder&) = delete;

private:
    CBenchResourceDb database_;
    CurrentDirectory current_{database_.Folder()};
    CZOLTResourceMgr manager_;
    CSPathManagerStore store_{manager_};
};
