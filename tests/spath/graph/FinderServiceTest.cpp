/*
 * Tests the finder service started over a fake resource store. Init registers the observers and
 * builds the graph's fixed devices and device rules, and the add, modify and delete notifications
 * turn resource records into graph devices. Records come from the helper functions below and reach
 * the finder through Announce or its On... methods. The tests check the result through
 * DeviceNames, Sources and the finder's lock count. SetUp and TearDown clear initialised so that
 * each test starts with an uninitialised finder, and TearDown also drops the device rules read
 * from the written config.
 */
#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/records/ProcessorRecords.h"
#include "spath/FakeProcessorDrivers.h"
#include "spath/RoadOccupation.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/SPathApi.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/DeviceRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kHdmiSignal = 7;

using ResourceList = std::list<ZOLT_RESOURCE_PTR>;
using Names = std::set<std::string>;

// A first Init answers with the SPATH module's code 0, and a repeated one with the server module's
// code 0, as the second-init test checks.
constexpr RESULT_STATUS kServiceDone(MODULE_SPATH, 0);
constexpr RESULT_STATUS kServerDone(MODULE_SERVER, 0);

// The finder started over a fake store, as the start-up starts it before the resource manager.
class FinderServiceTest : public NodeBuilderTest {
protected:
    void SetUp() override
    {
        NodeBuilderTest::SetUp();
        // Cleared so that an Init in the test runs as a first start-up and not as a repeated call.
        finder.initialised = false;
    }
    void TearDown() override
    {
        finder.initialised = false;
        // Device rules come from the config that Init reads, so they are removed before the next
        // test writes its own config.
        visitor.deviceRules.clear();
        NodeBuilderTest::TearDown();
    }

    void WriteConfig(const std::string& items)
    {
        // Wraps the items in the serverconfig and config elements and writes them to the file that
        // Init reads.
        WriteFileBytes(config.File(), "<serverconfig><config>" + items + "</config></serverconfig>");
    }
    // The graph's devices but the two that every graph has.
    Names DeviceNames() const
    {
        Names names;
        for (const auto& [name, device] : visitor.devices)
            if (device != visitor.rootDevice && device != visitor.ipVideoDevice)
                names.insert(name);
        return names;
    }
    void Announce(const CFakeResourceStore::OBSERVER_MAP& observers, const ResourceList& resources)
    {
        // Passes the resources to the observers in the map, the way a change in the store would
        // reach the finder.
        CFakeResourceStore::Announce(observers, resources);
    }

    // Records the calls to the processor driver; the deletion test counts them.
    CFakeProcessorDrivers drivers;
};

std::shared_ptr<MATRIX_RESOURCE> Matrix(const std::string& oid, std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                        std::vector<SPATH_OUTPUT_STATIC> outputs)
{
    auto matrix = DeviceRecord<MATRIX_RESOURCE>(oid, RT_MATRIX, "GenMatrix");
    matrix->inport = std::move(inputs);
    matrix->outport = std::move(outputs);
    return matrix;
}

// A cube at the wall's first place whose input 1 takes the matrix's output 1, and a quarter-picture input 4.
std::shared_ptr<CUBE_RESOURCE> FinderCube(const std::string& oid)
{
    auto cube = DeviceRecord<CUBE_RESOURCE>(oid, RT_UNIT, "Cube-70");
    cube->index = {0, 0};
    cube->inport = {Input(1, {kHdmiSignal}, {{"MTX.1", RT_MATRIX, 1}}), Input(4, {ST_QUARTER_PIC})};
    // Signal channel 0x13 lists input 1 and window channel 1 lists signal channel 0x13, which
    // links the cube's input to its window.
    cube->signalchannel = {Output(0x13, {kHdmiSignal}, {1})};
    cube->wndchannel = {Output(1, {kHdmiSignal}, {0x13})};
    return cube;
}

// A Bex5000 processor whose input 1 takes the matrix's output 2, with an audio input, a DP input (which gets a
// distributor) and one display entry.
std::shared_ptr<PROCESSOR_RESOURCE> Processor(const std::string& oid)
{
    auto processor = DeviceRecord<PROCESSOR_RESOURCE>(oid, RT_PROCESSOR, "Velmora Bex5000");
    // This display entry produces the two devices named after its address in the expected sets.
    processor->display = {{"10.0.0.5", {}, 1, 1}};
    // Input 3 produces the Audio|PROC.1 device and input 4 the 0-4.DP|PROC.1 device, as the
    // expected names show.
    processor->inport = {Input(1, {kHdmiSignal}, {{"MTX.1", RT_MATRIX, 2}}), Input(3, {ST_AUDIO}), Input(4, {ST_DP})};
    return processor;
}

std::shared_ptr<SIGNAL_RESOURCE> Signal(const std::string& oid)
{
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = oid;
    signal->type = RT_SIGNAL;
    // For a signal record, output holds its signal type, 7.
    signal->output = kHdmiSignal;
    return signal;
}

// Resource type -> number of observers in the map.
std::map<int, size_t> ObserversPerType(const CFakeResourceStore::OBSERVER_MAP& observers)
{
    std::map<int, size_t> counts;
    for (const auto& [type, list] : observers)
        counts[type] = list.size();
    return counts;
}

TEST_F(FinderServiceTest, InitObservesTenTypesButSignalsAndStartsGraphAndDeviceRules)
{
    // Registers rule rgb for model CamRgb under the IPVIDEO_BOX item.
    WriteConfig(R"(<item oid="IPVIDEO_BOX" value="2"><device><item model="CamRgb" rule="rgb"/></device></item>)");

    EXPECT_EQ(finder.Init(), kServiceDone);

    EXPECT_TRUE(finder.initialised);
    // Ten types, with one observer each in the add, modify and delete maps; RT_SIGNAL is not among
    // them.
    const std::map<int, size_t> oneEach = {{RT_MATRIX, 1},       {RT_MDEVICE, 1},   {RT_DVS, 1},
                                           {RT_NDECOLLATOR, 1},  {RT_DISTRIBUTOR, 1}, {RT_PROCESSOR, 1},
                                           {RT_UNIT, 1},         {RT_PREVIEW, 1},   {RT_DVR, 1},
                                           {RT_LABEL_BOX, 1}};
    EXPECT_EQ(ObserversPerType(store.addObservers), oneEach);
    EXPECT_EQ(ObserversPerType(store.modifyObservers), oneEach);
    EXPECT_EQ(ObserversPerType(store.deleteObservers), oneEach);
    // Init creates these two fixed devices by name, and DeviceNames leaves the first one out.
    EXPECT_TRUE(visitor.FindDevice("?IpVideo?"));
    EXPECT_TRUE(visitor.FindDevice("?AutoSelectSingalPreview?"));
    EXPECT_EQ(visitor.deviceRules.count("CamRgb"), 1u);

    // An unchanged lock count shows that announcing the signal made no change to the graph.
    const uint64_t locks = finder.LockCount();
    Announce(store.addObservers, {Signal("SIG.1")});
    EXPECT_TRUE(DeviceNames().empty()) << "signals never become devices through the observers";
    EXPECT_EQ(finder.LockCount(), locks);
}

TEST_F(FinderServiceTest, ASecondInitRegistersNothingAndKeepsGraphAndRules)
{
    WriteConfig(R"(<item oid="IPVIDEO_BOX" value="2"><device><item model="CamRgb" rule="rgb"/></device></item>)");
    ASSERT_EQ(finder.Init(), kServiceDone);
    // Pointers are kept so that the second Init can be checked for keeping the same objects, not
    // just equal ones.
    const std::shared_ptr<CSPathDeviceRule> rule = visitor.deviceRules["CamRgb"];
    const std::shared_ptr<CSPathDevice> hub = visitor.ipVideoDevice;
    WriteConfig(R"(<item oid="IPVIDEO_BOX" value="2"><device>
        <item model="CamRgb" rule="rgb"/><item model="CamHdmi" rule="hdmi"/></device></item>)");

    // The second Init answers the server code, adds no observer (still one per type) and does not
    // pick up the CamHdmi rule from the rewritten config.
    EXPECT_EQ(finder.Init(), kServerDone);

    EXPECT_EQ(ObserversPerType(store.addObservers).at(RT_MATRIX), 1u);
    EXPECT_EQ(ObserversPerType(store.deleteObservers).at(RT_UNIT), 1u);
    EXPECT_EQ(visitor.deviceRules["CamRgb"], rule) << "the rule and its counts stay";
    EXPECT_EQ(visitor.deviceRules.count("CamHdmi"), 0u);
    EXPECT_EQ(visitor.ipVideoDevice, hub);
}

TEST_F(FinderServiceTest, ChangesThatBuildNoNodeNeverTakeTheLock)
{
    // None of these builds a node: an empty list, a video wall record, a matrix record of the base
    // type with no channel lists, and a processor with the model "no family".
    const ResourceList nothingToBuild[] = {
        {},
        {std::make_shared<ZOLT_RESOURCE>("WALL.1", RT_VWALL, "")},
        {std::make_shared<ZOLT_RESOURCE>("MTX.brief", RT_MATRIX, "GenMatrix")},
        {DeviceRecord<PROCESSOR_RESOURCE>("PROC.none", RT_PROCESSOR, "no family")},
    };
    // Neither the add path nor the modify path may take the finder's lock for these lists.
    const uint64_t locks = finder.LockCount();
    for (const ResourceList& resources : nothingToBuild) {
        finder.OnResourcesAdded(resources);
        finder.OnResourcesModified(resources);
    }
    EXPECT_EQ(finder.LockCount(), locks);
    EXPECT_TRUE(DeviceNames().empty());
}

TEST_F(FinderServiceTest, OneAddedListBuildsEveryDeviceOfMatrixCubeAndProcessorInAnyOrder)
{
    store.Put(Signal("SIG.1"));
    const Names expected = {"MTX.1",          "INTERFACE|UNIT.1",    "LOOP|UNIT.1",    "UNIT.1",
                            "4|UNIT.1",       "PROC.1",              "10.0.0.5|PROC.1", "10.0.0.5:1-1|PROC.1",
                            "Audio|PROC.1",   "0-4.DP|PROC.1"};
    std::vector<ZOLT_RESOURCE_PTR> resources = {
        Matrix("MTX.1", {Input(1, {kHdmiSignal}, {{"SIG.1", RT_SIGNAL, -1}})},
               {Output(1, {kHdmiSignal}), Output(2, {kHdmiSignal})}),
        FinderCube("UNIT.1"), Processor("PROC.1")};
    // Sorting the pointers first lets next_permutation go through all six orders of the three
    // records.
    std::sort(resources.begin(), resources.end());
    do {
        // Each order starts from a fresh graph that holds only the fixed devices.
        visitor.Reset();
        visitor.Init();
        const uint64_t locks = finder.LockCount();

        finder.OnResourcesAdded(ResourceList(resources.begin(), resources.end()));

        EXPECT_EQ(finder.LockCount(), locks + 1) << "one graph change for the whole list";
        EXPECT_EQ(DeviceNames(), expected);
        // Whatever the order, the cube's interface gets MTX.1 output 1 on input 0x101, so links to
        // a device that comes later in the same list are still made.
        EXPECT_EQ(Sources("INTERFACE|UNIT.1", 0x101), (std::vector<std::pair<std::string, int>>{{"MTX.1", 1}}));
        EXPECT_EQ(Sources("PROC.1", 1), (std::vector<std::pair<std::string, int>>{{"MTX.1", 2}}));
    } while (std::next_permutation(resources.begin(), resources.end()));
}

TEST_F(FinderServiceTest, ModifyingAMatrixKeepsTheUseOfAnOccupiedOutputAndStalesADroppedOne)
{
    ASSERT_EQ(finder.Init(), kServiceDone);
    store.Put(Signal("SIG.1"));
    auto matrix = Matrix("MTX.1", {Input(1, {kHdmiSignal}, {{"SIG.1", RT_SIGNAL, -1}}), Input(2, {kHdmiSignal})},
                         {Output(1, {kHdmiSignal}), Output(2, {kHdmiSignal})});
    Announce(store.addObservers, {matrix});
    const SPATH_ROAD road = Road(Endpoint("SIG.1", RT_SIGNAL, -1, kHdmiSignal), {Hop("MTX.1", RT_MATRIX, 1, 2)},
                                 Endpoint("MON.1", RT_MDEVICE, 1, kHdmiSignal));
    {
        // The occupation runs with the finder's lock held.
        std::lock_guard<CSPathFinder> guard(finder);
        SPathOccupyRoutes({&road}, nullptr);
    }
    // Output 1 has no use; its link is kept to check it after the modification drops the output.
    const std::shared_ptr<dynamic_outport_link> dropped = Device("MTX.1")->GetOutportLink(1);

    // Input 3 is added, output 1 is dropped, and output 2 gets a second signal type while keeping
    // the use from the occupied road.
    matrix->inport.push_back(Input(3, {ST_DP}));
    matrix->outport = {Output(2, {kHdmiSignal, ST_DP})};
    Announce(store.modifyObservers, {matrix});

    EXPECT_EQ(InputsOf("MTX.1"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(OutputsOf("MTX.1"), std::vector<int>{2});
    const std::shared_ptr<dynamic_outport_link> kept = Device("MTX.1")->GetOutportLink(2);
    // Output 2 keeps the use count of 1 and current input 1 that the road gave it.
    EXPECT_EQ(kept->useCount, 1);
    EXPECT_EQ(kept->currentInput, 1);
    EXPECT_TRUE(dropped->stale);
    EXPECT_FALSE(kept->stale);
}

TEST_F(FinderServiceTest, DeletingRemovesTheDevicesOfTheResourceAndNothingElse)
{
    ASSERT_EQ(finder.Init(), kServiceDone);
    store.Put(Signal("SIG.1"));
    const auto processor = Processor("PROC.1");
    const ResourceList installation = {
        Matrix("MTX.1", {Input(1, {kHdmiSignal}, {{"SIG.1", RT_SIGNAL, -1}})},
               {Output(1, {kHdmiSignal}), Output(2, {kHdmiSignal})}),
        Matrix("MTX.2", {}, {}), FinderCube("UNIT.1"), processor};
    struct Case {
        ZOLT_RESOURCE_PTR deleted;
        Names removed;
    };
    // The cube record removes the interface, loop and cube devices but not 4|UNIT.1. An RT_MDEVICE
    // record with the same oid removes only UNIT.1. MTX.9 was never added and removes nothing. The
    // processor case leaves 0-4.DP|PROC.1 in place.
    const Case cases[] = {
        {processor, {"PROC.1", "10.0.0.5|PROC.1", "10.0.0.5:1-1|PROC.1", "Audio|PROC.1"}},
        {FinderCube("UNIT.1"), {"INTERFACE|UNIT.1", "LOOP|UNIT.1", "UNIT.1"}},
        {std::make_shared<ZOLT_RESOURCE>("MTX.2", RT_MATRIX, ""), {"MTX.2"}},
        {std::make_shared<ZOLT_RESOURCE>("MTX.9", RT_MATRIX, ""), {}},
        {std::make_shared<ZOLT_RESOURCE>("UNIT.1", RT_MDEVICE, ""), {"UNIT.1"}},
    };
    for (const Case& c : cases) {
        // The whole installation is rebuilt for each case, so each deletion is measured against
        // the same starting set.
        visitor.Reset();
        visitor.Init();
        Announce(store.addObservers, installation);
        const Names before = DeviceNames();

        Announce(store.deleteObservers, {c.deleted});

        Names expected;
        // Expected is the starting set minus the names the case removes.
        std::set_difference(before.begin(), before.end(), c.removed.begin(), c.removed.end(),
                            std::inserter(expected, expected.end()));
        EXPECT_EQ(DeviceNames(), expected) << c.deleted->oid;
    }
    // The installation is announced five times, but only one case deletes the processor, and the
    // driver sees exactly one remove for PROC.1.
    EXPECT_EQ(std::count(drivers.calls.begin(), drivers.calls.end(), "remove PROC.1"), 1);
}

} // namespace
