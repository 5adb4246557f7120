#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/OpenWallBed.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/SourcePoint.h"

#include <gtest/gtest.h>

#include <shared_mutex>
#include <thread>

namespace {

using B = COpenWallBed;

const std::string kSecondWall = "KOLM_VWALL.w2";

// The bed's wall and a second wall of one cell on P2, both in the manager's map; signal a reaches P1, b reaches P2.
struct SceneWallsBed : B {
    SceneWallsBed()
    {
        Route("KOLM_SIGNAL.a", kP1, 1, 1);
        Route("KOLM_SIGNAL.b", kP2, 2, 2);
        secondWall = MakeWallResource(kSecondWall, 1, 1);
        secondWall->pro = {{kP2, {0, 0}, {0, 0}, {}}};
        bed.multiWall.OnWallsAdded({wall->GetWallResource(), secondWall});
    }

    // Each window set replaces its wall's DSP windows with one window of the signal.
    static void AddWindow(MODE_WINDOW_SET& set, WND_RECT rect, const std::string& signal)
    {
        set.closedwndtype = {WT_DSP};
        MODE_WINDOW& window = set.window.emplace_back();
        window.type = WT_DSP;
        window.wndrect = rect;
        window.spathroad.push_back(MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, 0), SPATH_ENDPOINT{}));
    }

    MODE_RESOURCE Scene() const
    {
        MODE_RESOURCE mode;
        mode.oid = "KOLM_MODE.m1";
        mode.wallid = kWall;
        AddWindow(mode, {0, 100, 100, 100}, "KOLM_SIGNAL.a");
        MODE_SUBWALL& further = mode.slave_mode.emplace_back();
        further.wallid = kSecondWall;
        AddWindow(further, {0, 0, 100, 100}, "KOLM_SIGNAL.b");
        return mode;
    }

    std::string ManagedWallIds(const std::string& wallId)
    {
        const std::shared_ptr<CWall> managed = bed.multiWall.GetWall(wallId);
        std::shared_lock guard(managed->Windows().Lock());
        return IdsOf(managed->Windows().Windows());
    }

    std::shared_ptr<WALL_RESOURCE> secondWall;
};

TEST(SceneWallsThreadTest, ASceneSpanningTwoWallsOpensEachSetOnItsWall)
{
    SceneWallsBed bed;
    bed.bed.multiWall.ApplyMode(bed.Scene());
    EXPECT_EQ(bed.ManagedWallIds(B::kWall), "1");
    EXPECT_EQ(bed.ManagedWallIds(kSecondWall), "2");
    EXPECT_EQ(bed.Ledger(), "1:1,2:1");
}

// A scene spanning two walls locks both before it opens anything, while the walls are changed and cleared on
// another thread, which holds the map while it takes a wall's lock. Neither waits for the other, and a scene
// applied after both are done holds one window on each wall.
TEST(SceneWallsThreadTest, ApplyingASceneWhileItsWallsChangeKeepsOneLockOrder)
{
    SceneWallsBed bed;
    const MODE_RESOURCE scene = bed.Scene();
    std::thread applying([&bed, &scene] {
        for (int round = 0; round < 20; ++round)
            bed.bed.multiWall.ApplyMode(scene);
    });
    std::thread changing([&bed] {
        for (int round = 0; round < 20; ++round)
            bed.bed.multiWall.OnWallsModified({bed.wall->GetWallResource(), bed.secondWall});
    });
    applying.join();
    changing.join();
    bed.bed.multiWall.ApplyMode(scene);
    EXPECT_EQ(bed.ManagedWallIds(B::kWall).find(','), std::string::npos);
    EXPECT_EQ(bed.ManagedWallIds(kSecondWall).find(','), std::string::npos);
    EXPECT_FALSE(bed.ManagedWallIds(B::kWall).empty());
    EXPECT_FALSE(bed.ManagedWallIds(kSecondWall).empty());
    EXPECT_EQ(bed.Ledger(), "1:1,2:1");
}

} // namespace
