/*
 * Tests the preview wall, which opens preview windows by starting streams through a loadable
 * preview module and keeps the preview device's channels in a ledger. PreviewWallBed supplies
 * routes, the ledger, a journal and the broadcaster's posted messages, while PreviewModuleHost
 * records every call the module gets and holds the answers it gives. Tests cover when a device
 * counts as free, loading and dropping the module, sharing one stream between clients through a
 * counter, rewriting a local host in the stream URL, failing starts, taking windows when channels
 * run out, replacing a named window, and closing windows when devices change or are deleted.
 */
#include "wall/special/PreviewWall.h"

#include "core/options/SysOptMgr.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SignalTypes.h"
#include "wall/support/PreviewWallBed.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const std::string kPreviewS1 = "KOLM_SIGNAL.s1";
const std::string kPreviewS2 = "KOLM_SIGNAL.s2";
const std::string kPreviewS3 = "KOLM_SIGNAL.s3";
// The stream URL that the sharing test finds on both windows and that the stop calls name.
const std::string kUrl = "rtsp://127.0.0.1:554/x";

RESULT_STATUS Server(uint32_t code)
{
    return RESULT_STATUS(MODULE_SERVER, code);
}

// The window messages of the preview wall, as the broadcaster's fake lists them.
std::string Opened(int id)
{
    return "open " + std::to_string(id) + " 'PREVIEW_ID'";
}

std::string Closed(int id)
{
    return "close " + std::to_string(id) + " 'PREVIEW_ID'";
}

// Gathers the per-window statuses in the order of the answer, so a test compares them as one
// vector.
std::vector<RESULT_STATUS> Statuses(const WALL_WND_OPRESULT<WND_OPRESULT_INDEX>& wall)
{
    std::vector<RESULT_STATUS> statuses;
    for (const WND_OPRESULT_INDEX& window : wall.window)
        statuses.push_back(window.status);
    return statuses;
}

// A bare preview device record with only the bed's id and type RT_PREVIEW; tests fill its inputs
// before reporting it modified or deleted.
std::shared_ptr<MDEVICE_RESOURCE> PreviewDevice()
{
    auto device = std::make_shared<MDEVICE_RESOURCE>();
    device->oid = PreviewWallBed::kPreview;
    device->type = RT_PREVIEW;
    return device;
}

class PreviewWallTest : public ::testing::Test, protected PreviewWallBed {
protected:
    // The dispatcher's steps run by hand, for the replace ids that its request form does not carry; the handles
    // of the results in order.
    std::vector<int> OpenReplacing(INNER_CREATE_WND_PARAM request, int replaced)
    {
        // Setting wndid to the replaced window's id makes the request a replacement of that
        // window.
        request.wndid = replaced;
        WND_PARAM_LIST requests{request};
        WND_STATUSTREE_LIST results;
        const auto client = std::make_shared<INNER_ONLINE_USER_RESOURCE>(Client("KOLM_CLIENT.a"));
        // The placement is null without a loaded module, as a test below shows, so this helper
        // needs Init to have loaded one.
        const auto placement = wall.BeginPreviewPlacement();
        placement->ReuseMatchingWindows(requests, results);
        placement->BuildNewWindows(requests, results);
        // ReplaceWindows runs after the new windows are built and before ApplyWindows, which must
        // report success here.
        placement->ReplaceWindows(client, requests, results);
        EXPECT_EQ(placement->ApplyWindows(client, results), Server(0));
        std::vector<int> handles;
        for (const auto& result : results)
            handles.push_back(result->handle);
        return handles;
    }
};

TEST(PreviewWallDevices, ADeviceIsFreeUnlessAPreviewWindowEndsOnItOrPassesItOtherThanAsIpVideo)
{
    CPreviewWall preview;
    WINDOW_PTR ending = MakeWindow(1);
    // This window ends on preview p1, so p1 is not free.
    ending->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "KOLM_PREVIEW.p1"));
    WINDOW_PTR passing = MakeWindow(2);
    // This one passes d1 as IP video, which leaves d1 free.
    passing->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s2", "KOLM_PREVIEW.p2", 0, {MakeHop("KOLM_DVS.d1", ST_IPVIDEO)}));
    WINDOW_PTR passingAsVideo = MakeWindow(3);
    // This one passes m1 with another signal type, so m1 counts as used.
    passingAsVideo->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s3", "KOLM_PREVIEW.p3", 0, {MakeHop("KOLM_MATRIX.m1", 7)}));
    preview.Windows().AddWindow(std::move(ending));
    preview.Windows().AddWindow(std::move(passing));
    preview.Windows().AddWindow(std::move(passingAsVideo));

    EXPECT_FALSE(preview.IsDeviceFree("KOLM_PREVIEW.p1"));
    EXPECT_TRUE(preview.IsDeviceFree("KOLM_DVS.d1"));
    EXPECT_FALSE(preview.IsDeviceFree("KOLM_MATRIX.m1"));
    // A device that no window touches is free.
    EXPECT_TRUE(preview.IsDeviceFree("KOLM_PREVIEW.p9"));
    // The wall's id is the one quoted in every preview window message.
    EXPECT_EQ(preview.Windows().GetWallId(), "PREVIEW_ID");
}

TEST_F(PreviewWallTest, WithoutTheModuleEveryRequestIsRefusedUnsearchedAndTheOptionsHaveTheirDefaults)
{
    AddRoute(kPreviewS1, 1);
    // Init with no module still succeeds, but the wall then has none.
    EXPECT_EQ(Init(nullptr), Server(0));
    EXPECT_FALSE(wall.HasPreviewModule());

    const auto answer = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS1, 0), Request(kPreviewS1, 1)});
    // Each request gets the same refusal status, and the absence of FindRoutes lines shows no
    // route was searched.
    EXPECT_EQ(Statuses(answer), (std::vector<RESULT_STATUS>{Server(0x1016), Server(0x1016)}));
    EXPECT_THAT(JournalLinesWith(bed.fakes.journal, "FindRoutes"), IsEmpty());
    EXPECT_THAT(wall.Windows().Windows(), IsEmpty());

    // After Init each option reads back with these default values.
    const std::pair<const char*, const char*> defaults[] = {
        {"WALLECHO", "127.0.0.1"}, {"WALLECHOCMDPORT", "8030"}, {"TRANSMIT", "127.0.0.1:8030"}, {"TARN-ECHO-SVR", "127.0.0.1"}};
    for (const auto& [name, value] : defaults) {
        std::string found;
        EXPECT_EQ(CSysOptMgr::GetInstance().GetValue(name, found), Server(0)) << name;
        EXPECT_EQ(found, value) << name;
    }
}

TEST_F(PreviewWallTest, AModuleLackingAnEntryOrRefusingItsStartIsUnloadedAndDropped)
{
    struct CASE {
        const char* module;
        int initAnswer;
        std::vector<std::string> calls;
    };
    // The first module lacks an entry, so it is unloaded before any init call; the second is
    // initialised, answers 1 and is unloaded.
    const CASE cases[] = {
        {PREVIEW_TEST_MODULE_WITHOUT_STOP, 0, {"unload"}},
        {PREVIEW_TEST_MODULE, 1, {"DllInitHalvoran 0", "unload"}},
    };
    for (const CASE& c : cases) {
        // A fresh bed per case, so a module loaded or dropped in one case does not carry into the
        // next.
        PreviewWallBed bed;
        // The answer is set before Init because the module's init call happens there.
        PreviewModuleHost().answers.initAnswer = c.initAnswer;
        EXPECT_EQ(bed.Init(c.module), Server(0));
        EXPECT_FALSE(bed.wall.HasPreviewModule()) << c.module;
        EXPECT_EQ(PreviewModuleHost().calls, c.calls) << c.module;
        // Without a module no placement can begin.
        EXPECT_EQ(bed.wall.BeginPreviewPlacement(), nullptr);
    }
}

TEST_F(PreviewWallTest, TheModuleInTheWorkPathLoadsByItsAbsolutePathStartsBeforeThePreviewsAndEndsAtShutDown)
{
    AddRoute(kPreviewS1, 1);
    const std::filesystem::path previous = std::filesystem::current_path();
    TempDir elsewhere;
    // Running Init from an empty directory shows the module is found by its absolute path in the
    // work path, not relative to the current directory.
    std::filesystem::current_path(elsewhere.Path());
    const RESULT_STATUS status = Init();
    // The current directory is restored before any assert can end the test.
    std::filesystem::current_path(previous);
    ASSERT_EQ(status, Server(0));
    ASSERT_TRUE(wall.HasPreviewModule());

    EXPECT_EQ(Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS1)}).status, Server(0));
    wall.ReleasePreviewModule();
    // The second release makes no call: the list below still has four entries.
    wall.ReleasePreviewModule();

    const std::vector<std::string>& calls = PreviewModuleHost().calls;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "DllInitHalvoran 0");
    // The start call carries the window's road, which names the signal.
    EXPECT_THAT(calls[1], ::testing::StartsWith("DllStartPreview <spathroad"));
    EXPECT_THAT(calls[1], ::testing::HasSubstr(kPreviewS1));
    EXPECT_EQ(calls[2], "DllUnInitHalvoran");
    EXPECT_EQ(calls[3], "unload");
    EXPECT_FALSE(wall.HasPreviewModule());
}

TEST_F(PreviewWallTest, TwoClientsPreviewingOneSourceShareItsStreamUntilTheLastOneCloses)
{
    AddRoute(kPreviewS1, 1);
    // Channels 1 and 2 both reach the source, yet only channel 1 ends up in use.
    AddRoute(kPreviewS1, 2);
    Init();
    const auto first = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS1)});
    const auto second = Open(Client("KOLM_CLIENT.b"), {Request(kPreviewS1)});
    ASSERT_EQ(Statuses(first), std::vector<RESULT_STATUS>{Server(0)});
    ASSERT_EQ(Statuses(second), std::vector<RESULT_STATUS>{Server(0)});

    // The second client reuses the running stream: one start, the same URL, device handle and
    // shared counter, now at 2.
    EXPECT_EQ(ModuleCalls("DllStartPreview").size(), 1u);
    const int firstId = first.window.front().handle;
    const int secondId = second.window.front().handle;
    INNER_ZOLT_WINDOW* a = Window(firstId);
    INNER_ZOLT_WINDOW* b = Window(secondId);
    ASSERT_TRUE(a && b);
    EXPECT_NE(firstId, secondId);
    EXPECT_EQ(a->previewurl, kUrl);
    EXPECT_EQ(b->previewurl, kUrl);
    EXPECT_EQ(a->devhandle, 0xE00001);
    EXPECT_EQ(b->devhandle, 0xE00001);
    EXPECT_EQ(a->counter, b->counter);
    EXPECT_EQ(*a->counter, 2);
    // The second window's idtext is its own client's id.
    EXPECT_EQ(b->idtext, "KOLM_CLIENT.b");
    // One channel, held by both windows.
    EXPECT_EQ(ledger.UseCount(kPreview, 1), 2);
    EXPECT_EQ(ledger.UseCount(kPreview, 2), 0);

    Close(firstId);
    // Closing the first window only lowers the shared counter to 1, so the stream keeps running.
    EXPECT_THAT(ModuleCalls("DllStopPreview"), IsEmpty());
    Close(secondId);
    // The last close stops the stream and gives channel 1 back.
    EXPECT_THAT(ModuleCalls("DllStopPreview"), ElementsAre("DllStopPreview " + kUrl));
    EXPECT_EQ(ledger.UseCount(kPreview, 1), 0);
    EXPECT_THAT(Messages(), ElementsAre(Opened(firstId), Opened(secondId), Closed(firstId), Closed(secondId)));
}

TEST(PreviewUrlHost, ALocalHostIsReplacedByTheClientsAddressWhenThatIsGivenAndNotLocal)
{
    struct CASE {
        const char* address;
        const char* url;
        const char* expected;
    };
    const CASE cases[] = {
        {"10.1.2.3", "rtsp://127.0.0.1:554/x", "rtsp://10.1.2.3:554/x"},
        {"10.1.2.3", "http://LocalHost/stream", "http://10.1.2.3/stream"},
        {"10.1.2.3", "rtsp://192.168.0.7:554/x", "rtsp://192.168.0.7:554/x"},
        {"", "rtsp://127.0.0.1:554/x", "rtsp://127.0.0.1:554/x"},
        {"127.0.0.9", "rtsp://127.0.0.1:554/x", "rtsp://127.0.0.1:554/x"},
        {"LOCALHOST", "rtsp://127.0.0.1:554/x", "rtsp://127.0.0.1:554/x"},
    };
    for (const CASE& c : cases) {
        INNER_ONLINE_USER_RESOURCE client(1);
        client.address = c.address;
        std::string url = c.url;
        RewritePreviewUrlHost(client, url);
        EXPECT_EQ(url, c.expected) << c.address << " " << c.url;
    }
}

TEST_F(PreviewWallTest, AStreamThatDoesNotStartFailsItsWindowReleasesItsRoutesAndClosesItOnItsProcessors)
{
    struct CASE {
        uint64_t answer;
        std::string url;
        RESULT_STATUS status;
    };
    // In the first row the module's failing answer becomes the window's status.
    const CASE cases[] = {
        {RESULT_STATUS(MODULE_SERVER, 0x55).Value(), kUrl, Server(0x55)},
        // A URL longer than the buffer is never read unterminated.
        {RESULT_STATUS(MODULE_SERVER, 0).Value(), std::string(5000, 'u'), Server(0x3007)},
    };
    for (const CASE& c : cases) {
        PreviewWallBed bed;
        // The route passes a processor, so the failure must also close the window there and free
        // its channel 4.
        bed.AddRoute(kPreviewS1, 1, {MakeTypedHop("KOLM_PROCESSOR.p", RT_PROCESSOR, 3, 4)});
        bed.Init();
        PreviewModuleHost().answers.startAnswer = c.answer;
        PreviewModuleHost().answers.url = c.url;

        const auto answer = bed.Open(Client("KOLM_CLIENT.a", "10.1.2.3"), {Request(kPreviewS1)});
        // The overall answer is Server(1) while the window's own status carries the cause.
        EXPECT_EQ(answer.status, Server(1));
        EXPECT_EQ(Statuses(answer), std::vector<RESULT_STATUS>{c.status});
        EXPECT_EQ(bed.ledger.UseCount(kPreview, 1), 0);
        EXPECT_EQ(bed.ledger.UseCount("KOLM_PROCESSOR.p", 4), 0);
        // 14680065 is 0xE00001, the device handle the preview windows get in the sharing test.
        EXPECT_THAT(JournalLinesWith(bed.bed.fakes.journal, "CloseWindow KOLM_PROCESSOR.p"),
                    ElementsAre("CloseWindow KOLM_PROCESSOR.p 14680065"));
        // No window stays and no message is posted, so clients never see the failed window.
        EXPECT_THAT(bed.wall.Windows().Windows(), IsEmpty());
        EXPECT_THAT(bed.Messages(), IsEmpty());
    }
}

TEST_F(PreviewWallTest, WithEveryChannelTakenAClientTakesAnotherClientsWindowBeforeItsOwn)
{
    // Sources s1 and s2 have one channel each; s3 can use either.
    AddRoute(kPreviewS1, 1);
    AddRoute(kPreviewS2, 2);
    AddRoute(kPreviewS3, 1);
    AddRoute(kPreviewS3, 2);
    Init();
    const int own = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS1)}).window.front().handle;
    const int others = Open(Client("KOLM_CLIENT.b"), {Request(kPreviewS2)}).window.front().handle;
    bed.fakes.broadcaster->posted.clear();

    // Client a asks for s3 with both channels taken: it takes client b's window on channel 2 and
    // keeps its own on channel 1.
    const auto answer = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS3)});
    ASSERT_EQ(answer.status, Server(0));
    // The closed window's result comes first.
    const int taken = answer.window.back().handle;
    EXPECT_EQ(answer.window.front().handle, others);
    EXPECT_THAT(Messages(), ElementsAre(Closed(others), Opened(taken)));
    EXPECT_NE(Window(own), nullptr);
    EXPECT_EQ(Window(others), nullptr);
    EXPECT_EQ(ledger.UseCount(kPreview, 1), 1);
    EXPECT_EQ(ledger.UseCount(kPreview, 2), 1);
    // Taking the window stopped its stream once.
    EXPECT_EQ(ModuleCalls("DllStopPreview").size(), 1u);
}

TEST_F(PreviewWallTest, ARequestNamingAWindowReplacesItBySharingAStreamOrByTakingItsChannel)
{
    // s1 uses channel 1; s2 and s3 use channel 2.
    AddRoute(kPreviewS1, 1);
    AddRoute(kPreviewS2, 2);
    AddRoute(kPreviewS3, 2);
    Init();
    const int first = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS1)}).window.front().handle;
    const int second = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS2)}).window.front().handle;
    bed.fakes.broadcaster->posted.clear();

    // Reusing the first window's stream ends the second one's.
    const std::vector<int> reused = OpenReplacing(Request(kPreviewS1), second);
    ASSERT_EQ(reused.size(), 2u);
    // The replaced window's handle comes first, then the new window sharing the first window's
    // stream.
    EXPECT_EQ(reused.front(), second);
    const int sharing = reused.back();
    EXPECT_THAT(ModuleCalls("DllStopPreview"), ElementsAre("DllStopPreview " + kUrl));
    EXPECT_EQ(*Window(sharing)->counter, 2);
    // Channel 2 is free, since the new window uses the first window's stream on channel 1.
    EXPECT_EQ(ledger.UseCount(kPreview, 2), 0);

    // A new source takes the channel of the window it replaces.
    const int built = OpenReplacing(Request(kPreviewS3), sharing).back();
    // Only the first window and the newly built one remain; closing the sharing window dropped the
    // first window's counter back to 1.
    EXPECT_EQ(IdsOf(wall.Windows().Windows()), std::to_string(first) + "," + std::to_string(built));
    EXPECT_EQ(*Window(first)->counter, 1);
    EXPECT_EQ(ledger.UseCount(kPreview, 1), 1);
    EXPECT_EQ(ledger.UseCount(kPreview, 2), 1);
    EXPECT_THAT(Messages(), ElementsAre(Closed(second), Opened(sharing), Closed(sharing), Opened(built)));
}

TEST_F(PreviewWallTest, ADeviceLosingAChannelEntryClosesExactlyTheWindowsEndingOnIt)
{
    Init();
    const auto display = [](int channel) {
        // The display hop puts the channel above the low byte: channel 2 gives 2 << 8 | 1 = 513.
        return MakeTypedHop("PROC|KOLM_PROCESSOR.p", RT_BHPROCDISPLAY, channel << 8 | 1, 0);
    };
    for (int channel : {1, 2}) {
        WINDOW_PTR window = MakeWindow(channel);
        window->spathroad.push_back(MakeTypedRoad(MakeEndpoint(kPreviewS1, RT_SIGNAL, -1),
                                                  MakeEndpoint(kPreview, RT_PREVIEW, channel), {display(channel)}));
        *window->counter = 1;
        // Each window is the only user of its stream and has its own URL, so a close stops exactly
        // that stream.
        window->previewurl = kUrl + std::to_string(channel);
        wall.Windows().AddWindow(std::move(window));
    }
    const auto device = PreviewDevice();
    device->inport.resize(2);
    // Each input names the processor channel that feeds it; with both present no window is closed.
    device->inport[0].headwater.push_back({"KOLM_PROCESSOR.p", RT_PROCESSOR, 1});
    device->inport[1].headwater.push_back({"KOLM_PROCESSOR.p", RT_PROCESSOR, 2});
    bed.fakes.resources->Modified(device);
    EXPECT_THAT(Messages(), IsEmpty());

    // Dropping the second input leaves window 2 without its channel entry, so only it closes and
    // its stream, kUrl plus "2", stops.
    device->inport.pop_back();
    bed.fakes.resources->Modified(device);
    EXPECT_THAT(Messages(), ElementsAre(Closed(2)));
    EXPECT_EQ(IdsOf(wall.Windows().Windows()), "1");
    EXPECT_THAT(ModuleCalls("DllStopPreview"), ElementsAre("DllStopPreview " + kUrl + "2"));
}

TEST_F(PreviewWallTest, DeletingAPreviewDeviceOrAProcessorClosesTheWindowsUsingIt)
{
    AddRoute(kPreviewS1, 1, {MakeTypedHop("KOLM_PROCESSOR.p", RT_PROCESSOR, 3, 4)});
    AddRoute(kPreviewS2, 2);
    Init();
    const int viaProcessor = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS1)}).window.front().handle;
    const int direct = Open(Client("KOLM_CLIENT.a"), {Request(kPreviewS2)}).window.front().handle;
    bed.fakes.broadcaster->posted.clear();

    // Deleting the processor closes only the window routed through it.
    bed.fakes.resources->Deleted(MakeProcessor("KOLM_PROCESSOR.p", "P", 1, 1));
    EXPECT_THAT(Messages(), ElementsAre(Closed(viaProcessor)));
    // Deleting the preview device closes the direct window too, freeing both channels.
    bed.fakes.resources->Deleted(PreviewDevice());
    EXPECT_THAT(Messages(), ElementsAre(Closed(viaProcessor), Closed(direct)));
    EXPECT_THAT(wall.Windows().Windows(), IsEmpty());
    EXPECT_EQ(ledger.UseCount(kPreview, 1) + ledger.UseCount(kPreview, 2), 0);
}

} // namespace
