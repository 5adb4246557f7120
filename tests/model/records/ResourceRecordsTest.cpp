/*
 * Checks the plain data records that describe resources. It covers their constructor defaults and
 * shows that a full record held through a ZOLT_RESOURCE pointer is destroyed with all its nested
 * contents. It checks that dynamic_pointer_cast from that root pointer reaches the expected
 * intermediate classes and that copies own their containers. IntToWString is checked on zero, a
 * negative value and INT_MIN.
 */
#include "model/helpers/IntToWString.h"
#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/records/PlanRecords.h"
#include "model/records/ProcessorRecords.h"
#include "model/records/ResourceRecords.h"
#include "model/records/SceneRecords.h"
#include "model/records/UserRecords.h"
#include "model/records/WallRecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

TEST(ResourceRecords, ConstructorsSetTheDocumentedDefaults)
{
    const BASE_SIGNAL_RESOURCE signal;
    EXPECT_EQ(signal.soundchannels, 1);
    EXPECT_FALSE(signal.attachaudio);
    EXPECT_EQ(signal.output, 0);
    EXPECT_EQ(signal.type, 0) << "the producer sets the type code";

    const WALL_RESOURCE wall;
    // The sync start index defaults to 255 in both coordinates, unlike the cube's index below,
    // which is -1 in both.
    EXPECT_EQ(wall.syncStartIndex, (GRID_INDEX{255, 255}));
    EXPECT_TRUE(wall.lsp.empty());
    EXPECT_TRUE(wall.pro.empty());

    const CUBE_RESOURCE cube;
    EXPECT_EQ(cube.index, (GRID_INDEX{-1, -1}));
    // A zero sum is taken to mean all four counts are zero, in one assertion.
    EXPECT_EQ(cube.row + cube.column + cube.unitwidth + cube.unitheight, 0);
    EXPECT_TRUE(cube.engine.empty() && cube.mcu.empty() && cube.fpga.empty() && cube.flash.empty());
    EXPECT_TRUE(cube.extra.empty());
    EXPECT_TRUE(cube.inport.empty() && cube.signalchannel.empty() && cube.outport.empty() && cube.wndchannel.empty());

    // The constructor's argument becomes the handle, while priority starts at -1 rather than 0.
    const INNER_ONLINE_USER_RESOURCE online(42);
    EXPECT_EQ(online.priority, -1);
    EXPECT_EQ(online.handle, 42);
    EXPECT_EQ(online.type, 0);
    EXPECT_TRUE(online.oid.empty() && online.name.empty() && online.user.empty() && online.logintime.empty()
        && online.address.empty());

    // The three-argument constructor stores oid, type and name in that order.
    const ZOLT_RESOURCE base("KOLM_GROUP.ROOT.ID", 1, "root");
    EXPECT_EQ(base.oid, "KOLM_GROUP.ROOT.ID");
    EXPECT_EQ(base.type, 1);
    EXPECT_EQ(base.name, "root");

    const MODE_RESOURCE scene;
    EXPECT_FALSE(scene.desktopmode);
    EXPECT_EQ(scene.closeDesktopType, 0u);
    EXPECT_TRUE(scene.window.empty() && scene.slave_mode.empty() && scene.extra.empty());
}

TEST(ResourceRecords, FullRecordsDestroyThroughTheRootPointerWithAllTheirContents)
{
    // The sanitizer run reports any part that the root pointer's destruction leaves behind.
    auto decoder = std::make_shared<NDECOLLATOR_RESOURCE>();
    decoder->type = 0x1004;
    decoder->extra["HostIp"] = "10.0.0.1";
    decoder->inport.resize(3);
    decoder->inport[0].headwater.push_back({"KOLM_SIGNAL.1", 3, 2});
    decoder->outport.resize(2);
    decoder->decollator.push_back({2, 2, 1, {{1, {0, 0, 960, 540}}}});
    // The upcast pointer becomes the last owner once the derived pointer is reset, so the final
    // reset destroys the object through the root. make_shared keeps the deleter of the created
    // type, so the full record's destructor runs.
    std::shared_ptr<ZOLT_RESOURCE> held = decoder;
    decoder.reset();
    held.reset();

    std::shared_ptr<ZOLT_RESOURCE> scene = std::make_shared<MODE_RESOURCE>();
    // Each emplace_back returns a reference to the new element, so one chain builds a road inside
    // a window inside a slave mode.
    static_cast<MODE_RESOURCE&>(*scene).slave_mode.emplace_back().window.emplace_back().spathroad.emplace_back();
    // operator[] creates both map levels on first use.
    static_cast<MODE_RESOURCE&>(*scene).extra["group"]["key"] = "value";
    scene.reset();
}

TEST(ResourceRecords, EachFullClassIsFoundFromTheRootByADowncast)
{
    std::shared_ptr<ZOLT_RESOURCE> matrix = std::make_shared<MATRIX_RESOURCE>();
    // A matrix counts as both a ZOLT_DEVICE_RESOURCE and an MDEVICE_RESOURCE but not as a decoder
    // record, and a null result from dynamic_pointer_cast marks the unrelated class.
    EXPECT_NE(std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(matrix), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MDEVICE_RESOURCE>(matrix), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<NDECOLLATOR_RESOURCE>(matrix), nullptr);

    std::shared_ptr<ZOLT_RESOURCE> box = std::make_shared<MARK_BOX_RESOURCE>();
    EXPECT_NE(std::dynamic_pointer_cast<MATRIX_RESOURCE>(box), nullptr);

    std::shared_ptr<ZOLT_RESOURCE> processor = std::make_shared<PROCESSOR_RESOURCE>();
    // A processor derives from BASE_DEVICE_RESOURCE but not from ZOLT_DEVICE_RESOURCE, so the two
    // device branches stay apart.
    EXPECT_NE(std::dynamic_pointer_cast<BASE_DEVICE_RESOURCE>(processor), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(processor), nullptr);
}

TEST(ResourceRecords, CopiesAreDeep)
{
    PLAN_RESOURCE plan;
    plan.week = {0, 6};
    plan.sequence.push_back({PLAN_ACTION_DELAY, 500, ""});
    // The copy is taken before the source changes, so any shared storage would show up as the copy
    // seeing 1 or an empty week.
    PLAN_RESOURCE copy = plan;
    plan.sequence.front().milliseconds = 1;
    plan.week.clear();
    EXPECT_EQ(copy.sequence.front().milliseconds, 500);
    EXPECT_EQ(copy.week, (std::set<int>{0, 6}));
}

TEST(IntToWString, WritesPlainDecimal)
{
    EXPECT_EQ(IntToWString(0), "0");
    EXPECT_EQ(IntToWString(-17), "-17");
    // INT_MIN is the one int whose negation overflows, so a conversion that negated first would go
    // wrong here.
    EXPECT_EQ(IntToWString(INT_MIN), "-2147483648");
}
