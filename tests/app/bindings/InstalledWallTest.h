#pragma once

#include "spath/InstalledFinder.h"
#include "support/FakeClock.h"
#include "wall/support/FakeWallNeighbours.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The wall "KOLM_VWALL.1" of a stored installation, started as the program starts it, over the real finder; the
// other neighbours are the wall tests' fakes unless the test binds its own, and the clock does not sleep.
// Resource records reach the wall through the in-memory resource fake, copied from the started manager.
class InstalledWallTest : public InstalledFinderTest {
protected:
    using RECORD_KEYS = std::vector<std::pair<int, std::string>>;

    // Stores the hall camera and the installation, starts them and sets the wall up over the records named.
    void StartWall(const std::string& installationSql, const RECORD_KEYS& records,
                   const std::function<void(WALL_NEIGHBOURS&)>& bindMore = {});
    void TearDown() override;

    FakeClock clock_;
    FakeWallNeighbours fakes_;
    std::unique_ptr<CMultiWall> multiWall_;
    std::unique_ptr<CWall> wall_;
};
