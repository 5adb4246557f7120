/*
 * Checks which devices a preview wall counts as taken by its windows' roads, and the wall id its
 * window list reports.
 */
#include "wall/PreviewWall.h"

#include "spath/graph/SignalTypes.h"
#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewWallTest, ADeviceIsFreeUnlessAPreviewWindowEndsOnItOrPassesItOtherThanAsIpVideo)
{
    CPreviewWall preview;
    WINDOW_PTR ending = MakeWindow(1);
    ending->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "KOLM_PREVIEW.p1"));
    WINDOW_PTR passing = MakeWindow(2);
    passing->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s2", "KOLM_PREVIEW.p2", 0, {MakeHop("KOLM_DVS.d1", ST_IPVIDEO)}));
    WINDOW_PTR passingAsVideo = MakeWindow(3);
    passingAsVideo->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s3", "KOLM_PREVIEW.p3", 0, {MakeHop("KOLM_MATRIX.m1", 7)}));
    preview.Windows().AddWindow(std::move(ending));
    preview.Windows().AddWindow(std::move(passing));
    preview.Windows().AddWindow(std::move(passingAsVideo));

    EXPECT_FALSE(preview.IsDeviceFree("KOLM_PREVIEW.p1"));
    // d1 is only passed as ST_IPVIDEO, so it stays free. m1 is passed with another signal type, so
    // it is taken.
    EXPECT_TRUE(preview.IsDeviceFree("KOLM_DVS.d1"));
    EXPECT_FALSE(preview.IsDeviceFree("KOLM_MATRIX.m1"));
    // p9 is on no road, so it is free.
    EXPECT_TRUE(preview.IsDeviceFree("KOLM_PREVIEW.p9"));
    EXPECT_EQ(preview.Windows().GetWallId(), "PREVIEW_ID");
}

} // namespace
