/*
 * Checks that CopyDeviceCmdResult copies every field and the nested subroutine tree, replacing the
 * target's earlier subroutines rather than adding to them.
 */
#include "model/records/DeviceCmdResult.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceCmdResultTest, ACopyTakesEveryFieldAndItemAndDropsWhatTheTargetHeld)
{
    DEVICE_CMD_RESULT source;
    source.action = "SetWndPosition";
    source.note = "target";
    source.status = RESULT_STATUS(MODULE_CUBESDK, 0x1009);
    source.oid = "03-07";
    source.type = 0x1007;
    DEVICE_CMD_RESULT item;
    item.action = "Synchronize";
    // The item carries its own nested subroutine, so the copy must reach two levels deep.
    item.subroutine.emplace_back().action = "nested";
    source.subroutine.push_back(item);

    DEVICE_CMD_RESULT target;
    // The target already holds one subroutine, so a size of one afterwards shows that the old
    // entry was dropped.
    target.subroutine.emplace_back().action = "earlier";
    CopyDeviceCmdResult(source, target);
    EXPECT_EQ(target.action, "SetWndPosition");
    EXPECT_EQ(target.note, "target");
    EXPECT_EQ(target.status, source.status);
    EXPECT_EQ(target.oid, "03-07");
    EXPECT_EQ(target.type, 0x1007);
    ASSERT_EQ(target.subroutine.size(), 1u);
    EXPECT_EQ(target.subroutine.front().action, "Synchronize");
    ASSERT_EQ(target.subroutine.front().subroutine.size(), 1u);
    EXPECT_EQ(target.subroutine.front().subroutine.front().action, "nested");
    EXPECT_EQ(DEVICE_CMD_RESULT().type, 0) << "a new result's target type is unset";
}

} // namespace
