#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/WallOpen.h"
#include "wall/support/OpenWallBed.h"
#include "wall/support/WallResources.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using B = COpenWallBed;

// A move holds the window list and the finder while its device passes ask the wall map for processors; a wall
// being added holds the map while its set-up goes through the finder. Neither waits for the other, every move
// lands and the window ends where the last move put it, holding one route.
TEST(MoveWallWindowsThreadTest, MovingWhileAWallIsAddedKeepsOneLockOrder)
{
    B bed;
    bed.bed.Put(MakeSignal("KOLM_SIGNAL.a"));
    bed.PutOnWall(1, WT_DSP, {0, 100, 100, 100}, {B::RoadOf("KOLM_SIGNAL.a", B::kP1, 1, 1)}, "KOLM_CLIENT.other");
    bed.Route("KOLM_SIGNAL.a", B::kP1, 1, 1);
    bed.Route("KOLM_SIGNAL.a", B::kP2, 2, 2);
    std::thread moving([&bed] {
        for (int round = 0; round < 20; ++round)
            EXPECT_EQ(bed.Move({{1, {round % 2 == 0 ? 100 : 0, 100, 100, 100}}}), RESULT_STATUS(MODULE_SERVER, 0));
    });
    std::thread adding([&bed] {
        for (int round = 0; round < 20; ++round)
            bed.bed.multiWall.OnWallsAdded({MakeWallResource("KOLM_VWALL.w2", 1, 1 + round % 2)});
    });
    moving.join();
    adding.join();
    EXPECT_EQ(bed.WallPlaces(), "1@0,100,100,100");
    EXPECT_EQ(bed.Ledger(), "1:1");
}

} // namespace
