/*
 * Tests how the matrix-device wall reacts to events other than its own open and close requests:
 * deletion of its matrix resource, closing the windows of a device, event devices joining or
 * leaving the key sets of windows, and a processor shown as a signal. MDeviceWallBed supplies
 * routes, a ledger of channel uses, a journal of controller calls and a fake broadcaster, whose
 * posted messages Messages() renders as "close <id> ''" lines. OpenThree builds one shared
 * starting state of three windows, so each test checks only what its own event changes. A last
 * test runs adds, key removals, opens, events and deletions on three threads and then checks that
 * no window still holds a removed key.
 */
#include "wall/special/MDeviceWall.h"

#include "devices/processors/ProSdkMsg.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/MDeviceWallBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/SourcePoint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

namespace {

const std::string kS1 = "KOLM_SIGNAL.s1";
const std::string kS2 = "KOLM_SIGNAL.s2";
const std::string kS3 = "KOLM_SIGNAL.s3";
// The bed's matrix, on which every route added here ends; the ledger's use counts are read per
// output of it.
const std::string kEventMatrix = MDeviceWallBed::kMatrix;
const std::string kProcessor = "KOLM_PROCESSOR.p";

// Builds an event message carrying only a device name and a kind, the two fields the wall's event
// handling is tested on here.
CProEventMsg Event(const std::string& device, uint32_t kind)
{
    CProEventMsg event;
    event.event.DeviceName = device;
    event.kind = kind;
    return event;
}

class MDeviceWallEventsTest : public ::testing::Test, protected MDeviceWallBed {
protected:
    // Three windows on outputs 3, 4 and 5: the first two through the processor, whose inputs are in the channel
    // groups 3 and 5; the third without it. Messages and journal start empty.
    void OpenThree()
    {
        AddRoute(kS1, 1, 3, {MakeTypedHop(kProcessor, RT_PROCESSOR, 0x0301, 13)});
        AddRoute(kS2, 2, 4, {MakeTypedHop(kProcessor, RT_PROCESSOR, 0x0501, 14)});
        AddRoute(kS3, 3, 5);
        ASSERT_EQ(Open(5, {Request(kS1, 3), Request(kS2, 4), Request(kS3, 5)}), RESULT_STATUS(MODULE_SERVER, 0));
        first = &WindowAt(0);
        second = &WindowAt(1);
        third = &WindowAt(2);
        // Clearing the results, posted messages and journal here lets each test compare only what
        // its own event produced.
        results.clear();
        bed.fakes.broadcaster->posted.clear();
        bed.fakes.journal.clear();
    }

    INNER_ZOLT_WINDOW* first = nullptr;
    INNER_ZOLT_WINDOW* second = nullptr;
    INNER_ZOLT_WINDOW* third = nullptr;
};

TEST_F(MDeviceWallEventsTest, DeletingTheMatrixClosesEveryWindowOnIt)
{
    // Init registers the wall with the resources' delete observers, three of them in this setup.
    wall.Init();
    EXPECT_THAT(bed.fakes.resources->deleteObservers, SizeIs(3));
    AddRoute(kS1, 1, 3);
    AddRoute(kS2, 2, 4);
    ASSERT_EQ(Open(5, {Request(kS1, 3), Request(kS2, 4)}), RESULT_STATUS(MODULE_SERVER, 0));
    const int firstId = WindowAt(0).id;
    const int secondId = WindowAt(1).id;
    results.clear();
    bed.fakes.broadcaster->posted.clear();

    auto matrix = std::make_shared<ZOLT_DEVICE_RESOURCE>();
    matrix->oid = kEventMatrix;
    matrix->type = RT_MDEVICE;
    // A deleted resource of type RT_MDEVICE with the matrix's oid is enough for the wall to close
    // every window ending on it, in list order.
    bed.fakes.resources->Deleted(matrix);

    EXPECT_THAT(Messages(),
                ElementsAre("close " + std::to_string(firstId) + " ''", "close " + std::to_string(secondId) + " ''"));
    EXPECT_THAT(wall.Windows().Windows(), IsEmpty());
    EXPECT_EQ(ledger.UseCount(kEventMatrix, 3), 0);
    EXPECT_EQ(ledger.UseCount(kEventMatrix, 4), 0);
    // Two release lines per closed window, matching the pair a single close gives in the reopen
    // test below.
    EXPECT_THAT(JournalLines("ReleaseControllers"), SizeIs(4));
    // The closes answer no client request, so neither result list gets an entry.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(closedResults, IsEmpty());
}

TEST_F(MDeviceWallEventsTest, ClosingTheWindowsOfADeviceLeavesTheOthers)
{
    OpenThree();
    const std::string firstClosed = "close " + std::to_string(first->id) + " ''";
    const std::string secondClosed = "close " + std::to_string(second->id) + " ''";

    // Only the first two windows pass the processor, so the third stays and, as the pointer check
    // shows, is the same object rather than a rebuilt one.
    wall.CloseWindowsOfDevices({kProcessor});

    EXPECT_THAT(Messages(), ElementsAre(firstClosed, secondClosed));
    ASSERT_THAT(wall.Windows().Windows(), SizeIs(1));
    EXPECT_EQ(&WindowAt(0), third);
}

TEST_F(MDeviceWallEventsTest, AnEventDeviceJoinsTheWindowsOnItsChannelGroup)
{
    OpenThree();
    CProEventMsg groupThree = Event("KOLM_IPC.cam3", 3);
    // Kind 3 matches only the first window's input group, while kind 10 reaches both windows
    // through the processor; the close-window message is not an event and adds no key.
    CProEventMsg wholeDevice = Event("KOLM_IPC.all", 10);
    CProCloseWndMsg otherClass;

    wall.AddEventDevice(kProcessor, groupThree);
    wall.AddEventDevice(kProcessor, wholeDevice);
    wall.AddEventDevice(kProcessor, otherClass);

    EXPECT_THAT(first->names, UnorderedElementsAre("KOLM_IPC.cam3", "KOLM_IPC.all"));
    EXPECT_THAT(second->names, ElementsAre("KOLM_IPC.all"));
    EXPECT_THAT(third->names, IsEmpty());
}

TEST_F(MDeviceWallEventsTest, AWindowLeftWithoutEventDevicesIsClosedAndOpenedAgain)
{
    OpenThree();
    // The first window holds only the key that goes away and the third holds one more, so only the
    // first is left without keys.
    first->names = {"KOLM_IPC.cam"};
    third->names = {"KOLM_IPC.cam", "KOLM_IPC.other"};
    const int id = first->id;
    const int handle = first->devhandle;

    CProEventMsg gone = Event("KOLM_IPC.cam", 5);
    wall.RemoveEventDevice(gone);

    // The emptied window is closed and opened again under the same id and device handle, and it
    // moves to the end of the list.
    EXPECT_THAT(Messages(), ElementsAre("close " + std::to_string(id) + " ''", "open " + std::to_string(id) + " ''"));
    ASSERT_THAT(wall.Windows().Windows(), SizeIs(3));
    EXPECT_EQ(&WindowAt(0), second);
    EXPECT_EQ(&WindowAt(1), third);
    const INNER_ZOLT_WINDOW& reopened = WindowAt(2);
    EXPECT_EQ(reopened.id, id);
    EXPECT_EQ(reopened.devhandle, handle);
    EXPECT_THAT(reopened.names, IsEmpty());
    EXPECT_THAT(third->names, ElementsAre("KOLM_IPC.other"));
    // Output 3 is back to one use because the reopen released the matrix and then switched it
    // again.
    EXPECT_EQ(ledger.UseCount(kEventMatrix, 3), 1);
    // Its matrix was released (then its empty closing map), then switched again.
    EXPECT_THAT(JournalLines("ReleaseControllers " + std::to_string(id)),
                ElementsAre("ReleaseControllers " + std::to_string(id) + " " + kEventMatrix + ":3=1;",
                            "ReleaseControllers " + std::to_string(id) + " "));
    EXPECT_THAT(JournalLines("SwitchControllers " + std::to_string(id)), SizeIs(1));

    // Removing the processor itself touches no window whose keys were already empty.
    bed.fakes.broadcaster->posted.clear();
    // Both windows through the processor now have empty key sets, so removing the processor posts
    // nothing.
    wall.RemoveDevice(kProcessor);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(MDeviceWallEventsTest, AProcessorShownAsASignalJoinsTheKeysOfItsWindows)
{
    OpenThree();
    // Only a window whose road passes the processor takes its name as a key; the third window has
    // no such hop.
    wall.AddKeyForSignal(kProcessor);
    EXPECT_THAT(first->names, ElementsAre(kProcessor));
    EXPECT_THAT(third->names, IsEmpty());
}

// A window on the matrix, holding the device key given.
WINDOW_PTR KeyedWindow(int id, const std::string& key)
{
    WINDOW_PTR window = MakeWindow(id);
    window->type = 5;
    // Every such window sits on output 3 of the matrix, so the matrix deletion in the thread test
    // can close any of them.
    window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", kEventMatrix, 3));
    window->names.insert(key);
    return window;
}

// Opens, event keys, reopens and deletions on several threads keep the lock order: finder, list, window.
TEST(MDeviceWallThreadTest, OpensEventsAndDeletionsRunAtOnce)
{
    CMultiWall multiWall(BoundWallNeighbours());
    CMDeviceWall wall(multiWall);
    auto matrix = std::make_shared<ZOLT_DEVICE_RESOURCE>();
    matrix->oid = kEventMatrix;
    matrix->type = RT_MDEVICE;

    std::thread reopening([&] {
        for (int round = 0; round < 200; ++round) {
            {
                // The list is changed only under its lock, held just for the add.
                std::unique_lock listGuard(wall.Windows().Lock());
                wall.Windows().AddWindow(KeyedWindow(round, "KOLM_IPC.cam"));
            }
            // Removing the key right after adding it leaves each added window without it, unless
            // the matrix deletion closed the window first.
            wall.RemoveDevice("KOLM_IPC.cam");
        }
    });
    std::thread opening([&] {
        INNER_ONLINE_USER_RESOURCE client(1);
        for (int round = 0; round < 200; ++round) {
            std::list<INNER_CREATE_WND_PARAM> requests{MDeviceWallBed::Request(kS1, 3)};
            WND_STATUSTREE_LIST results;
            wall.OpenWindows(client, requests, results);
        }
    });
    std::thread events([&] {
        CProEventMsg added = Event("KOLM_IPC.other", 10);
        for (int round = 0; round < 200; ++round) {
            wall.AddEventDevice(kEventMatrix, added);
            // Each round adds a key on the matrix and then deletes the matrix, closing whatever
            // windows the other threads have put on it.
            wall.OnResourcesDeleted({matrix});
        }
    });
    reopening.join();
    opening.join();
    events.join();

    // Whichever thread reached a window last, no window left may still hold the removed key.
    for (const WINDOW_PTR& window : wall.Windows().Windows())
        EXPECT_EQ(window->names.count("KOLM_IPC.cam"), 0u) << window->id;
}

} // namespace
