/*
 * Drives the wall's processor-event functions against a staged wall and checks the outcomes:
 * window order, keys, styles, roads, occupied matrix outputs, device calls and posted messages.
 * Each fixture test puts windows on the wall with `Put`, hands one event to a function such as
 * `OnDisplayDeviceOnline`, and reads the result back through the fake neighbours. Two further
 * tests install the full handler table on real walls built by a multi-wall. One checks that each
 * wall's lock is held shared while that wall posts its message. The other runs two threads of
 * events against the same pair of walls and checks that both walls stay consistent.
 */
#include "wall/events/ProcessorEvents.h"

#include "core/ServerConfigScope.h"
#include "core/logs/AlarmEventReport.h"
#include "core/messages/MessageCodes.h"
#include "devices/processors/ProcessorEventHandlers.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "spath/graph/SPathKeys.h"
#include "wall/events/ProcessorEventHook.h"
#include "wall/events/ProcessorEventMessages.h"
#include "wall/support/CapturingBridgeHooks.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/OfflineDebugScope.h"
#include "wall/support/StagedChangeBed.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/WallTexts.h"
#include "wall/walls/WndIDGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Bed = CStagedChangeBed;
// Statuses the fake processors return: `kServerOk` lets a command succeed, and
// `kNoProcessorDriver` is used to make a reopen fail.
constexpr RESULT_STATUS kServerOk(MODULE_SERVER, 0);
constexpr RESULT_STATUS kNoProcessorDriver(MODULE_SERVER, 0x1001);
const std::string kEventSignal = "KOLM_SIGNAL.s";
const std::string kCamera = "KOLM_SIGNAL.cam";
const std::string kDvs = "KOLM_DVS.d";

// Builds a device event whose `DeviceName` the offline and online handlers match against the
// processors' display items, and whose `MsgDescb` is passed on as the text of the posted message.
CProEventMsg DeviceEvent(const std::string& device, const std::string& display = "", uint32_t kind = 0)
{
    CProEventMsg event;
    event.event.DeviceName = device;
    event.event.MsgDescb = display;
    event.kind = kind;
    return event;
}

// Builds an open-style event for `handle`; the default rectangle runs 10..110 by 20..70, a window
// 100 wide and 50 high. The default style 0x21 equals `Put`'s default, so reopened or restyled
// windows start from the same value.
template <class Event = CProOpenWndMsg>
Event OpenEvent(int handle, uint32_t type, int32_t left = 10, int32_t top = 20, int32_t right = 110,
                int32_t bottom = 70)
{
    Event event;
    event.handle = handle;
    event.windowType = type;
    event.left = left;
    event.top = top;
    event.right = right;
    event.bottom = bottom;
    event.style = 0x21;
    return event;
}

// The wall of the staged-change bed (P1 shows cell 0,0 and P2 cell 1,0) with display items that name the
// processors' outputs "P1" and "P2", every processor command succeeding and the window-list pushes captured.
class ProcessorEventsTest : public ::testing::Test {
protected:
    // The wall resource is copied before its display items are set, so the bed's shared resource
    // is not changed. Clearing the journal drops the set-up calls, so `Calls` and
    // `JournalLinesWith` see only what a test itself causes.
    ProcessorEventsTest()
    {
        auto resource = std::make_shared<WALL_RESOURCE>(*bed.wall->GetWallResource());
        resource->pro.front().display = {MakeOutput("P1", {0, 0})};
        resource->pro.back().display = {MakeOutput("P2", {1, 0})};
        bed.wall->SetUp(resource);
        fakes().processors->processorStatuses = {{Bed::kP1, kServerOk}, {Bed::kP2, kServerOk}};
        fakes().journal.clear();
    }

    FakeWallNeighbours& fakes() { return bed.bed.fakes; }
    CWall& wall() { return *bed.wall; }
    CFakePathFinder& ledger() { return *fakes().finder; }

    // A window on the wall with its roads occupied: handle 10000 + id, the roads to the processors given, each
    // through its own matrix output (the id times 10 plus its place).
    INNER_ZOLT_WINDOW& Put(int id, std::initializer_list<std::string> processors, std::set<std::string> keys = {},
                           int type = WT_DSP, int style = 0x21)
    {
        // Window ids and device handles are linked: window 1 has handle 10001, which is the handle
        // the tests put in their events. Matrix outputs follow id times 10 plus place, so window 1
        // holds output 10, and window 2 on P1 and P2 holds outputs 20 and 21.
        WINDOW_PTR window = MakeWindow(id);
        window->type = type;
        window->style = style;
        window->devhandle = 10000 + id;
        window->names = std::move(keys);
        int place = 0;
        for (const std::string& processor : processors)
            window->spathroad.push_back(Bed::ProcessorRoad(processor, id * 10 + place++));
        // The reference is taken before the pointer is moved onto the wall. It stays valid because
        // the wall then owns the same object.
        INNER_ZOLT_WINDOW& placed = *window;
        bed.PutOnWall(std::move(window));
        return placed;
    }

    // Linear search over the wall's current list; returns null when a handler has removed the
    // window, which tests use to detect closing.
    INNER_ZOLT_WINDOW* Window(int id)
    {
        for (const WINDOW_PTR& window : wall().Windows().Windows()) {
            if (window->id == id)
                return window.get();
        }
        return nullptr;
    }

    // Window ids in list order, comma-separated; the last id is the window that a reorder put at
    // the end.
    std::string Ids() { return IdsOf(wall().Windows().Windows()); }
    std::vector<uint32_t> Codes() { return bed.MessageCodes(); }
    // Picks the posted message at `index` in posting order. A reference `dynamic_cast` throws
    // `std::bad_cast` if the message has another type, so a wrong expectation fails loudly.
    template <class Message>
    const Message& Posted(size_t index)
    {
        auto it = fakes().broadcaster->posted.begin();
        std::advance(it, index);
        return dynamic_cast<const Message&>(**it);
    }
    std::vector<std::string> Calls(std::initializer_list<std::string> words) { return bed.Calls(words); }
    // How many roads hold the matrix output, as counted by the fake path finder; 1 means occupied
    // and 0 means released.
    int Uses(int matrixOutput) { return ledger().UseCount(Bed::kMatrix, matrixOutput); }

    // Before the bed, so that the window list finds the hooks.
    CapturingBridgeHooks hooks;
    Bed bed;
};

// A name that matches no display item changes nothing. "p1" still matches the item named "P1", and
// only window 1, the one routed to P1, gets the key. A message of the wrong class is ignored,
// leaving one posted code.
TEST_F(ProcessorEventsTest, AnOfflineDeviceIsKeyedOnTheWindowsShowingItAndAnnouncedWithItsCells)
{
    Put(1, {Bed::kP1});
    Put(2, {Bed::kP2});

    CProEventMsg unknown = DeviceEvent("Q9", "lost");
    OnDisplayDeviceOffline(wall(), Bed::kP1, unknown);
    EXPECT_THAT(Codes(), IsEmpty());
    EXPECT_THAT(Window(1)->names, IsEmpty());

    CProEventMsg offline = DeviceEvent("p1", "output 1 lost");
    OnDisplayDeviceOffline(wall(), Bed::kP1, offline);
    EXPECT_THAT(Window(1)->names, ElementsAre("p1"));
    EXPECT_THAT(Window(2)->names, IsEmpty());
    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_DISPLAY_DEVICE_OFFLINE));
    const auto& message = Posted<DISPLAY_DEVICE_ON_OFFLINE_MSG>(0);
    EXPECT_EQ(message.processor, Bed::kP1);
    EXPECT_EQ(message.text, "output 1 lost");
    EXPECT_THAT(message.cells, ElementsAre(GRID_INDEX{0, 0}));

    CProCloseWndMsg wrongClass;
    OnDisplayDeviceOffline(wall(), Bed::kP1, wrongClass);
    EXPECT_EQ(Codes().size(), 1u);
}

TEST_F(ProcessorEventsTest, AnOnlineDeviceReopensOnlyTheWindowsItWasTheLastMissingThingOf)
{
    // Window 1 and window 4 miss only "P1", window 2 also misses "P2", and window 3 misses
    // nothing. So the online event reopens windows 1 and 4 and moves them to the end, in order,
    // giving "2,3,1,4".
    Put(1, {Bed::kP1}, {"P1"});
    Put(2, {Bed::kP1}, {"P1", "P2"});
    Put(3, {Bed::kP1});
    Put(4, {Bed::kP1}, {"P1"});

    CProEventMsg online = DeviceEvent("P1", "back");
    OnDisplayDeviceOnline(wall(), Bed::kP1, online);

    EXPECT_EQ(Ids(), "2,3,1,4");
    EXPECT_THAT(Window(2)->names, ElementsAre("P2"));
    EXPECT_THAT(Window(1)->names, IsEmpty());
    // The reopen closes both windows on P1 and then opens them there, inside a single batch.
    EXPECT_THAT(Calls({"BeginBatch", "EndBatch", "CloseWindow", "OpenWindow"}),
                ElementsAre("BeginBatch", HasSubstr("CloseWindow " + Bed::kP1 + " 10001"),
                            HasSubstr("CloseWindow " + Bed::kP1 + " 10004"), HasSubstr("OpenWindow " + Bed::kP1),
                            HasSubstr("OpenWindow " + Bed::kP1), "EndBatch 0", "BeginBatch", "EndBatch 1"));
    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_DISPLAY_DEVICE_ONLINE));
    EXPECT_EQ(Posted<DISPLAY_DEVICE_ON_OFFLINE_MSG>(0).text, "back");
    // The reopened windows keep their channels.
    EXPECT_EQ(Uses(10), 1);

    // Nothing left to reopen: the message still goes, and no device is called.
    fakes().journal.clear();
    // Repeating the event after the keys are gone posts a second online message but starts no
    // batch and calls no device.
    OnDisplayDeviceOnline(wall(), Bed::kP1, online);
    EXPECT_THAT(Calls({"BeginBatch", "CloseWindow", "OpenWindow"}), IsEmpty());
    EXPECT_THAT(Codes(), ElementsAre(MESSAGE_DISPLAY_DEVICE_ONLINE, MESSAGE_DISPLAY_DEVICE_ONLINE));
}

TEST_F(ProcessorEventsTest, AWindowThatFailsToReopenIsReleasedClosedAndAnnounced)
{
    Put(1, {Bed::kP1}, {"P1"});
    Put(2, {Bed::kP2}, {"P1"});
    // P1 now refuses to open, so the reopen of window 1 fails. Window 2 carries the same key but
    // has no road to P1, so it is left alone and keeps output 20.
    fakes().processors->processorStatuses[Bed::kP1] = kNoProcessorDriver;
    fakes().processors->closeStatuses[Bed::kP1] = kServerOk;

    CProEventMsg online = DeviceEvent("P1");
    OnDisplayDeviceOnline(wall(), Bed::kP1, online);

    EXPECT_EQ(Ids(), "2");
    EXPECT_EQ(Uses(10), 0);
    EXPECT_EQ(Uses(20), 1);
    // The close message for the failed window is posted before the online announcement.
    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_CLOSE_WINDOW, MESSAGE_DISPLAY_DEVICE_ONLINE));
    EXPECT_EQ(Posted<MSG_CLOSE_WND>(0).wndid, 1);
    EXPECT_EQ(Posted<MSG_CLOSE_WND>(0).wallid, Bed::kWall);
}

TEST_F(ProcessorEventsTest, ProcessorAndInputKeysAreSetClearedAndForgotten)
{
    Put(1, {Bed::kP1});
    Put(2, {Bed::kP2});
    CProEventMsg any;

    // Flagging keys each window routed to P1 with the processor's id. Forgetting the key does not
    // reopen the window, so the order stays "1,2".
    FlagWindowsOfProcessor(wall(), Bed::kP1, any);
    EXPECT_THAT(Window(1)->names, ElementsAre(Bed::kP1));
    ForgetProcessorKey(wall(), Bed::kP1, any);
    EXPECT_THAT(Window(1)->names, IsEmpty());
    EXPECT_EQ(Ids(), "1,2");

    FlagWindowsOfProcessor(wall(), Bed::kP1, any);
    // Reopening a flagged window moves it to the end of the list.
    ReopenWindowsOfProcessor(wall(), Bed::kP1, any);
    EXPECT_EQ(Ids(), "2,1");

    // Channel group 10 takes any input of the processor.
    CProEventMsg input = DeviceEvent("input 3", "", CProEventMsg::kAnyKind);
    // Keys from an input event take the device name, here "input 3", and reopening by that key
    // moves window 2 back to the end. None of these calls posts a message.
    FlagWindowsOfChannelGroup(wall(), Bed::kP2, input);
    EXPECT_THAT(Window(2)->names, ElementsAre("input 3"));
    ReopenWindowsOfKey(wall(), Bed::kP2, input);
    EXPECT_EQ(Ids(), "1,2");
    EXPECT_THAT(Codes(), IsEmpty());
}

// One style event case: the event's `value` and `mask`, the window's style before and after, the
// expected id order, and whether the window list was pushed to the hooks.
struct STYLE_CASE {
    uint32_t value;
    uint32_t mask;
    int oldStyle;
    int newStyle;
    const char* order;
    bool pushed;
};

TEST_F(ProcessorEventsTest, AStyleEventMergesTheMaskedBitsAndPutsAnOnTopWindowAtTheEnd)
{
    // In the first case the old style 0x20 merged with 0x81 gives 0xA1. Only this case reorders
    // the windows to "2,1" and pushes the list. A `kNoStyle` value or a zero mask leaves the style
    // at 0x20, and no message is posted.
    for (const STYLE_CASE& test : {STYLE_CASE{0x81, 0x81, 0x20, 0xA1, "2,1", true},
                                   STYLE_CASE{0x41, 0x01, 0, 0x41, "1,2", false},
                                   STYLE_CASE{CProChangeStyleMsg::kNoStyle, 0x01, 0x20, 0x20, "1,2", false},
                                   STYLE_CASE{0x81, 0, 0x20, 0x20, "1,2", false}}) {
        SCOPED_TRACE(test.value);
        // Each case starts from an empty list and no posted messages, so ids, codes and indexes
        // are counted from zero.
        wall().Windows().Windows().clear();
        fakes().broadcaster->posted.clear();
        Put(1, {Bed::kP1}, {}, WT_DSP, test.oldStyle);
        Put(2, {Bed::kP1});
        // Hook pushes are counted from here, so the pushes made by `Put` itself are not taken as
        // the event's push.
        const size_t pushes = hooks.SendCount();

        CProChangeStyleMsg event;
        event.handle = 10001;
        event.style = test.value;
        event.mask = test.mask;
        OnProcessorWindowStyle(wall(), Bed::kP1, event);

        EXPECT_EQ(Window(1)->style, test.newStyle);
        EXPECT_EQ(Ids(), test.order);
        EXPECT_EQ(hooks.SendCount() > pushes, test.pushed);
        // An unchanged style posts nothing; any change posts one style message carrying the wall,
        // the window id, the new style and the event's mask.
        if (test.newStyle == test.oldStyle) {
            EXPECT_THAT(Codes(), IsEmpty());
            continue;
        }
        ASSERT_THAT(Codes(), ElementsAre(MESSAGE_CHANGE_WINDOW_STYLE));
        const auto& message = Posted<MSG_CHANGE_WND_STYLE>(0);
        EXPECT_EQ(message.wallid, Bed::kWall);
        EXPECT_EQ(message.wndid, 1);
        EXPECT_EQ(message.style, static_cast<uint32_t>(test.newStyle));
        EXPECT_EQ(message.mask, test.mask);
    }
}

TEST_F(ProcessorEventsTest, AnOpenEventForAListedHandleOnlyAppliesItsStyleMask)
{
    Put(1, {Bed::kP1}, {}, WT_DSP, 0x21);
    auto event = OpenEvent(10001, WT_DSP);
    event.style = CProChangeStyleMsg::kNoStyle;

    // An open event for a handle already on the wall does not add a window. With mask 0 nothing
    // changes; with mask 0x01 the style changes to the value checked and one style message is
    // posted, without reordering.
    event.styleMask = 0;
    OnProcessorWindowOpened(wall(), Bed::kP1, event);
    EXPECT_EQ(Window(1)->style, 0x21);
    EXPECT_THAT(Codes(), IsEmpty());

    event.styleMask = 0x01;
    OnProcessorWindowOpened(wall(), Bed::kP1, event);
    EXPECT_EQ(static_cast<uint32_t>(Window(1)->style), 0x80000020u);
    EXPECT_THAT(Codes(), ElementsAre(MESSAGE_CHANGE_WINDOW_STYLE));
    EXPECT_EQ(Ids(), "1");
}

TEST_F(ProcessorEventsTest, OpenAndChangeEventsThatCannotMakeAWindowAreIgnored)
{
    // The signal's path is put on the fake resources' list of listed applications; an application
    // open for that path is one of the events expected to make no window.
    auto signal = MakeSignal(kEventSignal);
    signal->extra = {{"path", "C:\\apps\\blocked.exe"}};
    bed.bed.Put(signal);
    fakes().resources->listedApplications = {"C:\\apps\\blocked.exe"};
    auto listed = OpenEvent<CProOpenDAPWndMsg>(7, WT_DAP);
    listed.applicationPath = "C:\\apps\\blocked.exe";

    std::vector<std::unique_ptr<CProOpenWndMsg>> ignored;
    // Ignored events: window types 5 and 7, a zero-width rectangle (left and right both 110), a
    // zero-height one (top and bottom both 70), a rectangle wholly at negative coordinates, and
    // the listed application. Each is passed to both the open and the change handler.
    for (const uint32_t type : {5u, 7u})
        ignored.push_back(std::make_unique<CProOpenWndMsg>(OpenEvent(5, type)));
    ignored.push_back(std::make_unique<CProOpenWndMsg>(OpenEvent(5, WT_DVP, 110, 20, 110, 70)));
    ignored.push_back(std::make_unique<CProOpenWndMsg>(OpenEvent(5, WT_DVP, 10, 70, 110, 70)));
    ignored.push_back(std::make_unique<CProOpenWndMsg>(OpenEvent(5, WT_DVP, -50, -20, -10, -5)));
    ignored.push_back(std::make_unique<CProOpenDAPWndMsg>(listed));
    for (const auto& event : ignored) {
        SCOPED_TRACE(event->windowType);
        OnProcessorWindowOpened(wall(), Bed::kP1, *event);
        OnProcessorWindowChanged(wall(), Bed::kP1, *event);
    }
    CProEventMsg wrongClass;
    OnProcessorWindowOpened(wall(), Bed::kP1, wrongClass);
    EXPECT_EQ(Ids(), "");
    EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(ProcessorEventsTest, AnApplicationWindowOfTheProcessorIsAdoptedWithTheSignalOfItsPath)
{
    Put(1, {Bed::kP1});
    auto signal = MakeSignal(kEventSignal);
    signal->name = "Map";
    signal->extra = {{"path", "C:\\apps\\map.exe"}, {"user", "ops"}};
    bed.bed.Put(signal);
    auto event = OpenEvent<CProOpenDAPWndMsg>(77, WT_DAP);
    event.applicationPath = "C:\\apps\\map.exe";
    // The adopted window takes the next id from the shared generator, so the expected id is read
    // just before the event and increased by one.
    const uint32_t nextId = CWndIDGenerator::GetInstance().NextId(WND_ID_RANGE_WINDOW) + 1;

    // Reported by P2: the rectangle of 10..110 by 20..70 is expected at x 110 on the wall, 100
    // wide and 50 high. The road runs from the signal whose "path" matches to P2, and the signal's
    // name becomes the style text.
    OnProcessorWindowOpened(wall(), Bed::kP2, event);

    ASSERT_EQ(wall().Windows().Windows().size(), 2u);
    const INNER_ZOLT_WINDOW& adopted = *wall().Windows().Windows().back();
    EXPECT_EQ(adopted.id, static_cast<int>(nextId));
    EXPECT_EQ(adopted.devhandle, 77);
    EXPECT_EQ(adopted.type, WT_DAP);
    EXPECT_EQ(adopted.styletext, "Map");
    EXPECT_EQ(adopted.wndrect, (WND_RECT{110, 20, 100, 50}));
    EXPECT_THAT(adopted.spathroad, ElementsAre(MakeTypedRoad(MakeEndpoint(kEventSignal, RT_SIGNAL, -1, 0x12),
                                                             MakeEndpoint(Bed::kP2, RT_PROCESSOR, 1, 0x12))));
    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_OPEN_WINDOW));
    EXPECT_EQ(Posted<MSG_OPEN_WND>(0).window->id, adopted.id);

    // An unknown path stays with the window, which shows no signal.
    auto unknown = OpenEvent<CProOpenDAPWndMsg>(78, WT_DAP);
    unknown.applicationPath = "C:\\apps\\other.exe";
    OnProcessorWindowOpened(wall(), Bed::kP2, unknown);
    EXPECT_EQ(wall().Windows().Windows().back()->text1, "C:\\apps\\other.exe");
    EXPECT_EQ(wall().Windows().Windows().back()->spathroad.front().src.oid, "");
}

TEST_F(ProcessorEventsTest, AStreamWindowTakesOverTheRoadThatFeedsItsDecoderAndGivesItBackOnClose)
{
    // The DVS matches the event's stream URL and channel, and the finder answers a trace of the
    // DVS at 5 with the camera's road through matrix output 44.
    auto dvs = std::make_shared<DVS_RESOURCE>();
    dvs->oid = kDvs;
    dvs->type = RT_DVS;
    dvs->output = 3;
    dvs->extra = {{"url", "rtsp://cam/1"}, {"channel", "2"}};
    bed.bed.Put(dvs);
    const SPATH_ROAD feed = MakeTypedRoad(MakeEndpoint(kCamera, RT_SIGNAL, 0, 3), MakeEndpoint(kDvs, RT_DVS, 5, 3),
                                          {MakeTypedHop(Bed::kMatrix, RT_MATRIX, 1, 44)});
    ledger().tracedRoads[{kDvs, 5}] = {feed};
    auto event = OpenEvent<CProOpenDNPWndMsg>(90, WT_DNP);
    event.streamUrl = "rtsp://cam/1";
    event.channel = 2;
    event.decoderChannel = 0x10005;

    OnProcessorWindowOpened(wall(), Bed::kP1, event);

    ASSERT_EQ(wall().Windows().Windows().size(), 1u);
    // The window's road keeps the feed's source and matrix hop, adds a hop through the DVS, and
    // ends at P1; output 44 is occupied by it.
    const SPATH_ROAD& road = wall().Windows().Windows().front()->spathroad.front();
    EXPECT_EQ(road.src, feed.src);
    EXPECT_THAT(road.routing, ElementsAre(feed.routing.front(), MakeTypedHop(kDvs, RT_DVS, 0x10005, 1, 3, 3)));
    EXPECT_EQ(road.dest, MakeEndpoint(Bed::kP1, RT_PROCESSOR, -1, 3));
    EXPECT_EQ(Uses(44), 1);

    CProCloseWndMsg close;
    close.handle = 90;
    // Closing the handle removes the window and releases output 44.
    OnProcessorWindowClosed(wall(), Bed::kP1, close);
    EXPECT_EQ(Ids(), "");
    EXPECT_EQ(Uses(44), 0);

    // Without such a DVS, a signal with those parameters is the source.
    auto camera = MakeSignal(kCamera);
    camera->output = 3;
    camera->extra = {{"url", "rtsp://cam/2"}, {"channel", "4"}};
    bed.bed.Put(camera);
    auto direct = OpenEvent<CProOpenDNPWndMsg>(91, WT_DNP);
    direct.streamUrl = "rtsp://cam/2";
    direct.channel = 4;
    OnProcessorWindowOpened(wall(), Bed::kP1, direct);
    ASSERT_EQ(wall().Windows().Windows().size(), 1u);
    EXPECT_THAT(wall().Windows().Windows().front()->spathroad,
                ElementsAre(MakeTypedRoad(MakeEndpoint(kCamera, RT_SIGNAL, -1, 3),
                                          MakeEndpoint(Bed::kP1, RT_PROCESSOR, -1, 3))));
}

TEST_F(ProcessorEventsTest, APictureWindowTakesTheRoadsIntoItsInputsAndOnToTheOutputsItCovers)
{
    // An area processor: no display device but itself, so the roads into its input stand as they are.
    const SPATH_ROAD feed = MakeTypedRoad(MakeEndpoint(kEventSignal, 0, -1), MakeEndpoint(Bed::kP1, RT_PROCESSOR, 3, 6),
                                          {MakeTypedHop(Bed::kMatrix, RT_MATRIX, 1, 50)});
    ledger().tracedRoads[{Bed::kP1, 3}] = {feed};
    // Inputs only on P2 give no window when P1 reports the event. Once P1's input 3 is listed, the
    // traced road is taken as it stands, with only the source retyped as a signal. `FindRoutes` is
    // never called.
    auto event = OpenEvent<CProOpenDSPWndMsg>(60, WT_DSP);
    event.inputs = {{Bed::kP2, {4}}};
    OnProcessorWindowOpened(wall(), Bed::kP1, event);
    EXPECT_EQ(Ids(), "");

    event.inputs = {{Bed::kP1, {3}}, {Bed::kP2, {4}}};
    OnProcessorWindowOpened(wall(), Bed::kP1, event);
    ASSERT_EQ(wall().Windows().Windows().size(), 1u);
    SPATH_ROAD expected = feed;
    expected.src = MakeEndpoint(kEventSignal, RT_SIGNAL, -1, 6);
    EXPECT_THAT(wall().Windows().Windows().front()->spathroad, ElementsAre(expected));
    EXPECT_THAT(Calls({"TraceOutputSource", "FindRoutes"}), ElementsAre("TraceOutputSource " + Bed::kP1 + " 3"));
    EXPECT_EQ(Uses(50), 1);

    // A processor built per output: each input's roads go on to the outputs that the window covers.
    const std::string bex = "KOLM_PROCESSOR.B";
    const std::list<SIGNAL_BOARD> outputs{MakeOutput("OUTB", {0, 0}, 0, 0), MakeOutput("OUTB", {1, 0}, 0, 1)};
    auto processor = MakeProcessor(bex, "Velmora Bex5000", 1, 2);
    processor->display = outputs;
    bed.bed.Put(processor);
    auto resource = MakeWallResource("KOLM_VWALL.bex", 1, 2);
    resource->pro = {{bex, {0, 0}, {1, 0}, outputs}};
    std::unique_ptr<CWall> bexWall = bed.bed.SetUpWall(resource);
    const std::string firstOutput = MakeSPathChannelKey(bex, outputs.front());
    SPATH_ROAD into = feed;
    into.dest = MakeEndpoint(bex, RT_PROCESSOR, 3, 6);
    into.routing.front().outport = 51;
    ledger().tracedRoads[{bex, 3}] = {into};
    const SPATH_ROAD onward = MakeTypedRoad(MakeEndpoint(bex, RT_PROCESSOR, 3),
                                            MakeEndpoint(firstOutput, RT_BHPROCDISPLAY, 0),
                                            {MakeTypedHop(bex, RT_PROCESSOR, 3, 7)});
    ledger().searchableRoads[bex] = {onward};
    event.inputs = {{bex, {3}}};

    OnProcessorWindowOpened(*bexWall, bex, event);

    ASSERT_EQ(bexWall->Windows().Windows().size(), 1u);
    SPATH_ROAD joined = into;
    joined.src.type = RT_SIGNAL;
    joined.dest = onward.dest;
    joined.routing.push_back(MakeTypedHop(bex, RT_PROCESSOR, 3, 7, 6));
    EXPECT_THAT(bexWall->Windows().Windows().front()->spathroad, ElementsAre(joined));
    EXPECT_EQ(ledger().UseCount(bex, 7), 1);
    EXPECT_EQ(Uses(51), 1);
}

TEST_F(ProcessorEventsTest, AChangedApplicationWindowOnlyGoesToTheEnd)
{
    auto app = MakeSignal(kEventSignal);
    // With the application model, a changed event for the window only moves it to the end: its
    // rectangle stays, no device is called and no message is posted.
    app->model = std::string(kAppSignalModel);
    bed.bed.Put(app);
    Put(1, {Bed::kP1}, {}, WT_DAP);
    Put(2, {Bed::kP1});
    const WND_RECT before = Window(1)->wndrect;

    auto event = OpenEvent(10001, WT_DAP);
    OnProcessorWindowChanged(wall(), Bed::kP1, event);

    EXPECT_EQ(Ids(), "2,1");
    EXPECT_EQ(Window(1)->wndrect, before);
    EXPECT_THAT(Calls({"BeginBatch", "MoveWindow", "CloseWindow"}), IsEmpty());
    EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(ProcessorEventsTest, AWindowMovedByTheProcessorKeepsItsRoadsThereAndLeavesTheOthers)
{
    // Window 1 runs to P1 and P2. The new rectangle, 10..60 by 20..70, is expected to keep only
    // the road to P1 (output 10 stays occupied) and to free output 11.
    Put(1, {Bed::kP1, Bed::kP2});
    Put(2, {Bed::kP1});

    auto event = OpenEvent(10001, WT_DSP, 10, 20, 60, 70);
    OnProcessorWindowChanged(wall(), Bed::kP1, event);

    EXPECT_EQ(Ids(), "2,1");
    const INNER_ZOLT_WINDOW& moved = *Window(1);
    EXPECT_EQ(moved.wndrect, (WND_RECT{10, 20, 50, 50}));
    ASSERT_EQ(moved.spathroad.size(), 1u);
    EXPECT_EQ(moved.spathroad.front().dest.oid, Bed::kP1);
    EXPECT_EQ(Uses(10), 1);
    EXPECT_EQ(Uses(11), 0);
    // The road it leaves is released through the finder's list entry, noting what it frees.
    EXPECT_THAT(JournalLinesWith(fakes().journal, "OccupyRoutes3"), ElementsAre("OccupyRoutes3 release 1 record"));
    // The window is closed on P2, the processor it left, and never moved on the device.
    const std::vector<std::string> calls = Calls({"MoveWindow", "CloseWindow"});
    EXPECT_THAT(calls, ElementsAre(HasSubstr("CloseWindow " + Bed::kP2 + " 10001")));
    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_MOVE_WINDOW));
    EXPECT_EQ(Posted<MSG_MOVE_WND>(0).wndrect, moved.wndrect);
}

TEST_F(ProcessorEventsTest, AWindowMovedOffTheProcessorIsClosedThereReleasedAndAnnounced)
{
    // The window has no road to P1, which reports it. It is closed on P1 in a batch, its road is
    // released, and a close message is posted.
    Put(1, {Bed::kP2});

    auto event = OpenEvent(10001, WT_DSP);
    OnProcessorWindowChanged(wall(), Bed::kP1, event);

    EXPECT_EQ(Ids(), "");
    EXPECT_EQ(Uses(10), 0);
    EXPECT_THAT(Calls({"BeginBatch", "CloseWindow", "EndBatch"}),
                ElementsAre("BeginBatch", HasSubstr("CloseWindow " + Bed::kP1 + " 10001"), "EndBatch 1"));
    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_CLOSE_WINDOW));
    EXPECT_EQ(Posted<MSG_CLOSE_WND>(0).wndid, 1);
}

TEST_F(ProcessorEventsTest, AClosedWindowIsClosedOnItsOtherProcessorsWhenItShowsOnTheReportingOne)
{
    // Window 1 shows only on P2, so P1's close is ignored. Window 2 shows on P1 as well, so it is
    // closed on P2 and both its outputs, 20 and 21, are released.
    Put(1, {Bed::kP2});
    Put(2, {Bed::kP1, Bed::kP2});
    CProCloseWndMsg close;

    close.handle = 10001;
    OnProcessorWindowClosed(wall(), Bed::kP1, close);
    EXPECT_EQ(Ids(), "1,2");
    EXPECT_THAT(Codes(), IsEmpty());

    close.handle = 10002;
    OnProcessorWindowClosed(wall(), Bed::kP1, close);
    EXPECT_EQ(Ids(), "1");
    EXPECT_EQ(Uses(20), 0);
    EXPECT_EQ(Uses(21), 0);
    EXPECT_THAT(Calls({"CloseWindow"}), ElementsAre(HasSubstr("CloseWindow " + Bed::kP2 + " 10002")));
    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_CLOSE_WINDOW));
    EXPECT_EQ(Posted<MSG_CLOSE_WND>(0).wndid, 2);
}

TEST_F(ProcessorEventsTest, AVolumeEventIsPassedOnAndLeavesTheWindowAsItWas)
{
    Put(1, {Bed::kP1});
    const INNER_ZOLT_WINDOW before = *Window(1);
    // Only the known handle 10001 produces a volume message. Handle 4 matches no window, and the
    // window's style, rectangle and place stay as they were.
    CProAduioVolumeChangeMsg volume;
    volume.handle = 10001;
    volume.volume = 0xFFFF;

    OnProcessorAudioVolume(wall(), Bed::kP1, volume);
    volume.handle = 4;
    OnProcessorAudioVolume(wall(), Bed::kP1, volume);

    ASSERT_THAT(Codes(), ElementsAre(MESSAGE_AUDIOVOLUME_CHANGED));
    const auto& message = Posted<MSG_AUDIO_VOLUME_CHANGED>(0);
    EXPECT_EQ(message.wallid, Bed::kWall);
    EXPECT_EQ(message.wndid, 1);
    EXPECT_EQ(message.volume, 0xFFFF);
    EXPECT_EQ(Window(1)->style, before.style);
    EXPECT_EQ(Window(1)->wndrect, before.wndrect);
    EXPECT_EQ(Ids(), "1");
}

} // namespace

namespace {

// How another thread finds the lock: "free", "shared" or "exclusive".
std::string LockState(std::shared_mutex& lock)
{
    // The probe runs on another thread through `std::async` with `launch::async`, because trying
    // to lock a `shared_mutex` on the thread that already holds it is undefined. `try_lock`
    // succeeds only when nobody holds the lock. `try_lock_shared` succeeds when it is held shared,
    // so a failure of both means it is held exclusively.
    return std::async(std::launch::async, [&lock] {
        if (lock.try_lock()) {
            lock.unlock();
            return "free";
        }
        if (lock.try_lock_shared()) {
            lock.unlock_shared();
            return "shared";
        }
        return "exclusive";
    }).get();
}

TEST(ProcessorEventDispatchTest, TheEventTableReachesEveryWallHoldingTheProcessorUnderItsSharedLock)
{
    ServerConfigScope config;
    // Alarm and event hooks that do nothing are installed; they are reset to null at the end so
    // other tests do not inherit them.
    CAlarmEventReport::GetInstance().SetHooks([](const void*, const WARN_INFO*) { return 0; },
                                              [](const void*, const EVENT_INFO*) { return 0; });
    CWallTestBed bed;
    ASSERT_TRUE(bed.multiWall.Init().Succeeded());
    bed.Put(MakeProcessor(Bed::kP1, "Velmora Quil", 1, 1));
    const std::vector<std::string> wallIds{"KOLM_VWALL.a", "KOLM_VWALL.b"};
    std::vector<std::shared_ptr<CWall>> walls;
    for (const std::string& oid : wallIds) {
        auto resource = MakeWallResource(oid, 1, 1);
        resource->pro = {{Bed::kP1, {0, 0}, {0, 0}, {MakeOutput("P1", {0, 0})}}};
        bed.Put(resource);
        bed.fakes.resources->Added(resource);
        walls.push_back(bed.multiWall.GetWall(oid));
        WINDOW_PTR window = MakeWindow(1);
        window->devhandle = 10001;
        window->style = 0x20;
        // The window list is changed only while holding the list's own lock exclusively.
        std::unique_lock listGuard(walls.back()->Windows().Lock());
        walls.back()->Windows().AddWindow(std::move(window));
    }
    bed.fakes.broadcaster->posted.clear();
    std::vector<std::string> states;
    // At each post the states of both walls' locks are recorded, so the test can see which lock
    // the posting thread holds.
    bed.fakes.broadcaster->onPost = [&] {
        states.push_back(LockState(walls[0]->Lock()) + " " + LockState(walls[1]->Lock()));
    };
    // The handlers are driven by their keys in the filled table. Each event is expected to reach
    // both walls, one at a time.
    PROCESSOR_EVENT_MAP handlers;
    FillProcessorEventHandlers(handlers);

    CProEventMsg online = DeviceEvent("P1");
    handlers.at(0x2001)(Bed::kP1, online);
    CProChangeStyleMsg style;
    style.handle = 10001;
    style.style = 0x81;
    style.mask = 0x81;
    handlers.at(0x3002)(Bed::kP1, style);

    // Each of the two events posts once per wall, with that wall's lock held shared and the other
    // wall's lock free.
    EXPECT_THAT(states, ElementsAre("shared free", "free shared", "shared free", "free shared"));
    std::vector<std::string> posted;
    for (const VMSG_PTR& message : bed.fakes.broadcaster->posted) {
        const auto* changed = dynamic_cast<const MSG_CHANGE_WND_STYLE*>(message.get());
        // Style messages are shown as their wall and new style: 161 is 0xA1, the old 0x20 merged
        // with the event's 0x81.
        posted.push_back(changed ? changed->wallid + " " + std::to_string(changed->style)
                                 : std::to_string(message->code));
    }
    EXPECT_THAT(posted, ElementsAre(std::to_string(MESSAGE_DISPLAY_DEVICE_ONLINE),
                                    std::to_string(MESSAGE_DISPLAY_DEVICE_ONLINE), "KOLM_VWALL.a 161",
                                    "KOLM_VWALL.b 161"));
    bed.multiWall.Uninit();
    // After `Uninit` no event walls remain installed.
    EXPECT_EQ(InstalledProcessorEventWalls(), nullptr);
    CAlarmEventReport::GetInstance().SetHooks(nullptr, nullptr);
}

} // namespace

namespace {

// The walls' own neighbours, offline, but for the resources and the event walls; one thread adopts, restyles and closes processor
// windows on two walls sharing the processor while another keys, reopens and asks the volume of the same windows.
TEST(WallProcessorEventThreadTest, EventsOnTwoThreadsKeepBothWallsWhole)
{
    // The walls' neighbours are bound offline, except the fake resources and the factory that
    // makes the processor event walls.
    const std::vector<std::string> wallIds{"KOLM_VWALL.a", "KOLM_VWALL.b"};
    OfflineDebugScope offline;
    CAlarmEventReport::GetInstance().SetHooks([](const void*, const WARN_INFO*) { return 0; },
                                              [](const void*, const EVENT_INFO*) { return 0; });
    FakeWallNeighbours fakes;
    WALL_NEIGHBOURS neighbours = BoundWallNeighbours();
    neighbours.resources = fakes.resources;
    neighbours.eventWalls = &MakeProcessorEventWalls;
    CMultiWall multiWall(neighbours);
    ASSERT_TRUE(multiWall.Init().Succeeded());
    fakes.resources->Put(MakeProcessor(Bed::kP1, "Velmora Quil", 1, 1));
    std::list<ZOLT_RESOURCE_PTR> walls;
    for (const std::string& oid : wallIds) {
        auto wall = MakeWallResource(oid, 1, 1);
        wall->pro = {{Bed::kP1, {0, 0}, {0, 0}, {MakeOutput("P1", {0, 0})}}};
        walls.push_back(wall);
    }
    multiWall.OnWallsAdded(walls);
    PROCESSOR_EVENT_MAP handlers;
    FillProcessorEventHandlers(handlers);
    constexpr int kRounds = 200;

    // Each round opens a window for a new handle, restyles it and closes the previous handle.
    // Closing handle 0 in the first round matches no window, and the last handle, kRounds, stays
    // open.
    std::thread windows([&] {
        for (int handle = 1; handle <= kRounds; ++handle) {
            auto opened = OpenEvent(handle, WT_DAP);
            handlers.at(0x3000)(Bed::kP1, opened);
            CProChangeStyleMsg style;
            style.handle = handle;
            style.style = 0x81;
            style.mask = 0x81;
            handlers.at(0x3002)(Bed::kP1, style);
            CProCloseWndMsg close;
            close.handle = handle - 1;
            handlers.at(0x3003)(Bed::kP1, close);
        }
    });
    // Runs at the same time as the window thread: it keys and reopens the windows of P1 and asks
    // the volume for a handle that may or may not exist yet.
    std::thread keys([&] {
        CProEventMsg any;
        for (int round = 1; round <= kRounds; ++round) {
            handlers.at(0x2006)(Bed::kP1, any);
            handlers.at(0x2005)(Bed::kP1, any);
            CProAduioVolumeChangeMsg volume;
            volume.handle = round;
            handlers.at(0x3004)(Bed::kP1, volume);
        }
    });
    windows.join();
    keys.join();
    // The last opened handle is never closed in the loop, so each wall must still list it.
    for (const std::string& oid : wallIds)
        EXPECT_NE(multiWall.GetWall(oid)->Windows().FindWindowByHandle(kRounds), nullptr) << oid;

    // Closing every handle from 0 to kRounds must leave both walls empty, including handles that
    // were reopened by the other thread.
    for (int handle = 0; handle <= kRounds; ++handle) {
        CProCloseWndMsg close;
        close.handle = handle;
        handlers.at(0x3003)(Bed::kP1, close);
    }
    for (const std::string& oid : wallIds)
        EXPECT_THAT(multiWall.GetWall(oid)->Windows().Windows(), IsEmpty()) << oid;
    multiWall.Uninit();
    CAlarmEventReport::GetInstance().SetHooks(nullptr, nullptr);
}

} // namespace
