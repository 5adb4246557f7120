/*
 * Tests SetAutoScreenProtectConfig, which parses per-wall AutoScreenProtects items into the shared
 * AutoScreenProtectTable, rebuilds ScreenProtectActions from it and saves the file. It also tests
 * ScreenProtectActionTime, loading at start-up, and StopScreenProtect. Each action fires a notice
 * period before a start time, wrapped into the 86400-second day. With the default starts 0 and
 * 21600 and a notice of 600, a wall yields actions at 85800 and 21000.
 */
#include "SdkFolderTest.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/SdkConfig.h"
#include "cubesdk/tables/WallScreenProtect.h"

#include <sys/stat.h>

#include <atomic>
#include <utility>
#include <vector>

namespace {

std::string ProtectsText(const std::string& items)
{
    return "<VResource><AutoScreenProtects>" + items + "</AutoScreenProtects></VResource>";
}

std::string WallItem(const std::string& wallId, const std::string& fields)
{
    return "<item><wallid>" + wallId + "</wallid>" + fields + "</item>";
}

using ACTIONS = std::vector<std::pair<uint32_t, std::string>>;

ACTIONS Actions(const TIME_ACTION_LIST& list)
{
    // Flattens the action list into (time, text) pairs so whole lists compare in one EXPECT_EQ.
    ACTIONS actions;
    for (const auto& action : list)
        actions.emplace_back(action->time, action->text);
    return actions;
}

class ScreenProtectSettingsTest : public SdkFolderTest {
protected:
    std::string File() const { return ReadFileBytes(SdkFile("AutoScreenProtects.xml")); }
};

TEST_F(ScreenProtectSettingsTest, ASettingIsSavedAndAnnouncedTheNoticePeriodBeforeEachStart)
{
    EXPECT_EQ(SetAutoScreenProtectConfig(ProtectsText(WallItem("W1", "<forbid>0</forbid>"))),
        RESULT_STATUS(MODULE_CUBESDK, 0));
    // The actions follow start-time order (0, then 21600), so 85800 comes before 21000 rather than
    // the list being sorted by due time.
    EXPECT_EQ(Actions(ScreenProtectActions()), (ACTIONS{{85800, "W1"}, {21000, "W1"}}));
    EXPECT_EQ(File(), "<?xml version=\"1.0\"?><VResource version=\"1\"><AutoScreenProtects><item><wallid>W1</wallid>"
                      "<forbid>0</forbid><startTimes><item>0</item><item>21600</item></startTimes><runMode>1</runMode>"
                      "<protectMode>1</protectMode><runTime>60</runTime><advanceNofiyTime>600</advanceNofiyTime>"
                      "<cubeindex/></item></AutoScreenProtects></VResource>");
    // AutoScreenProtectsText is the saved content without the leading XML declaration.
    EXPECT_EQ(AutoScreenProtectsText(), File().substr(std::string("<?xml version=\"1.0\"?>").size()));

    // The stored times replace the default ones; the table's record is overwritten whole.
    SetAutoScreenProtectConfig(ProtectsText(WallItem("W1",
        "<forbid>0</forbid><startTimes><item>300</item></startTimes><advanceNofiyTime>700</advanceNofiyTime>"
        "<cubeindex><item>2</item></cubeindex><protectMode>2</protectMode>")));
    // The one stored start time replaces both defaults: 300 − 700 = −400, which wraps to 86000.
    EXPECT_EQ(Actions(ScreenProtectActions()), (ACTIONS{{86000, "W1"}}));
    const AUTO_SCREEN_PROTECT& record = *AutoScreenProtectTable().at("W1");
    EXPECT_EQ(record.cubeindex, (std::set<uint32_t>{2}));
    EXPECT_EQ(record.protectMode, 2);
    // runTime was absent from the new item, so 60 here is the default and not a value kept from
    // the earlier record.
    EXPECT_EQ(record.runTime, 60);

    SetAutoScreenProtectConfig(ProtectsText(WallItem("W1", "<forbid>1</forbid>")));
    // A forbidden wall produces no actions at all.
    EXPECT_TRUE(ScreenProtectActions().empty());
}

TEST_F(ScreenProtectSettingsTest, ActionTimesStayWithinTheDay)
{
    // Worked cases: 87300 − 600 = 86700 wraps to 300. 300 − 300 gives exactly 0. 100 − 90000 =
    // −89900 wraps to 82900. A negative notice of −200 moves the action later, to 300.
    const struct {
        uint32_t start;
        int32_t notice;
        uint32_t due;
    } cases[] = {{0, 600, 85800}, {21600, 600, 21000}, {300, 700, 86000}, {86400 + 900, 600, 300}, {300, 300, 0},
        {100, 90000, 82900}, {100, -200, 300}};
    for (const auto& c : cases)
        EXPECT_EQ(ScreenProtectActionTime(c.start, c.notice), c.due) << c.start << " " << c.notice;
}

TEST_F(ScreenProtectSettingsTest, OfTwoItemsForOneWallTheFirstStays)
{
    // The first W2 item stays (runTime 150) and the forbidding second one is ignored. W1's notice
    // of 0 puts its action at its own start, 3600. The expected list puts W1 first even though its
    // item came last.
    SetAutoScreenProtectConfig(ProtectsText(WallItem("W2", "<forbid>0</forbid><runTime>150</runTime>") +
                                            WallItem("W2", "<forbid>1</forbid><runTime>30</runTime>") +
                                            WallItem("W1", "<forbid>0</forbid><startTimes><item>3600</item>"
                                                           "</startTimes><advanceNofiyTime>0</advanceNofiyTime>")));
    EXPECT_EQ(AutoScreenProtectTable().size(), 2u);
    EXPECT_EQ(AutoScreenProtectTable().at("W2")->runTime, 150);
    EXPECT_EQ(Actions(ScreenProtectActions()), (ACTIONS{{3600, "W1"}, {85800, "W2"}, {21000, "W2"}}));
}

TEST_F(ScreenProtectSettingsTest, AnUnparsableTextRewritesTheFileFromTheUnchangedTable)
{
    // The table and the action list are seeded by hand, and the file holds junk, so the rebuild
    // after a failed parse can be seen.
    const AUTO_SCREEN_PROTECT_PTR record = FindOrAddAutoScreenProtect("W1");
    record->forbid = false;
    ScreenProtectActions().push_back(std::make_unique<ScreenProtect>(1, "stale"));
    WriteFileBytes(SdkFile("AutoScreenProtects.xml"), "stale");

    // Truncated XML still reports success. The existing record object survives unchanged, the
    // stale action is replaced by ones rebuilt from the table, and the file is rewritten from it.
    EXPECT_EQ(SetAutoScreenProtectConfig("<VResource><AutoScreenProtects><item>"), RESULT_STATUS(MODULE_CUBESDK, 0));
    EXPECT_EQ(AutoScreenProtectTable().size(), 1u);
    EXPECT_EQ(AutoScreenProtectTable().at("W1"), record);
    EXPECT_EQ(Actions(ScreenProtectActions()), (ACTIONS{{85800, "W1"}, {21000, "W1"}}));
    EXPECT_NE(File().find("<wallid>W1</wallid><forbid>0</forbid>"), std::string::npos);
}

TEST_F(ScreenProtectSettingsTest, AFailedSaveIsReportedWhileTableAndActionsAreReplaced)
{
    WriteFileBytes(SdkFile("AutoScreenProtects.xml"), "old");
    ASSERT_EQ(chmod(SdkFile("AutoScreenProtects.xml").c_str(), 0444), 0);
    // The save fails and CUBESDK_NOT_ALL_SAVED is returned. Even so, the table entry and both
    // actions have already been replaced, and only the file keeps "old".
    EXPECT_EQ(SetAutoScreenProtectConfig(ProtectsText(WallItem("W1", "<forbid>0</forbid>"))),
        RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NOT_ALL_SAVED));
    EXPECT_FALSE(AutoScreenProtectTable().at("W1")->forbid);
    EXPECT_EQ(ScreenProtectActions().size(), 2u);
    EXPECT_EQ(File(), "old");
}

TEST_F(ScreenProtectSettingsTest, TheStartLoadsTheFileOnceAndKeepsRecordsThatWallsHold)
{
    // FindOrAddAutoScreenProtect creates a default record: forbidden, with starts 0 and 21600.
    const AUTO_SCREEN_PROTECT_PTR held = FindOrAddAutoScreenProtect("W1");
    EXPECT_TRUE(held->forbid);
    EXPECT_EQ(held->startTimes, (std::set<uint32_t>{0, 21600}));
    // The lower-case file name is still found by the loader.
    WriteFileBytes(SdkFile("autoscreenprotects.xml"),
        ProtectsText(WallItem("W1", "<forbid>0</forbid>") + WallItem("W2", "<forbid>0</forbid>")));

    // Loading twice must not duplicate anything. The record W1 already held keeps its identity and
    // its forbid flag despite the file, while W2 is added from the file. The only actions come
    // from W2.
    LoadSdkConfig();
    LoadSdkConfig();
    EXPECT_EQ(AutoScreenProtectTable().at("W1"), held);
    EXPECT_TRUE(held->forbid);
    EXPECT_EQ(FindOrAddAutoScreenProtect("W2")->forbid, false);
    EXPECT_EQ(Actions(ScreenProtectActions()), (ACTIONS{{85800, "W2"}, {21000, "W2"}}));
}

TEST(WallScreenProtect, StoppingWithoutAThreadDoesNothing)
{
    // A default wall has neither a thread nor a stop event, and stopping it leaves both that way.
    WALL_SCREEN_PROTECT wall;
    StopScreenProtect(wall);
    EXPECT_FALSE(wall.thread.joinable());
    EXPECT_FALSE(wall.stopEvent);
}

TEST(WallScreenProtect, StoppingSignalsTheThreadAndWaitsForIt)
{
    WALL_SCREEN_PROTECT wall;
    std::atomic<bool> stopped{false};
    wall.stopEvent = std::make_shared<CEvent>();
    // The thread blocks on the shared event. StopScreenProtect must signal it, join the thread and
    // reset stopEvent, which is why stopped is true afterwards.
    wall.thread = CProgramThread([event = wall.stopEvent, &stopped] { stopped = event->Wait(); });
    StopScreenProtect(wall);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(wall.thread.joinable());
    EXPECT_FALSE(wall.stopEvent);
}

} // namespace
