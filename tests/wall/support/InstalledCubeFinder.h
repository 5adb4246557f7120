#pragma once

#include "spath/graph/SPathManagerStore.h"
#include "store/ZOLTResourceMgr.h"
#include "support/CurrentDirectory.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

// The process's signal-path finder started as the server starts it, over a Resource.db in a temporary folder that
// holds the signals on the inputs of one matrix and the walls' cubes, each cube fed by its own four matrix outputs
// into four window channels. Taken down again when this goes. The walls are "KOLM_VWALL.w0", "KOLM_VWALL.w1"...
class CInstalledCubeFinder {
public:
    // The cubes of each wall, in the wall's cell order (row by row).
    CInstalledCubeFinder(const std::vector<std::string>& signals, const std::vector<std::vector<std::string>>& cubes,
                         int columns);
    ~CInstalledCubeFinder();
    CInstalledCubeFinder(const CInstalledCubeFinder&) = delete;
    CInstalledCubeFinder& operator=(const CInstalledCubeFinder&) = delete;

private:
    TempDir folder_;
    CurrentDirectory current_{folder_.Path()};
    CZOLTResourceMgr manager_;
    CSPathManagerStore store_{manager_};
};
