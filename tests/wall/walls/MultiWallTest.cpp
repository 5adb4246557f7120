/*
 * Tests the manager that holds every wall: how Init reads the server configuration into its
 * options and the process-wide option manager, and which resource changes it observes. It also
 * covers how wall records create, replace and destroy cube walls, and how the manager answers
 * queries about devices and scenes across its walls. Each test writes the configuration file
 * through a scoped helper and reads the fakes' call journal to see SDK and cube wall calls in
 * order. Options are process-wide, so the destructor empties them after each test.
 */
#include "wall/walls/MultiWall.h"

#include "core/ServerConfigScope.h"
#include "core/options/SysOptMgr.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// The manager's options go into the process-wide option manager; each test leaves it empty.
class MultiWallTest : public ::testing::Test {
protected:
    ~MultiWallTest() override
    {
        // Clearing here keeps options registered by one test's Init from being seen by the next.
        // The share protocol option is a separate global and is reset as well.
        CSysOptMgr::GetInstance().Clear();
        APShareProtocolOption().reset();
    }

    void WriteServerConfig(const std::string& items)
    {
        // The file holds the items inside one config element; an empty string leaves an empty
        // config.
        WriteFileBytes(config_.File(), "<serverconfig><config>" + items + "</config></serverconfig>");
    }

    static std::string Item(const std::string& oid, const std::string& value)
    {
        return "<item oid=\"" + oid + "\" value=\"" + value + "\"/>";
    }

    static RESULT_STATUS OptionValue(const std::string& name, std::string& value)
    {
        // Returns the lookup's status. The tests expect code 1 for a name that was not registered,
        // and value is then left as it was.
        return CSysOptMgr::GetInstance().GetValue(name, value);
    }

    // The cube-wall creations and deletions of the journal; a new wall's clearing also goes there.
    std::vector<std::string> CubeWallCalls() const
    {
        std::vector<std::string> calls;
        for (const std::string& line : journal_) {
            // The call rfind from position 0 checks only for a prefix, so lines such as
            // UnloadProcessorDrivers are left out.
            if (line.rfind("CreateWall ", 0) == 0 || line.rfind("DestroyCubeWall ", 0) == 0)
                calls.push_back(line);
        }
        return calls;
    }

    ServerConfigScope config_;
    CWallTestBed bed_;
    CMultiWall& multiWall_ = bed_.multiWall;
    std::vector<std::string>& journal_ = bed_.fakes.journal;
};

TEST_F(MultiWallTest, PreemptiveAndTheRepeatCountAreKeptFromTheOptionManagerYetReadTheFile)
{
    WriteServerConfig(Item("PREEMPTIVE", "true") + Item("ShowAllWndWhenOpenMultiWnd", "false"));
    ASSERT_TRUE(multiWall_.Init().Succeeded());
    EXPECT_TRUE(multiWall_.Options().IsPreemptive());
    EXPECT_FALSE(multiWall_.Options().ShowAllWndWhenOpenMultiWnd());

    // Without the file's items the option manager answers for registered options only.
    WriteServerConfig("");
    std::string value = "untouched";
    // PREEMPTIVE was read at Init yet not registered, so the lookup fails and value stays
    // untouched; PPARAM.MAX fails the same way.
    EXPECT_EQ(OptionValue("PREEMPTIVE", value).code, 1u);
    EXPECT_EQ(OptionValue("PPARAM.MAX", value).code, 1u);
    EXPECT_EQ(value, "untouched");
    // These are the registered values of options the first file did not set.
    for (const auto& [name, expected] : {std::pair{"ShowAllWndWhenApplyMode", "true"}, {"AllowVlinkUseManyProc", "false"},
                                         {"WEBCONFIG", "127.0.0.1:80"}, {"DVS_REPLACED", "true"},
                                         {"Open-Close-Dual-link", "false"}, {"Proc-Open-Close", "false"},
                                         {"AllowOperSameLevelWnd", "true"}, {"SP-As-EP", "false"},
                                         {"AP-Share-Protocol", "AP"}, {"CloseWndDelay", "100"}}) {
        EXPECT_TRUE(OptionValue(name, value).Succeeded()) << name;
        EXPECT_EQ(value, expected) << name;
    }
    // Init also creates the share protocol option, which the destructor resets.
    EXPECT_NE(APShareProtocolOption(), nullptr);
}

TEST_F(MultiWallTest, TheCloseDelayIsAHundredWhenNegativeOrMissing)
{
    // Options are read here before any Init, so these are the defaults.
    EXPECT_EQ(multiWall_.Options().CloseWndDelay(), 100);
    EXPECT_TRUE(multiWall_.Options().ShowAllWndWhenApplyMode());
    EXPECT_FALSE(multiWall_.Options().IsPreemptive());
    // A negative delay falls back to 100 while 0 is kept. Each case binds a new manager to the
    // same fakes and runs its own Init.
    for (const auto& [value, delay] : {std::pair{"-5", 100}, {"0", 0}, {"250", 250}}) {
        WriteServerConfig(Item("CloseWndDelay", value));
        CMultiWall multiWall(bed_.fakes.Bind());
        ASSERT_TRUE(multiWall.Init().Succeeded());
        EXPECT_EQ(multiWall.Options().CloseWndDelay(), delay) << value;
    }
}

TEST_F(MultiWallTest, TheTimeOutsDefaultToZeroThreeSecondsAndZero)
{
    ASSERT_TRUE(multiWall_.Init().Succeeded());
    // Unset, the IP video and vlink timeouts are 0 and the app timeout is 3000.
    EXPECT_EQ(multiWall_.Options().IpVideoDefTimeout(), 0);
    EXPECT_EQ(multiWall_.Options().AppDefTimeout(), 3000);
    EXPECT_EQ(multiWall_.Options().VlinkDefTimeout(), 0);

    WriteServerConfig(Item("IPVIDEO_DEF_TIMEOUT", "10") + Item("APP_DEF_TIMEOUT", "20") + Item("VLINK_DEF_TIMEOUT", "30"));
    CMultiWall multiWall(bed_.fakes.Bind());
    ASSERT_TRUE(multiWall.Init().Succeeded());
    EXPECT_EQ(multiWall.Options().IpVideoDefTimeout(), 10);
    EXPECT_EQ(multiWall.Options().AppDefTimeout(), 20);
    EXPECT_EQ(multiWall.Options().VlinkDefTimeout(), 30);
}

TEST_F(MultiWallTest, TheWallsNotClearedComeFromAListItemAndBadXmlLeavesThemOut)
{
    // The list item carries its walls as nested item elements, returned in file order.
    WriteServerConfig("<item oid=\"DisableClearCubeWall\"><wall><item>KOLM_VWALL.a</item><item>KOLM_VWALL.b</item>"
                      "</wall></item>");
    ASSERT_TRUE(multiWall_.Init().Succeeded());
    EXPECT_THAT(multiWall_.WallsNotCleared(), ElementsAre("KOLM_VWALL.a", "KOLM_VWALL.b"));

    // The file is cut off inside the list; Init still succeeds and the list is empty.
    WriteFileBytes(config_.File(), "<serverconfig><config><item oid=\"DisableClearCubeWall\"><wall><item>KOLM_VWALL.a");
    CMultiWall broken(bed_.fakes.Bind());
    ASSERT_TRUE(broken.Init().Succeeded());
    EXPECT_TRUE(broken.WallsNotCleared().empty());
}

TEST_F(MultiWallTest, AFailingSdkStopsInitBeforeOptionsAndObservers)
{
    bed_.fakes.cubeSdk->initStatus = RESULT_STATUS(MODULE_CUBESDK, 0x1028);

    // The SDK's own status comes back from Init unchanged.
    EXPECT_EQ(multiWall_.Init(), RESULT_STATUS(MODULE_CUBESDK, 0x1028));

    std::string value;
    // No option was registered and no observer added, yet the three processor event handlers are
    // present.
    EXPECT_EQ(OptionValue("ShowAllWndWhenApplyMode", value).code, 1u);
    EXPECT_EQ(bed_.fakes.resources->ObserverCount(), 0u);
    EXPECT_EQ(multiWall_.ProcessorEventHandlers().size(), 3u);
}

TEST_F(MultiWallTest, InitObservesWallsAndTheDeletionOfProcessorsAndCubes)
{
    ASSERT_TRUE(multiWall_.Init().Succeeded());
    const CFakeResourceMgr& resources = *bed_.fakes.resources;
    // Returns 0 for a type with no observers, without inserting one.
    auto countOf = [](const CFakeResourceMgr::OBSERVERS& observers, int type) {
        const auto found = observers.find(type);
        return found == observers.end() ? 0u : found->second.size();
    };
    EXPECT_EQ(countOf(resources.addObservers, RT_VWALL), 1u);
    EXPECT_EQ(countOf(resources.modifyObservers, RT_VWALL), 1u);
    EXPECT_EQ(countOf(resources.deleteObservers, RT_VWALL), 1u);
    EXPECT_EQ(countOf(resources.deleteObservers, RT_PROCESSOR), 1u);
    EXPECT_EQ(countOf(resources.deleteObservers, RT_UNIT), 1u);
    // There are five observers in all: add, modify and delete of walls, and delete of processors
    // and of cubes.
    EXPECT_EQ(resources.ObserverCount(), 5u);
}

TEST_F(MultiWallTest, WallResourceChangesCreateReplaceAndDeleteTheCubeWalls)
{
    ASSERT_TRUE(multiWall_.Init().Succeeded());
    journal_.clear();
    CFakeResourceMgr& resources = *bed_.fakes.resources;
    resources.Put(MakeCube("KOLM_UNIT.c1", {0, 0}));
    resources.Put(MakeCube("KOLM_UNIT.c2", {1, 0}));
    auto wall = MakeWallResource("KOLM_VWALL.w1", 1, 2);
    // The cube list gives c2 first, and the create call lists the cubes in that same order.
    wall->lsp = {{"KOLM_UNIT.c2", {1, 0}}, {"KOLM_UNIT.c1", {0, 0}}};

    resources.Added(wall);
    // The values 255 255 appear while syncStartIndex is unset; once it is set to 1,0 the call
    // shows 1 0.
    EXPECT_THAT(CubeWallCalls(), ElementsAre("CreateWall KOLM_VWALL.w1 1 2 255 255 KOLM_UNIT.c2 KOLM_UNIT.c1"));
    const std::shared_ptr<CWall> first = multiWall_.GetWall("KOLM_VWALL.w1");
    ASSERT_NE(first, nullptr);

    journal_.clear();
    wall->syncStartIndex = {1, 0};
    // Adding the same oid again builds a new wall in place of the old. The destroy call is
    // journalled only once the replaced wall is released, and first still holds the original.
    resources.Added(wall);
    EXPECT_EQ(CubeWallCalls(), std::vector<std::string>{"CreateWall KOLM_VWALL.w1 1 2 1 0 KOLM_UNIT.c2 KOLM_UNIT.c1"})
        << "the old wall is still held here";
    EXPECT_NE(multiWall_.GetWall("KOLM_VWALL.w1"), first);

    journal_.clear();
    // This time the replaced wall is held only by the manager, so its destroy comes before the new
    // create.
    resources.Added(wall);
    EXPECT_THAT(CubeWallCalls(), ElementsAre("DestroyCubeWall KOLM_VWALL.w1", "CreateWall KOLM_VWALL.w1 1 2 1 0 KOLM_UNIT.c2 "
                                                                       "KOLM_UNIT.c1"));

    journal_.clear();
    // A modification of an oid not yet known creates the wall, as an addition does.
    resources.Modified(MakeWallResource("KOLM_VWALL.w2", 1, 1));
    EXPECT_THAT(CubeWallCalls(), ElementsAre("CreateWall KOLM_VWALL.w2 1 1 255 255"));
    EXPECT_NE(multiWall_.GetWall("KOLM_VWALL.w2"), nullptr);

    journal_.clear();
    // A second modification of w2 journals a create and no destroy.
    resources.Modified(MakeWallResource("KOLM_VWALL.w2", 1, 1));
    EXPECT_THAT(CubeWallCalls(), ElementsAre("CreateWall KOLM_VWALL.w2 1 1 255 255"));

    journal_.clear();
    // Deleting destroys the cube wall and removes the wall from the map.
    resources.Deleted(wall);
    EXPECT_THAT(CubeWallCalls(), ElementsAre("DestroyCubeWall KOLM_VWALL.w1"));
    EXPECT_EQ(multiWall_.GetWall("KOLM_VWALL.w1"), nullptr);
}

TEST_F(MultiWallTest, OtherRecordsAreSkippedByTheWallObservers)
{
    ASSERT_TRUE(multiWall_.Init().Succeeded());
    journal_.clear();
    // A plain record of the wall type, not a wall record, is passed over by both observers.
    auto notAWall = std::make_shared<ZOLT_RESOURCE>("KOLM_VWALL.x", RT_VWALL, "x");

    bed_.fakes.resources->Added(notAWall);
    bed_.fakes.resources->Modified(notAWall);

    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(multiWall_.GetWall("KOLM_VWALL.x"), nullptr);
}

TEST_F(MultiWallTest, ADevicesModelComesFromAWallThenFromItsRecord)
{
    auto cube = MakeCube("KOLM_UNIT.c1", {0, 0});
    cube->model = "L-764";
    bed_.Put(cube);
    auto processor = MakeProcessor("KOLM_PROCESSOR.p1", "Velmora Bex7", 1, 1);
    bed_.Put(processor);
    auto wall = MakeWallResource("KOLM_VWALL.w1", 1, 1);
    wall->lsp = {{"KOLM_UNIT.c1", {0, 0}}};
    // OnWallsAdded is called directly, without Init, so no observer is involved.
    multiWall_.OnWallsAdded({wall});
    // The record that the wall was set up with answers, not a newer one of the resource manager.
    auto newer = MakeCube("KOLM_UNIT.c1", {0, 0});
    newer->model = "changed";
    bed_.Put(newer);

    EXPECT_EQ(multiWall_.GetDeviceModel("KOLM_UNIT.c1"), "L-764");
    EXPECT_EQ(multiWall_.GetDeviceModel("KOLM_PROCESSOR.p1"), "Velmora Bex7");
    // The processor's model comes from its record; unknown and empty ids give an empty string.
    EXPECT_EQ(multiWall_.GetDeviceModel("KOLM_PROCESSOR.unknown"), "");
    EXPECT_EQ(multiWall_.GetDeviceModel(""), "");
}

TEST_F(MultiWallTest, TheWallsThatShowAProcessorAnswerForItInIdentifierOrder)
{
    bed_.Put(MakeProcessor("P", "Velmora Bex5800", 1, 2));
    // Walls are added as b, a, c; c does not list the processor.
    for (const char* oid : {"KOLM_VWALL.b", "KOLM_VWALL.a", "KOLM_VWALL.c"}) {
        auto wall = MakeWallResource(oid, 1, 2);
        if (std::string(oid) != "KOLM_VWALL.c")
            wall->pro = {{"P", {0, 0}, {1, 0}, {MakeOutput("OUT", {0, 0})}}};
        multiWall_.OnWallsAdded({wall});
    }

    std::list<std::shared_ptr<CWall>> walls;
    multiWall_.CollectWallsWithDevice("P", walls);

    // The result is sorted by oid, a before b, whatever the order of adding.
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls.front()->GetWallResource()->oid, "KOLM_VWALL.a");
    EXPECT_EQ(walls.back()->GetWallResource()->oid, "KOLM_VWALL.b");
    EXPECT_TRUE(multiWall_.CheckProcessorModel("P"));
    // Q, never put into the bed, fails the check.
    EXPECT_FALSE(multiWall_.CheckProcessorModel("Q"));
}

TEST_F(MultiWallTest, ADeviceIsFreeOnOtherWallsWhateverTheNamedWallsOwnWindowsUse)
{
    for (const char* oid : {"KOLM_VWALL.a", "KOLM_VWALL.b"})
        multiWall_.OnWallsAdded({MakeWallResource(oid, 1, 1)});
    WINDOW_PTR window = MakeWindow(1);
    window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "KOLM_PROCESSOR.p1"));
    multiWall_.GetWall("KOLM_VWALL.a")->Windows().AddWindow(std::move(window));

    // The named wall's own windows are ignored. Naming a lets p1 count as free, naming b finds it
    // used on a, and an empty wall id finds it used as well.
    EXPECT_TRUE(multiWall_.IsDeviceFreeOnOtherWalls("KOLM_PROCESSOR.p1", "KOLM_VWALL.a", true));
    EXPECT_FALSE(multiWall_.IsDeviceFreeOnOtherWalls("KOLM_PROCESSOR.p1", "KOLM_VWALL.b", true));
    EXPECT_FALSE(multiWall_.IsDeviceFreeOnOtherWalls("KOLM_PROCESSOR.p1", "", false));
}

TEST_F(MultiWallTest, CaptureModeNamesTheFirstWallAndAddsTheOthersAsFurtherWalls)
{
    MODE_RESOURCE empty;
    // With no walls the mode is left empty.
    multiWall_.CaptureMode(empty);
    EXPECT_TRUE(empty.wallid.empty());
    EXPECT_TRUE(empty.slave_mode.empty());

    for (const char* oid : {"KOLM_VWALL.c", "KOLM_VWALL.a", "KOLM_VWALL.b"})
        multiWall_.OnWallsAdded({MakeWallResource(oid, 1, 1)});
    MODE_RESOURCE mode;
    multiWall_.CaptureMode(mode);

    // The lowest oid becomes the main wall and the rest follow as further walls in oid order,
    // whatever the order of adding.
    EXPECT_EQ(mode.wallid, "KOLM_VWALL.a");
    ASSERT_EQ(mode.slave_mode.size(), 2u);
    EXPECT_EQ(mode.slave_mode.front().wallid, "KOLM_VWALL.b");
    EXPECT_EQ(mode.slave_mode.back().wallid, "KOLM_VWALL.c");
}

TEST_F(MultiWallTest, UninitDropsTheWallsThenTheDriversThenTheSdk)
{
    ASSERT_TRUE(multiWall_.Init().Succeeded());
    multiWall_.OnWallsAdded({MakeWallResource("KOLM_VWALL.w1", 1, 1)});
    journal_.clear();

    EXPECT_TRUE(multiWall_.Uninit().Succeeded());

    // Teardown runs walls first, then drivers, then the SDK, whose call carries 0; the share
    // protocol option is gone afterwards.
    EXPECT_THAT(journal_, ElementsAre("DestroyCubeWall KOLM_VWALL.w1", "UnloadProcessorDrivers", "UninitCubeSDK 0"));
    EXPECT_EQ(multiWall_.GetWall("KOLM_VWALL.w1"), nullptr);
    EXPECT_EQ(APShareProtocolOption(), nullptr);
}

} // namespace
