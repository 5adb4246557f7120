/*
 * Tests the snapshot manager through CSnapshotSeam, which can put it in the working state with a
 * file path and a set of pending processors. The fixture installs fake request walls for the
 * length of each test and provides a temporary folder for the snapshot file. A default-constructed
 * (finished) manager must neither capture nor lock. A working one writes the walls and the matrix
 * device windows as an XML scene. Restore runs only when the last pending processor reports ready
 * and no hold is set.
 */
#include "SnapshotSeam.h"
#include "core/FakeRequestWalls.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <future>

namespace {

MODE_WINDOW ModeWindow(const std::string& group)
{
    MODE_WINDOW window;
    window.groupid = group;
    return window;
}

std::vector<std::string> Groups(const pugi::xml_node& windowList)
{
    std::vector<std::string> groups;
    for (const pugi::xml_node& item : windowList.children("item"))
        groups.push_back(item.child_value("groupid"));
    return groups;
}

class SnapshotMgr : public testing::Test {
protected:
    std::shared_ptr<CFakeRequestWalls> walls = std::make_shared<CFakeRequestWalls>();
    // Declared after walls so it is built from the already created fake, which stays installed as
    // long as the fixture lives.
    ScopedRequestWalls installed{walls};
    TempDir folder;
};

} // namespace

TEST_F(SnapshotMgr, TheFinishedManagerCapturesNothingAndTakesNoLock)
{
    CSnapshotSeam snapshot;
    // The lock is held while another thread captures: if the finished manager took the lock, the
    // capture would block and wait_for would time out after 10 s.
    std::lock_guard held(snapshot.Lock());
    auto capture = std::async(std::launch::async, [&] { snapshot.Capture(); });
    ASSERT_EQ(capture.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(walls->captures, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SnapshotMgr, AReadyProcessorWithNothingPendingChangesNothing)
{
    // Runs both a finished manager and a working one with nothing pending; in both, a ready call
    // applies nothing, result stays -1 and the window stays.
    for (const bool working : {false, true}) {
        CSnapshotSeam finished;
        CSnapshotSeam empty(folder.File("snapshot.xml"), {});
        CSnapshotSeam& snapshot = working ? empty : finished;
        snapshot.Snapshot().window.push_back(ModeWindow("kept"));
        snapshot.OnProcessorReady("PROCESSOR.1");
        EXPECT_TRUE(walls->applied.empty());
        EXPECT_EQ(snapshot.Result(), -1);
        EXPECT_EQ(snapshot.Snapshot().window.size(), 1u);
    }
}

TEST_F(SnapshotMgr, ACaptureWritesTheWallsAndTheMatrixDeviceWindowsAsAScene)
{
    walls->wallState.wallid = "WALL.1";
    walls->wallState.window = {ModeWindow("first-wall")};
    MODE_SUBWALL second;
    second.wallid = "WALL.2";
    second.window = {ModeWindow("second-wall")};
    walls->wallState.slave_mode = {second};
    walls->matrixDeviceWindows = {ModeWindow("matrix-1"), ModeWindow("matrix-2")};
    CSnapshotSeam snapshot(folder.File("snapshot.xml"), {});

    snapshot.Capture();

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(folder.File("snapshot.xml").c_str()));
    const pugi::xml_node response = document.child("response");
    EXPECT_STREQ(response.attribute("version").value(), "1");
    const pugi::xml_node record = response.child("record");
    EXPECT_STREQ(record.child_value("wallid"), "WALL.1");
    EXPECT_EQ(Groups(record.child("window")), std::vector<std::string>{"first-wall"});
    std::vector<std::pair<std::string, std::vector<std::string>>> sets;
    for (const pugi::xml_node& item : record.child("slave-mode").children("item"))
        sets.emplace_back(item.attribute("wallid").value(), Groups(item.child("window")));
    // slave-mode lists the walls' own subwalls first, then one item with an empty wallid that
    // holds the matrix device windows in their order.
    EXPECT_EQ(sets, (decltype(sets){{"WALL.2", {"second-wall"}}, {"", {"matrix-1", "matrix-2"}}}));
}

TEST_F(SnapshotMgr, AHeldRestoreDoesNotRunWhenTheLastProcessorIsReady)
{
    CSnapshotSeam snapshot(folder.File("snapshot.xml"), {"PROCESSOR.1", "PROCESSOR.2"});
    snapshot.Snapshot().wallid = "WALL.1";
    snapshot.Snapshot().window.push_back(ModeWindow("restored"));

    // PROCESSOR.2 is not the last pending processor, so nothing is applied yet.
    snapshot.OnProcessorReady("PROCESSOR.2");
    EXPECT_TRUE(walls->applied.empty());
    // The hold is set before the last processor reports ready, so neither the restore nor the
    // request-server start may happen.
    snapshot.HoldRestore(true);
    snapshot.OnProcessorReady("PROCESSOR.1");
    EXPECT_TRUE(walls->applied.empty());
    EXPECT_EQ(snapshot.Result(), -1);
    EXPECT_EQ(snapshot.requestServerStarts, 0);
}

TEST_F(SnapshotMgr, TheReadyCallOfTheLastPendingProcessorRestoresAndStartsTheRequestServer)
{
    CSnapshotSeam snapshot(folder.File("snapshot.xml"), {"PROCESSOR.1", "PROCESSOR.2"});
    snapshot.Snapshot().wallid = "WALL.1";
    snapshot.Snapshot().window.push_back(ModeWindow("restored"));
    snapshot.Snapshot().slave_mode.emplace_back();

    snapshot.OnProcessorReady("PROCESSOR.2");
    EXPECT_TRUE(walls->applied.empty());
    EXPECT_EQ(snapshot.requestServerStarts, 0);
    // As the last pending processor, this call applies the snapshot once, empties its windows and
    // slave modes, sets result 0 and starts the request server once.
    snapshot.OnProcessorReady("PROCESSOR.1");

    EXPECT_EQ(snapshot.requestServerStarts, 1);
    ASSERT_EQ(walls->applied.size(), 1u);
    EXPECT_EQ(walls->applied.front().wallid, "WALL.1");
    EXPECT_EQ(walls->applied.front().window.size(), 1u);
    EXPECT_TRUE(snapshot.Snapshot().window.empty());
    EXPECT_TRUE(snapshot.Snapshot().slave_mode.empty());
    EXPECT_EQ(snapshot.Result(), 0);
}
