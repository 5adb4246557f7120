#pragma once

#include "CubeWallStatuses.h"
#include "walls/CubeWallTest.h"

#include "support/FakeClock.h"
#include "support/PtySerialPeer.h"

#include <chrono>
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

    // The frames on the line once it fell silent for 100 ms (bytes may arrive in pieces).
    Frames LineFrames() const
    {
        for (int wait = 0; wait < 50 && !peer_.StaysSilent(std::chrono::milliseconds(100)); ++wait) {
        }
        return peer_.Frames();
    }

    PtySerialPeer peer_{3};
    FakeClock clock_;
};
