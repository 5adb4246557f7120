/*
 * Tests the manager that registers a device of the expected model as a processor, together with
 * the input URL it builds for that device. BuildInputUrl takes the host from the url property, or
 * the control string for a managed device. It then appends the picture grid and a channel mask of
 * the shown inputs, and updates the caller's picture count. The fixture places windows that use
 * the device on the matrix wall and on the preview wall. Resource add, modify and delete events
 * then drive AddProcessor and RemoveProcessor calls and window closes, which are read back from
 * the journal and from the messages.
 */
#include "wall/special/BexDRW7100Mgr.h"

#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/special/PreviewWall.h"
#include "wall/support/MDeviceWallBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The oid every test device gets, and the hop the fixture's windows pass through.
const std::string kDevice = "KOLM_DVS.d";

// A DVS with the test oid whose extra properties are the ones given, using the managed model
// unless told otherwise.
std::shared_ptr<DVS_RESOURCE> Dvs(const std::map<std::string, std::string>& properties,
                                  const std::string& model = kBexDRW7100Model)
{
    auto device = std::make_shared<DVS_RESOURCE>();
    device->oid = kDevice;
    device->type = RT_DVS;
    device->model = model;
    device->extra = properties;
    return device;
}

TEST(BexInputUrl, TheUrlNamesTheHostThePictureGridAndTheShownInputs)
{
    struct CASE {
        int type;
        std::map<std::string, std::string> properties;
        std::string url;
        int pictures;
    };
    // The channel value 15 is the mask of inputs 1 to 4 shown in a 2x2 grid.
    const std::string grid4 = "/row-screen=2&column-screen=2&channel=15";
    // For 9 pictures and inputs 1, 5 and 9 the mask is 1+2+4+8 for inputs 1 to 4, plus 16 and 256,
    // which gives 287. With one picture and inputs 3 and 7, only input 1 remains, so the value is
    // 1. Inputs 0, 17 and "x" are dropped, and the non-numeric count "many" falls back to a 2x2
    // grid.
    const CASE cases[] = {
        {RT_DVS, {{"url", "rtsp://H:554/live"}, {"N-Screen", "9"}, {"list-inport", "1,5,9"}},
         "BEX-DRW7100://H/row-screen=3&column-screen=3&channel=287", 9},
        // Inputs 1 to 4 are always shown.
        {RT_DVS, {{"url", "rtsp://H"}, {"N-Screen", "4"}, {"list-inport", "2"}}, "BEX-DRW7100://H" + grid4, 4},
        {RT_DVS, {{"url", "rtsp://H"}, {"N-Screen", "1"}, {"list-inport", "3,7"}},
         "BEX-DRW7100://H/row-screen=1&column-screen=1&channel=1", 1},
        {RT_DVS, {{"url", "rtsp://H"}, {"N-Screen", "4"}, {"list-inport", "0,17,x"}}, "BEX-DRW7100://H" + grid4, 4},
        {RT_DVS, {{"url", "rtsp://H"}, {"N-Screen", "many"}}, "BEX-DRW7100://H" + grid4, 4},
        {RT_DVS, {{"N-Screen", "4"}}, "BEX-DRW7100://" + grid4, 4},
        // Without a picture count nothing is appended and the caller's count stays.
        {RT_DVS, {{"url", "rtsp://H"}}, "BEX-DRW7100://H", 7},
        {RT_MDEVICE, {{"url", "rtsp://H"}, {"N-Screen", "4"}}, "BEX-DRW7100://10.0.0.5:80" + grid4, 4},
    };
    for (const CASE& c : cases) {
        auto device = Dvs(c.properties);
        device->type = c.type;
        device->ctrlstring = "BEX-DRW7100://10.0.0.5:80";
        // A starting count of 7 shows when the call leaves the count alone.
        int pictures = 7;
        EXPECT_EQ(CBexDRW7100Mgr::BuildInputUrl(*device, pictures), c.url) << c.url;
        EXPECT_EQ(pictures, c.pictures) << c.url;
    }
}

// A window using the device on each of the two special walls, opened afresh as the test asks.
class BexDRW7100MgrTest : public ::testing::Test, protected MDeviceWallBed {
protected:
    // The manager is initialised once per fixture, before any resource event is fired.
    BexDRW7100MgrTest() { manager.Init(); }

    // Each call adds one window on the matrix wall and one on the preview wall, both routed
    // through the device hop.
    void AddWindows(int matrixId, int previewId)
    {
        WINDOW_PTR onMatrix = MakeWindow(matrixId);
        onMatrix->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", kMatrix, 3, {MakeHop(kDevice)}));
        wall.Windows().AddWindow(std::move(onMatrix));
        WINDOW_PTR onPreview = MakeWindow(previewId);
        onPreview->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "KOLM_PREVIEW.p", 1, {MakeHop(kDevice)}));
        *onPreview->counter = 1;
        preview.Windows().AddWindow(std::move(onPreview));
    }
    // All AddProcessor lines come before all RemoveProcessor lines, whatever order the calls were
    // made in.
    std::vector<std::string> ProcessorCalls() const
    {
        std::vector<std::string> calls = JournalLines("AddProcessor");
        for (const std::string& line : JournalLines("RemoveProcessor"))
            calls.push_back(line);
        return calls;
    }

    CFakeResourceMgr& resources = *bed.fakes.resources;
    // The preview wall is built on the same multi-wall, and the manager is declared last because
    // it holds both walls.
    CPreviewWall preview{bed.multiWall};
    CBexDRW7100Mgr manager{bed.multiWall, wall, preview};
};

TEST_F(BexDRW7100MgrTest, ANewUrlRegistersTheProcessorAgainAndANewPictureCountClosesTheDevicesWindows)
{
    AddWindows(1, 2);
    // A changed URL registers the processor again but closes no window.
    resources.Added(Dvs({{"url", "rtsp://h1"}, {"N-Screen", "4"}}));
    resources.Modified(Dvs({{"url", "rtsp://h2"}, {"N-Screen", "4"}}));
    EXPECT_THAT(ProcessorCalls(),
                ElementsAre("AddProcessor BEX-DRW7100 KOLM_DVS.d BEX-DRW7100://h1/row-screen=2&column-screen=2&channel=15",
                            "AddProcessor BEX-DRW7100 KOLM_DVS.d BEX-DRW7100://h2/row-screen=2&column-screen=2&channel=15"));
    EXPECT_THAT(Messages(), IsEmpty());

    // A new picture count registers a 3x3 grid and closes both windows, with the preview window
    // tagged PREVIEW_ID.
    resources.Modified(Dvs({{"url", "rtsp://h2"}, {"N-Screen", "9"}}));
    EXPECT_EQ(ProcessorCalls().back(),
              "AddProcessor BEX-DRW7100 KOLM_DVS.d BEX-DRW7100://h2/row-screen=3&column-screen=3&channel=15");
    EXPECT_THAT(Messages(), ElementsAre("close 1 ''", "close 2 'PREVIEW_ID'"));
    EXPECT_EQ(manager.Inputs().at(kDevice).pictures, 9);

    AddWindows(3, 4);
    // The same URL in other letters is no change; other inputs with nine pictures close nothing.
    resources.Modified(Dvs({{"url", "rtsp://H2"}, {"N-Screen", "9"}}));
    resources.Modified(Dvs({{"url", "rtsp://h2"}, {"N-Screen", "9"}, {"list-inport", "5"}}));
    // The case-only change adds no call, while the new input list adds a fourth registration and
    // closes nothing more.
    EXPECT_EQ(ProcessorCalls().size(), 4u);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(BexDRW7100MgrTest, ADeletedDeviceIsRemovedForgottenAndItsWindowsClose)
{
    resources.Added(Dvs({{"url", "rtsp://h1"}, {"N-Screen", "4"}}));
    AddWindows(1, 2);
    // Deleting the device removes the processor, forgets its inputs and closes and removes its
    // windows on both walls.
    resources.Deleted(Dvs({}));
    EXPECT_EQ(ProcessorCalls().back(), "RemoveProcessor KOLM_DVS.d");
    EXPECT_THAT(manager.Inputs(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre("close 1 ''", "close 2 'PREVIEW_ID'"));
    EXPECT_THAT(wall.Windows().Windows(), IsEmpty());
    EXPECT_THAT(preview.Windows().Windows(), IsEmpty());
}

TEST_F(BexDRW7100MgrTest, DevicesOfOtherModelsAreIgnored)
{
    AddWindows(1, 2);
    auto managed = Dvs({{"N-Screen", "4"}}, "OTHER");
    managed->type = RT_MDEVICE;
    // A DVS and a managed device of another model each go through add, modify and delete.
    for (const auto& device : {Dvs({{"N-Screen", "4"}}, "OTHER"), managed}) {
        resources.Added(device);
        resources.Modified(device);
        resources.Deleted(device);
    }
    EXPECT_THAT(ProcessorCalls(), IsEmpty());
    EXPECT_THAT(manager.Inputs(), IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
}

} // namespace
