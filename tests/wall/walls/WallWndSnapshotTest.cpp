/*
 * Checks that a window snapshot reports its wall id and the list's windows in order, holds the
 * list's lock shared while it lives, and releases it when destroyed.
 */
#include "wall/walls/WallWndSnapshot.h"

#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WallWndSnapshotTest, TheListStaysLockedSharedWhileTheSnapshotLives)
{
    CWallWndMgr list;
    list.AddWindow(MakeWindow(1));
    list.Windows().back()->WallDesktopmode = 1;
    list.AddWindow(MakeWindow(2));

    auto snapshot = std::make_unique<CWallWndSnapshot>("KOLM_VWALL.w1", list);
    EXPECT_EQ(snapshot->WallId(), "KOLM_VWALL.w1");
    EXPECT_EQ(IdsOf(snapshot->Windows()), "1,2");
    // A writer is shut out while another reader still gets in.
    EXPECT_FALSE(list.Lock().try_lock());
    ASSERT_TRUE(list.Lock().try_lock_shared());
    list.Lock().unlock_shared();

    snapshot.reset();
    ASSERT_TRUE(list.Lock().try_lock());
    list.Lock().unlock();
}

} // namespace
