/*
 * Tests the finder end to end on one small installation: a two-cube wall fed by a matrix, written
 * both as SQL rows in Resource.db and as matching records in the in-memory store.
 * InstalledFinderRun fills both forms in SetUp. WindowLife searches and occupies a road for each
 * signal and cube, records the graph, rules and plan, then releases everything. BothWays runs that
 * once from the database and once from memory, so ExpectAlike can compare every part. Other tests
 * cover the resource manager's add, modify and delete, the host look-up, and config items written
 * before start.
 */
#include "spath/InstalledFinder.h"

#include "core/diagnostics/DebugLogAgent.h"
#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/RoadOccupation.h"
#include "spath/graph/SignalTypes.h"

#include <set>
#include <vector>

namespace {

// Used wherever the SQL rows say HDMI, so the records match those rows.
constexpr int kInstalledHdmi = 7;
constexpr RESULT_STATUS kFound(MODULE_SPATH, 0);
const char* const kAdmin = "KOLM_CLIENT.admin";

// Two HDMI signals on the inputs of a matrix whose two outputs feed the cubes of a 1x2 wall; the right cube's
// second input loops through from the left cube. The right cube takes the matrix on its input 11, which carries
// a signal of two input units while offline debugging is on.
const char* const kInstallationSql = R"(
INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL) VALUES
    ('KOLM_SIGNAL.1', 'Camera', 'HDMI', 'CamA'), ('KOLM_SIGNAL.2', 'Desk', 'HDMI', 'CamB');
INSERT INTO KOLM_MATRIX (OID, NAME, MODEL, CTRLSTRING, GROUPID) VALUES
    ('KOLM_MATRIX.1', 'Hall matrix', 'GenMatrix', '', 'KOLM_MATRIX.ROOT.ID');
INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT) VALUES
    ('KOLM_MATRIX.1', 1, 'KOLM_SIGNAL.1', 'KOLM_SIGNAL', -1, 'HDMI'),
    ('KOLM_MATRIX.1', 2, 'KOLM_SIGNAL.2', 'KOLM_SIGNAL', -1, 'HDMI'),
    ('KOLM_UNIT.1', 1, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 1, 'HDMI'),
    ('KOLM_UNIT.2', 11, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 2, 'HDMI'),
    ('KOLM_UNIT.2', 2, 'KOLM_UNIT.1', 'KOLM_UNIT', 2, 'HDMI');
INSERT INTO OUTCHANNELPORT (OID, CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE) VALUES
    ('KOLM_MATRIX.1', 1, 'HDMI', '', 'NORMAL'), ('KOLM_MATRIX.1', 2, 'HDMI', '', 'NORMAL'),
    ('KOLM_UNIT.1', 2, 'HDMI', '1', 'NORMAL'),
    ('KOLM_UNIT.1', 19, 'HDMI', '1', 'Signal'), ('KOLM_UNIT.1', 1, 'HDMI', '19', 'Window'),
    ('KOLM_UNIT.2', 19, 'HDMI', '11/2', 'Signal'), ('KOLM_UNIT.2', 1, 'HDMI', '19', 'Window');
INSERT INTO KOLM_UNIT (OID, NAME, MODEL, CTRLSTRING, X, Y, GROUPID) VALUES
    ('KOLM_UNIT.1', 'Left', 'Cube-70', '', 0, 0, 'KOLM_UNIT.ROOT.ID'),
    ('KOLM_UNIT.2', 'Right', 'Cube-70', '', 1, 0, 'KOLM_UNIT.ROOT.ID');
INSERT INTO KOLM_VWALL (OID, NAME, [ROW], [COLUMN], GROUPID) VALUES ('KOLM_VWALL.1', 'Hall', 1, 2, 'KOLM_VWALL.ROOT.ID');
INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES
    ('KOLM_VWALL.1', 'KOLM_UNIT.1', 0, 0), ('KOLM_VWALL.1', 'KOLM_UNIT.2', 1, 0);
)";

// The signal record carries the same fields as a KOLM_SIGNAL row: oid, name, model and the HDMI
// output.
std::shared_ptr<SIGNAL_RESOURCE> SignalRecord(const std::string& oid, const std::string& name, const std::string& model)
{
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = oid;
    signal->type = RT_SIGNAL;
    signal->name = name;
    signal->model = model;
    signal->output = kInstalledHdmi;
    return signal;
}

std::shared_ptr<MATRIX_RESOURCE> MatrixRecord()
{
    auto matrix = std::make_shared<MATRIX_RESOURCE>();
    matrix->oid = "KOLM_MATRIX.1";
    matrix->type = RT_MATRIX;
    matrix->name = "Hall matrix";
    matrix->model = "GenMatrix";
    // Inputs 1 and 2 take the two signals at channel -1, as the INCHANNELPORT rows do.
    matrix->inport = {Input(1, {kInstalledHdmi}, {{"KOLM_SIGNAL.1", RT_SIGNAL, -1}}),
                      Input(2, {kInstalledHdmi}, {{"KOLM_SIGNAL.2", RT_SIGNAL, -1}})};
    matrix->outport = {Output(1, {kInstalledHdmi}), Output(2, {kInstalledHdmi})};
    return matrix;
}

// Each cube gets one signal channel 0x13 fed by all of its inputs and one window 1 fed by 0x13,
// matching the Signal and Window rows. For the right cube, inputs 11 and 2 make channel 0x13 list
// {2, 11}, which is the '11/2' of its row.
std::shared_ptr<CUBE_RESOURCE> CubeRecord(const std::string& oid, int x, std::vector<SPATH_INPUT_DYNAMIC> inputs)
{
    auto cube = std::make_shared<CUBE_RESOURCE>();
    cube->oid = oid;
    cube->type = RT_UNIT;
    cube->model = "Cube-70";
    cube->index = {x, 0};
    std::set<int> inputNumbers;
    for (const SPATH_INPUT_DYNAMIC& input : inputs)
        inputNumbers.insert(input.logicno);
    cube->inport = std::move(inputs);
    cube->signalchannel = {Output(0x13, {kInstalledHdmi}, inputNumbers)};
    cube->wndchannel = {Output(1, {kInstalledHdmi}, {0x13})};
    return cube;
}

// An IP-video camera decoded by a KB04 decoder whose output is the matrix's input 3.
const char* const kIpVideoSql = R"(
INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL) VALUES ('KOLM_SIGNAL.3', 'Gate', 'IPVIDEO', 'CamIp');
INSERT INTO KOLM_NDECOLLATOR (OID, NAME, MODEL, CTRLSTRING, GROUPID) VALUES
    ('KOLM_NDECOLLATOR.1', 'Gate decoder', 'Velmora KB04', '', 'KOLM_NDECOLLATOR.ROOT.ID');
INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT) VALUES
    ('KOLM_NDECOLLATOR.1', 1, 'KOLM_SIGNAL.3', 'KOLM_SIGNAL', -1, 'IPVIDEO'),
    ('KOLM_MATRIX.1', 3, 'KOLM_NDECOLLATOR.1', 'KOLM_NDECOLLATOR', 1, 'HDMI');
INSERT INTO OUTCHANNELPORT (OID, CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE) VALUES
    ('KOLM_NDECOLLATOR.1', 1, 'HDMI', '', 'NORMAL');
)";

// The installation of kInstallationSql as records.
void PutInstallation(CFakeResourceStore& memory)
{
    memory.Put(SignalRecord("KOLM_SIGNAL.1", "Camera", "CamA"));
    memory.Put(SignalRecord("KOLM_SIGNAL.2", "Desk", "CamB"));
    memory.Put(MatrixRecord());
    auto left = CubeRecord("KOLM_UNIT.1", 0, {Input(1, {kInstalledHdmi}, {{"KOLM_MATRIX.1", RT_MATRIX, 1}})});
    // Only the left cube has the pass-through output 2 fed from input 1, and this is what the
    // right cube's input 2 takes.
    left->outport = {Output(2, {kInstalledHdmi}, {1})};
    memory.Put(left);
    memory.Put(CubeRecord("KOLM_UNIT.2", 1,
                          {Input(11, {kInstalledHdmi}, {{"KOLM_MATRIX.1", RT_MATRIX, 2}}),
                           Input(2, {kInstalledHdmi}, {{"KOLM_UNIT.1", RT_UNIT, 2}})}));
}

// What one run of a window's life shows: the roads found, the graph, rules and switches after occupying them,
// and the graph and rules after releasing them.
struct RUN {
    // One answer per search, in the order the searches were given.
    std::vector<RESULT_STATUS> answers;
    // The roads of every search, in search order, moved in from each search's own list.
    SPATH_ROAD_LIST roads;
    std::string occupied;
    std::string plan;
    std::string released;
};

// kIpVideoSql as records, the matrix replaced by its larger self.
void PutIpVideo(CFakeResourceStore& memory)
{
    auto camera = SignalRecord("KOLM_SIGNAL.3", "Gate", "CamIp");
    camera->output = ST_IPVIDEO;
    memory.Put(camera);
    // The decoder takes IP video on input 1 and gives HDMI on output 1, and the matrix gains input
    // 3 from it. The larger matrix replaces the first one because Put keys on type and identifier.
    auto decoder = std::make_shared<NDECOLLATOR_RESOURCE>();
    decoder->oid = "KOLM_NDECOLLATOR.1";
    decoder->type = RT_NDECOLLATOR;
    decoder->model = "Velmora KB04";
    decoder->inport = {Input(1, {ST_IPVIDEO}, {{"KOLM_SIGNAL.3", RT_SIGNAL, -1}})};
    decoder->outport = {Output(1, {kInstalledHdmi})};
    memory.Put(decoder);
    auto matrix = MatrixRecord();
    matrix->inport.push_back(Input(3, {kInstalledHdmi}, {{"KOLM_NDECOLLATOR.1", RT_NDECOLLATOR, 1}}));
    memory.Put(matrix);
}

class InstalledFinderRun : public InstalledFinderTest {
protected:
    void SetUp() override
    {
        InstalledFinderTest::SetUp();
        // Both forms of the installation are written before any start, so each test chooses which
        // one to start from.
        Sql(kInstallationSql);
        PutInstallation(memory);
    }

    // Each signal to its cube, in turn, occupying the roads of each search that answers.
    RUN WindowLife(const std::vector<std::pair<std::string, std::string>>& searches)
    {
        RUN run;
        PlanMaps maps;
        for (const auto& [signal, cube] : searches) {
            SPATH_ROAD_LIST roads;
            run.answers.push_back(FindRoads(signal, {cube}, roads));
            // Occupy runs after every search, whatever the search answered, into one plan shared
            // by all searches.
            Occupy(roads, &maps.plan);
            // Splice moves the found roads into the run and leaves roads empty. The list that is
            // kept is the one released later.
            run.roads.splice(run.roads.end(), roads);
        }
        run.occupied = GraphText() + RuleText();
        run.plan = PlanText(maps.plan);
        PlanMaps released;
        // All roads are released together into a second plan, so the release switches are compared
        // apart from the occupation ones.
        Occupy(run.roads, &released.plan, true);
        run.released = GraphText() + RuleText() + PlanText(released.plan);
        return run;
    }

    // The same window life on the installation read from Resource.db and handed over by the in-memory store.
    std::pair<RUN, RUN> BothWays(const std::vector<std::pair<std::string, std::string>>& searches)
    {
        EXPECT_EQ(StartFromDatabase(), RESULT_STATUS(MODULE_SERVER, 0));
        RUN stored = WindowLife(searches);
        // StopFinder between the two runs resets the singletons, so the memory run starts from an
        // empty graph and empty rules.
        StopFinder();
        StartFromMemory(memory);
        RUN inMemory = WindowLife(searches);
        return {stored, inMemory};
    }

    static void ExpectAlike(const RUN& stored, const RUN& inMemory)
    {
        EXPECT_EQ(stored.answers, inMemory.answers);
        EXPECT_EQ(stored.roads, inMemory.roads);
        EXPECT_EQ(RoadsXml(stored.roads), RoadsXml(inMemory.roads));
        EXPECT_EQ(stored.occupied, inMemory.occupied);
        EXPECT_EQ(stored.plan, inMemory.plan);
        EXPECT_EQ(stored.released, inMemory.released);
    }

    // The graph's device names but the two that every graph has.
    std::set<std::string> DeviceNames() const
    {
        std::set<std::string> names;
        for (const auto& [name, device] : visitor.devices)
            if (device != visitor.rootDevice && device != visitor.ipVideoDevice)
                names.insert(name);
        return names;
    }

    // The same installation for the in-memory store.
    CFakeResourceStore memory;
};

// Each cube appears as three graph devices: the cube itself, its INTERFACE| device and its LOOP|
// device, beside the matrix.
const std::set<std::string> kInstalledDevices = {"KOLM_MATRIX.1", "INTERFACE|KOLM_UNIT.1", "LOOP|KOLM_UNIT.1",
    "KOLM_UNIT.1", "INTERFACE|KOLM_UNIT.2", "LOOP|KOLM_UNIT.2", "KOLM_UNIT.2"};
// The left road takes the matrix from input 1 to output 1, then the left cube's interface and loop
// to window 1.
const std::string kLeftRoad = "KOLM_SIGNAL.1 > KOLM_MATRIX.1 1>1 > INTERFACE|KOLM_UNIT.1 257>275 > "
                              "LOOP|KOLM_UNIT.1 275>1 > KOLM_UNIT.1:1\n";
const std::string kRightRoad = "KOLM_SIGNAL.1 > KOLM_MATRIX.1 1>2 > INTERFACE|KOLM_UNIT.2 65803>65811 > "
                               "LOOP|KOLM_UNIT.2 65811>65537 > KOLM_UNIT.2:65537\n";

TEST_F(InstalledFinderRun, TheStoredInstallationFillsTheGraphAndASignalReachesACubeThroughMatrixInterfaceAndLoop)
{
    ASSERT_EQ(StartFromDatabase(), RESULT_STATUS(MODULE_SERVER, 0));

    EXPECT_EQ(DeviceNames(), kInstalledDevices);
    EXPECT_EQ(visitor.FindDevice("INTERFACE|KOLM_UNIT.2")->FindInportLink(0x10102)->sources.begin()->name,
              "LOOP|KOLM_UNIT.1")
        << "a link to another cube is read back from the store while the manager announces the cubes";

    SPATH_ROAD_LIST roads;
    EXPECT_EQ(FindRoads("KOLM_SIGNAL.1", {"KOLM_UNIT.1"}, roads), kFound);
    EXPECT_EQ(RoadsText(roads), kLeftRoad);
    const std::string routing =
        R"(<routing><item type="KOLM_MATRIX" oid="KOLM_MATRIX.1" model="GenMatrix"><inportoutput>HDMI</inportoutput>)"
        R"(<outportoutput>HDMI</outportoutput><inport>1</inport><outport>1</outport></item>)"
        R"(<item type="KOLM_UNITINTERFACE" oid="INTERFACE|KOLM_UNIT.1" model=""><inportoutput>HDMI</inportoutput>)"
        R"(<outportoutput>HDMI</outportoutput><inport>257</inport><outport>275</outport></item>)"
        R"(<item type="KOLM_UNITLOOP" oid="LOOP|KOLM_UNIT.1" model=""><inportoutput>HDMI</inportoutput>)"
        R"(<outportoutput>HDMI</outportoutput><inport>275</inport><outport>1</outport></item></routing>)";
    EXPECT_EQ(RoadsXml(roads),
              R"(<roads version="1"><spathroad><item>)"
              R"(<dest type="KOLM_UNITWND" oid="KOLM_UNIT.1" model=""><channeloutput>HDMI</channeloutput>)"
              R"(<channel>1</channel></dest>)"
              R"(<src type="KOLM_SIGNAL" oid="KOLM_SIGNAL.1" model="CamA"><channeloutput>HDMI</channeloutput>)"
              R"(<channel>4294967295</channel></src>)" +
                  routing + "</item></spathroad></roads>");

    // What feeds the window's input now: the trace takes every output on the way once more, for its asker to
    // release.
    Occupy(roads, nullptr);
    SPATH_ROAD_LIST traced;
    {
        std::lock_guard<CSPathFinder> guard(finder);
        SPathTraceOutputSource("KOLM_UNIT.1", 1, traced);
    }
    EXPECT_EQ(RoadsText(traced), kLeftRoad);
    const std::shared_ptr<dynamic_outport_link> matrixOutput = visitor.FindDevice("KOLM_MATRIX.1")->GetOutportLink(1);
    // The count is 2: one use from the occupied road and one from the trace. Releasing the traced
    // roads and then the roads brings it back to 0.
    EXPECT_EQ(matrixOutput->useCount, 2);
    Occupy(traced, nullptr, true);
    Occupy(roads, nullptr, true);
    EXPECT_EQ(matrixOutput->useCount, 0);
}

TEST_F(InstalledFinderRun, ResourceDbAndTheInMemoryStoreGiveTheSameGraphRoadsCountsAndPlans)
{
    // Both searches use the same signal, so matrix outputs 1 and 2 both take input 1.
    const auto [stored, inMemory] = BothWays({{"KOLM_SIGNAL.1", "KOLM_UNIT.1"}, {"KOLM_SIGNAL.1", "KOLM_UNIT.2"}});

    EXPECT_EQ(stored.answers, std::vector<RESULT_STATUS>(2, kFound));
    EXPECT_EQ(RoadsText(stored.roads), kLeftRoad + kRightRoad);
    // Using find rather than equality lets the cubes' text follow in the snapshot without being
    // spelt out here.
    EXPECT_NE(stored.occupied.find("KOLM_MATRIX.1 type 4097 model 'GenMatrix'\n  in 1 <- KOLM_SIGNAL.1:-1\n"
                                   "  in 2 <- KOLM_SIGNAL.2:-1\n  out 1 use 1 from 1\n"
                                   "  out 2 use 1 from 1\n"),
              std::string::npos)
        << stored.occupied;
    EXPECT_EQ(stored.plan, "matrix KOLM_MATRIX.1 1>1\nmatrix KOLM_MATRIX.1 1>2\n"
                           "interface INTERFACE|KOLM_UNIT.1 257>275\ninterface INTERFACE|KOLM_UNIT.2 65803>65811\n"
                           "loop LOOP|KOLM_UNIT.1 275>1\nloop LOOP|KOLM_UNIT.2 65811>65537\n");
    EXPECT_EQ(stored.released.find(" use 1"), std::string::npos) << stored.released;
    ExpectAlike(stored, inMemory);
}

TEST_F(InstalledFinderRun, ItemsWrittenBeforeTheStartChangeTheOutcomesAlikeBothWays)
{
    Sql(kIpVideoSql);
    PutIpVideo(memory);
    // The config items are written before the start: the IP-video box model, the decoder's
    // accepted model, and offline debugging, whose effect on input 11 the answers below show.
    WriteConfig(R"(<item oid="IPVIDEO_BOX" value="1"><device><item model="CamIp"/></device></item>)"
                R"(<item oid="Velmora KB04" value="1"><device><item value="CamIp"/></device></item>)"
                R"(<item oid="@Develop-Offline-Debug" value="true"/>)");

    // The IP camera goes to the left cube, and signal 1 then tries the right cube, which takes the
    // matrix on its input 11.
    const auto [stored, inMemory] = BothWays({{"KOLM_SIGNAL.3", "KOLM_UNIT.1"}, {"KOLM_SIGNAL.1", "KOLM_UNIT.2"}});

    // Without the items the camera is refused by the decoder (0x1005) and the right cube takes the signal.
    EXPECT_EQ(stored.answers, (std::vector<RESULT_STATUS>{kFound, RESULT_STATUS(MODULE_SPATH, 0x1003)}))
        << "offline, input 11 of the right cube takes two input units";
    EXPECT_EQ(RoadsText(stored.roads), "KOLM_SIGNAL.3 > KOLM_NDECOLLATOR.1 1>1 > KOLM_MATRIX.1 3>1 > "
                                       "INTERFACE|KOLM_UNIT.1 257>275 > LOOP|KOLM_UNIT.1 275>1 > KOLM_UNIT.1:1\n");
    EXPECT_NE(stored.occupied.find("device rule CamIp\n  KOLM_SIGNAL.3 -> KOLM_NDECOLLATOR.1 x1\n"
                                   "input rule KOLM_NDECOLLATOR.1 accepts CamIp\n"
                                   "  in 1 carries KOLM_SIGNAL.3:-1 x1\n"),
              std::string::npos)
        << stored.occupied;
    // The plan records the decoder input that accepted the camera.
    EXPECT_NE(stored.plan.find("accepted KOLM_NDECOLLATOR.1 1\n"), std::string::npos) << stored.plan;
    EXPECT_NE(stored.released.find("device rule CamIp\ninput rule KOLM_NDECOLLATOR.1 accepts CamIp\n"),
              std::string::npos)
        << stored.released;
    ExpectAlike(stored, inMemory);
    // CheckDeviceRule is called under the finder's lock, as every other finder access here is.
    std::lock_guard<CSPathFinder> guard(finder);
    EXPECT_EQ(finder.CheckDeviceRule("KOLM_NDECOLLATOR.1", "CamIp"), RESULT_STATUS(MODULE_SERVER, 0));
    // CamA, a model the decoder was not configured with, is refused with 0x3007.
    EXPECT_EQ(finder.CheckDeviceRule("KOLM_NDECOLLATOR.1", "CamA"), RESULT_STATUS(MODULE_SERVER, 0x3007));
}


TEST_F(InstalledFinderRun, ChangesThroughTheResourceManagerReachTheGraph)
{
    ASSERT_EQ(StartFromDatabase(), RESULT_STATUS(MODULE_SERVER, 0));
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;

    // A third cube at x 2 is added through the manager, with the same input from matrix output 1.
    const ZOLT_RESOURCE_PTR added =
        CubeRecord("KOLM_UNIT.3", 2, {Input(1, {kInstalledHdmi}, {{"KOLM_MATRIX.1", RT_MATRIX, 1}})});
    ASSERT_EQ(Manager().AddResources(kAdmin, "KOLM_UNIT.ROOT.ID", {added}, results, messages),
              RESULT_STATUS(MODULE_SERVER, 0));
    SPATH_ROAD_LIST roads;
    EXPECT_EQ(FindRoads("KOLM_SIGNAL.1", {"KOLM_UNIT.3"}, roads), kFound);
    // The new cube's devices appear without a restart, so the manager's add reached the graph.
    EXPECT_EQ(RoadsText(roads), "KOLM_SIGNAL.1 > KOLM_MATRIX.1 1>1 > INTERFACE|KOLM_UNIT.3 131329>131347 > "
                                "LOOP|KOLM_UNIT.3 131347>131073 > KOLM_UNIT.3:131073\n");

    roads.clear();
    ASSERT_EQ(FindRoads("KOLM_SIGNAL.1", {"KOLM_UNIT.1"}, roads), kFound);
    // The left road stays occupied while the matrix is modified, to check that the modified device
    // keeps the use of matrix output 1.
    Occupy(roads, nullptr);
    const ZOLT_RESOURCE_PTR stored = Manager().GetResource(RT_MATRIX, "KOLM_MATRIX.1", true);
    auto matrix = std::dynamic_pointer_cast<MATRIX_RESOURCE>(stored);
    ASSERT_TRUE(matrix);
    // Input 4 has no source; the modification only needs to add a port.
    matrix->inport.push_back(Input(4, {kInstalledHdmi}));
    ASSERT_EQ(Manager().ModifyResource(matrix), RESULT_STATUS(MODULE_SERVER, 0));
    const std::shared_ptr<CSPathDevice> modified = visitor.FindDevice("KOLM_MATRIX.1");
    ASSERT_TRUE(modified);
    EXPECT_TRUE(modified->FindInportLink(4));
    const std::shared_ptr<dynamic_outport_link> occupied = modified->GetOutportLink(1);
    EXPECT_EQ(occupied->useCount, 1);
    EXPECT_EQ(occupied->currentInput, 1);

    // Deleting the right cube removes all three of its devices and leaves those of the new cube.
    const ZOLT_RESOURCE_PTR right = Manager().GetResource(RT_UNIT, "KOLM_UNIT.2", false);
    ASSERT_TRUE(right);
    ASSERT_EQ(Manager().DeleteResources(kAdmin, {right}, results, messages), RESULT_STATUS(MODULE_SERVER, 0));
    std::set<std::string> expected = kInstalledDevices;
    for (const char* gone : {"INTERFACE|KOLM_UNIT.2", "LOOP|KOLM_UNIT.2", "KOLM_UNIT.2"})
        expected.erase(gone);
    expected.insert({"INTERFACE|KOLM_UNIT.3", "LOOP|KOLM_UNIT.3", "KOLM_UNIT.3"});
    EXPECT_EQ(DeviceNames(), expected);
}

TEST_F(InstalledFinderRun, WithoutALookUpTheSignalCannotBeResolvedAndTheManagersLookUpResolvesIt)
{
    // The signal is then the only input of its matrix: no other candidate hides the failed look-up.
    Sql("DELETE FROM INCHANNELPORT WHERE OID = 'KOLM_MATRIX.1' AND CHANNEL = 2;");
    struct CASE {
        bool lookUp;
        RESULT_STATUS answer;
    };
    // Without a look-up, the search answers 0x1002 and finds no road. With the manager's look-up,
    // it finds the left road.
    for (const CASE& each : {CASE{false, RESULT_STATUS(MODULE_SPATH, 0x1002)}, CASE{true, kFound}}) {
        SCOPED_TRACE(each.lookUp);
        // Each case starts from a fresh manager and ends with StopFinder, so the second start sees
        // none of the first one's state.
        ASSERT_EQ(StartFromDatabase(each.lookUp), RESULT_STATUS(MODULE_SERVER, 0));
        SPATH_ROAD_LIST roads;
        EXPECT_EQ(FindRoads("KOLM_SIGNAL.1", {"KOLM_UNIT.1"}, roads), each.answer);
        EXPECT_EQ(RoadsText(roads), each.lookUp ? kLeftRoad : "");
        // The finder holds a CDebugLogAgent only when the host functions, which include
        // CreateAgent, were installed.
        EXPECT_EQ(dynamic_cast<CDebugLogAgent*>(finder.debugLog.get()) != nullptr, each.lookUp)
            << "the debug log comes from the host too";
        StopFinder();
    }
}

} // namespace
