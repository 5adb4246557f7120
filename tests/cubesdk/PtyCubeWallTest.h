#pragma once

#include "CubeWallStatuses.h"
#include "walls/CubeWallTest.h"

#include "support/FakeClock.h"
#include "support/PtySerialPeer.h"

#include <vector>

// Walls "W" of real drivers on COM3, a pseudo-terminal; the clock does not sleep.
class PtyCubeWallTest : public CubeWallTest {
protected:
    using Frames = std::vector<std::vector<uint8_t>>;

    // Every cube of the grid, of the model.
    CUBE_WALL_PTR GridWall(uint8_t rows, uint8_t columns, const std::string& model)
    {
        EXPECT_EQ(CreateCubeWall("W", rows, columns, Grid(rows, columns, model, cube_wall_test::kCom3), {255, 255}),
            cube_wall_test::kDone);
        return FindCubeWall("W");
    }

    // The frames the walls wrote before the call, once the peer has taken them in: a silence would prove
    // nothing on a loaded machine, where the first byte may come after any fixed wait.
    Frames LineFrames() const
    {
        peer_.ReceivedUpToNow();
        return peer_.Frames();
    }

    PtySerialPeer peer_{3};
    FakeClock clock_;
};
