/*
 * Tests how a window rectangle is cut among distributor channels and how a window's roads are
 * shared out over a wall's displays. SplitRectByChannels gives halves for two channels and
 * quarters for four, in ascending channel order and nothing otherwise; SplitWindowOverDistributor
 * gives each display the road on the channel whose piece lies over its cell, and GetDeviceCellRect
 * finds a display's cell.
 */
#include "wall/windows/DistributorSplit.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/Wall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Renders pieces as space-separated channel:(left,top,width,height) so a whole split compares as
// one string.
std::string PiecesText(const DISTRIBUTOR_PIECE_LIST& pieces)
{
    std::string text;
    for (const DISTRIBUTOR_PIECE& piece : pieces) {
        text += (text.empty() ? "" : " ") + std::to_string(piece.channel) + ":(" + std::to_string(piece.rect.left) +
                "," + std::to_string(piece.rect.top) + "," + std::to_string(piece.rect.width) + "," +
                std::to_string(piece.rect.height) + ")";
    }
    return text;
}

TEST(DistributorSplitTest, PiecesAreHalvesOrQuartersInChannelOrder)
{
    const struct {
        std::set<int> channels;
        WND_RECT rect;
        std::string pieces;
    } cases[] = {
        {{1, 2}, {0, 0, 1920, 1080}, "1:(0,0,960,1080) 2:(960,0,960,1080)"},
        {{7, 3, 9, 5}, {100, 50, 1920, 1080}, "3:(100,50,960,540) 5:(1060,50,960,540) 7:(100,590,960,540) "
                                              "9:(1060,590,960,540)"},
        {{1, 2}, {0, 0, 1921, 1081}, "1:(0,0,960,1081) 2:(960,0,960,1081)"},
        {{1, 2, 3}, {0, 0, 1920, 1080}, ""},
        {{1}, {0, 0, 1920, 1080}, ""},
    };
    // Two channels split the width left to right; four channels, given as 7, 3, 9, 5, fill
    // top-left, top-right, bottom-left and bottom-right in the order 3, 5, 7, 9, each offset by
    // the rect's 100, 50. An odd width of 1921 gives two 960-wide halves, the second at 960, while
    // the unsplit height keeps 1081. Three channels or one give no pieces.
    for (const auto& splitCase : cases) {
        DISTRIBUTOR_PIECE_LIST pieces;
        SplitRectByChannels(splitCase.channels, splitCase.rect, pieces);
        EXPECT_EQ(PiecesText(pieces), splitCase.pieces) << splitCase.pieces;
    }
}

// A wall of two 960 x 1080 cells, each shown by one output of a processor built per output.
class DistributorWallTest : public ::testing::Test {
protected:
    DistributorWallTest()
    {
        auto resource = MakeWallResource("KOLM_VWALL.w1", 1, 2, 960, 1080);
        const std::list<SIGNAL_BOARD> outputs{MakeOutput("OUTX", {0, 0}, 0, 0), MakeOutput("OUTX", {1, 0}, 0, 1)};
        auto processor = MakeProcessor("KOLM_PROCESSOR.X", "Velmora Bex5000", 1, 2);
        processor->display = outputs;
        bed_.Put(processor);
        resource->pro.push_back({processor->oid, {0, 0}, {1, 0}, outputs});
        wall_ = bed_.SetUpWall(resource);
        // The last display id is the right cell at 960, 0, as checked below.
        left_ = wall_->GetDisplayIds().front();
        right_ = wall_->GetDisplayIds().back();
    }

    // A road to the display device through a distributor channel, a processor and the processor's display.
    static SPATH_ROAD Fed(const std::string& display, int channel, const std::string& processor = "P")
    {
        return MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint(display, RT_BHPROCDISPLAY, 0),
                             {MakeTypedHop("D", RT_BHPROCDISTRIBUTOR, 0, channel),
                              MakeTypedHop(processor, RT_PROCESSOR, 1, 2), MakeTypedHop("Y", RT_BHPROCDISPLAY, 3, 4)});
    }

    // Each part as "<destination> <hops, last first>".
    std::vector<std::string> Split(const std::list<SPATH_ROAD>& roads)
    {
        SPATH_ROAD_VIEW_LIST parts;
        SplitWindowOverDistributor(roads, *wall_, {0, 0, 1920, 1080}, parts);
        std::vector<std::string> texts;
        for (const SPATH_ROAD_VIEW& part : parts) {
            std::string text = part.dest->oid == left_ ? "left" : part.dest->oid == right_ ? "right" : part.dest->oid;
            for (const SPATH_ROUTING* hop : part.routing)
                text += " " + hop->oid;
            texts.push_back(text);
        }
        return texts;
    }

    CWallTestBed bed_;
    std::unique_ptr<CWall> wall_;
    std::string left_;
    std::string right_;
};

TEST_F(DistributorWallTest, EachDisplayTakesTheRoadsOfTheChannelsOverIt)
{
    ASSERT_LT(left_, right_);
    // Channel 1's piece is the left cell and channel 2's the right, so left takes the P1 road on
    // channel 1 and right takes P2, while P3, a road to left on channel 2, is left out; the
    // distributor hop D appears in no part.
    EXPECT_THAT(Split({Fed(right_, 2, "P2"), Fed(left_, 1, "P1"), Fed(left_, 2, "P3")}),
                ElementsAre("left Y P1", "right Y P2"));

    WND_RECT cell;
    ASSERT_TRUE(GetDeviceCellRect(*wall_, right_, cell));
    EXPECT_EQ(cell, (WND_RECT{960, 0, 960, 1080}));
    EXPECT_FALSE(GetDeviceCellRect(*wall_, "elsewhere", cell));
}

TEST_F(DistributorWallTest, SomeRoadsPreventTheSplit)
{
    SPATH_ROAD direct = Fed(left_, 1);
    // Dropping the front hop removes the distributor, and one such road leaves no parts at all;
    // two roads both on channel 1 give none either.
    direct.routing.pop_front();
    EXPECT_THAT(Split({Fed(left_, 1), direct, Fed(right_, 2)}), IsEmpty());
    EXPECT_THAT(Split({Fed(left_, 1), Fed(right_, 1)}), IsEmpty());
    EXPECT_THAT(Split({}), IsEmpty());
    // A destination that the wall does not show ends the split; parts made before stay.
    EXPECT_THAT(Split({Fed(left_, 1), Fed("zz-not-on-the-wall", 2)}), ElementsAre("left Y P"));
}

} // namespace
