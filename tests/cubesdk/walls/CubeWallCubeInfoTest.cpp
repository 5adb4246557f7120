/*
 * Checks how a scripted wall describes each cube: its input and output channel tables, its signal
 * resolution class, values read from cache or by query, and the QYR loop configuration. Each test
 * builds a wall with BuildWall from cubes of named models, calls one wall or adapter method, and
 * compares the outcome as rows or as text from Describe. The fixture's channels_, info_ and
 * results_ are reused across the calls of one test, so each check also shows whether a call
 * overwrites what an earlier one left there.
 */
#include "cubesdk/CubeWallStatuses.h"
#include "cubesdk/ScriptedCubeWallTest.h"

#include "cubesdk/adapter/CubeSDKDll.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "support/DeviceChannels.h"

namespace {

using namespace cube_wall_test;

using InputRows = std::vector<std::pair<int, std::set<int>>>;

// Flattens the inputs into (key, supported set) rows in the container's iteration order. It also
// expects each input's logicno to equal its key and its desc to be "CubeChann", so a mismatch is
// reported here and not only as a different row.
InputRows CubeInfoInputs(const CUBE_CHANNEL_DESC& channels)
{
    InputRows rows;
    for (const auto& [index, input] : channels.inputs) {
        EXPECT_EQ(input.logicno, index);
        EXPECT_EQ(input.desc, "CubeChann");
        rows.emplace_back(index, input.support);
    }
    return rows;
}

// Drops the keys of an output table and keeps the outputs in the map's ascending key order, so
// Describe lists output 0 before output 1.
std::vector<SPATH_OUTPUT_STATIC> Outputs(const std::map<int32_t, SPATH_OUTPUT_STATIC>& table)
{
    std::vector<SPATH_OUTPUT_STATIC> list;
    for (const auto& [key, output] : table)
        list.push_back(output);
    return list;
}

// Registers "X55" as an "LCD" model for the length of each test; the other members are
// out-parameters reused within a test.
class CubeWallCubeInfo : public ScriptedCubeWallTest {
protected:
    CScopedCubeModels rows_{{RegistryRow("X55", "LCD")}};
    CUBE_CHANNEL_DESC channels_;
    SIGNAL_RESOLUTION_INFO info_;
    DEVICE_CMD_RESULT_LIST results_;
};

TEST_F(CubeWallCubeInfo, EachPanelModelDescribesItsInputChannels)
{
    BuildWall(1, 3, {Cube(0, 0, "QK7140", kCom3), Cube(0, 1, "L-764", kCom3), Cube(0, 2, "QOV-X", kCom3)});
    // The QK7140 has five inputs, keys 0 to 4, and no signal table, so signalOutputs stays empty
    // and its one normal output 0 draws on all five inputs.
    EXPECT_EQ(wall_.GetCubeChannels({0, 0}, channels_), kDone);
    EXPECT_EQ(CubeInfoInputs(channels_), (InputRows{{0, {5}}, {1, {7}}, {2, {6}}, {3, {8}}, {4, {128}}}));
    EXPECT_EQ(Describe(Outputs(channels_.normalOutputs)), "0 [6] from {0 1 2 3 4}");
    EXPECT_EQ(Describe(Outputs(channels_.windowOutputs)), "128 [6] from {0}");
    EXPECT_TRUE(channels_.signalOutputs.empty());

    // The same channels_ is reused for the L-764. The expected rows hold nothing of the QK7140
    // (input 3 now supports {1}, not {8}), so the call replaces the description rather than
    // merging into it.
    EXPECT_EQ(wall_.GetCubeChannels({0, 1}, channels_), kDone);
    EXPECT_EQ(CubeInfoInputs(channels_), (InputRows{{0, {5}}, {1, {7}}, {2, {6}}, {3, {1}}, {4, {6, 7, 20}}, {6, {5}},
                                     {8, {6}}, {9, {1, 6, 20}}}));
    EXPECT_EQ(Describe(Outputs(channels_.normalOutputs)), "0 [6] from {0 1 2 3 4 6 8 9} | 1 [6] from {2 4}");
    EXPECT_EQ(Describe(Outputs(channels_.windowOutputs)), "128 [6] from {0}");
    EXPECT_EQ(Describe(Outputs(channels_.signalOutputs)), "0 [20] from {1}");

    // The QOV-X call succeeds but writes nothing: the preset engine survives and inputs stay
    // empty. Row 1 lies outside the 1 x 3 wall and is refused.
    CUBE_CHANNEL_DESC untouched;
    untouched.engine = "kept";
    EXPECT_EQ(wall_.GetCubeChannels({0, 2}, untouched), kDone);
    EXPECT_EQ(untouched.engine, "kept");
    EXPECT_TRUE(untouched.inputs.empty());
    EXPECT_EQ(wall_.GetCubeChannels({1, 0}, untouched), Sdk(CUBESDK_NO_SUCH_CUBE));
}

TEST_F(CubeWallCubeInfo, TheAdapterListsAPanelsChannelsInKeyOrderWithSignalChannelsForEveryPanel)
{
    BuildWall(1, 2, {Cube(0, 0, "QK7140", kCom3), Cube(0, 1, "L-764", kCom3)});
    CUBE_SDK_TABLE table;
    // Stands in for the SDK entry. It checks that the wall key passes through unchanged and
    // forwards the call to the scripted wall.
    table.GetCubeChannels = [this](const std::string& wallKey, CUBE_POSITION position, CUBE_CHANNEL_DESC& channels) {
        EXPECT_EQ(wallKey, "W");
        return wall_.GetCubeChannels(position, channels);
    };
    CCubeSDKDll adapter;
    adapter.Init(table);
    CUBE_HARDWAREINFO info;
    // GRID_INDEX{1, 0} yields the L-764's eight inputs, so it reaches the cube at position {0, 1};
    // GRID_INDEX{0, 0} below reaches the QK7140 at {0, 0}.
    EXPECT_EQ(adapter.GetCubeChannels("W", GRID_INDEX{1, 0}, info), kDone);
    EXPECT_EQ(info.status, kDone);
    // ASSERT ends the test before back() is read if the list is short.
    ASSERT_EQ(info.inport.size(), 8u);
    EXPECT_EQ(info.inport.back().logicno, 9);
    EXPECT_EQ(info.inport.back().support, (std::set<int>{1, 6, 20}));
    EXPECT_EQ(info.inport.back().desc, "CubeChann");
    EXPECT_EQ(Describe(info.outport), "0 [6] from {0 1 2 3 4 6 8 9} | 1 [6] from {2 4}");
    EXPECT_EQ(Describe(info.wndchannel), "128 [6] from {0}");
    EXPECT_EQ(Describe(info.signalchannel), "0 [20] from {1}");

    // A "QK7140" has no signal table: its outputs serve as its signal channels, so that its window channel 128,
    // fed by channel 0, is reached from its inputs.
    EXPECT_EQ(adapter.GetCubeChannels("W", GRID_INDEX{0, 0}, info), kDone);
    EXPECT_EQ(Describe(info.outport), "0 [6] from {0 1 2 3 4}");
    EXPECT_EQ(Describe(info.signalchannel), "0 [6] from {0 1 2 3 4}");
    EXPECT_EQ(Describe(info.wndchannel), "128 [6] from {0}");
}

TEST_F(CubeWallCubeInfo, OnlyAMarrowCubesSignalTypeOrBoardGivesAResolutionClass)
{
    BuildWall(1, 2, {Cube(0, 0, "QOV-X", kCom3), Cube(0, 1, "QOV3", kSystem7)});
    // Both fields are preset to values no call returns, so the checks show that each call writes
    // both.
    info_.format = 7;
    info_.resolutionClass = 9;
    // A cube on COM3 rather than on a Marrow system gets class 0 and format 1 for this type.
    EXPECT_EQ(wall_.GetSignalResolution({0, 0}, 1, 21, info_), kDone);
    EXPECT_EQ(info_.resolutionClass, 0);
    EXPECT_EQ(info_.format, 1);

    // Rows of (input side, type, expected class) for the Marrow QOV3 with no cached board. On side
    // 1, types 21, 24 and 26 give 10, types 22 and 25 give 11, and types 20 and 23 give 0. On side
    // 0, type 11 gives 10.
    const std::vector<std::tuple<uint8_t, int32_t, int32_t>> byType{
        {1, 20, 0}, {1, 21, 10}, {1, 24, 10}, {1, 26, 10}, {1, 22, 11}, {1, 25, 11}, {1, 23, 0}, {0, 11, 10}};
    for (const auto& [inputSide, type, resolutionClass] : byType) {
        EXPECT_EQ(wall_.GetSignalResolution({0, 1}, inputSide, type, info_), kDone);
        EXPECT_EQ(info_.resolutionClass, resolutionClass) << int{inputSide} << " " << type;
        EXPECT_EQ(info_.format, 1);
    }

    // Side 1 type 12 matches no type row, and with no board cached the call is refused.
    EXPECT_EQ(wall_.GetSignalResolution({0, 1}, 1, 12, info_), Sdk(CUBESDK_UNKNOWN_OPERATION))
        << "nothing cached, and the version names are not operations";
    // Rows of (board, side, type, class, format). HN86FMP19 gives class 12 and format 2 for side 1
    // types 12 and 10 and for side 0 type 1. HN86YO19II gives them only for side 0 type 1. Every
    // other pairing gives class 0 and format 1.
    const std::vector<std::tuple<std::string, uint8_t, int32_t, int32_t, uint8_t>> byBoard{
        {"HN86FMP19", 1, 12, 12, 2}, {"HN86FMP19", 1, 10, 12, 2}, {"HN86FMP19", 0, 1, 12, 2},
        {"HN86YO19II", 0, 1, 12, 2}, {"HN86YO19II", 1, 12, 0, 1}, {"HN86FMP19", 0, 12, 0, 1}, {"OTHER", 0, 1, 0, 1}};
    for (const auto& [board, inputSide, type, resolutionClass, format] : byBoard) {
        // Assigning the whole map replaces the previous row's board, so each row sees only its
        // own.
        Driver(1).hardwareInfo = {{"softwareVersion_MainMCU", "1.0.9"}, {"BoardType_Proc", board}};
        EXPECT_EQ(wall_.GetSignalResolution({0, 1}, inputSide, type, info_), kDone);
        EXPECT_EQ(info_.resolutionClass, resolutionClass) << board << " " << int{inputSide} << " " << type;
        EXPECT_EQ(info_.format, format);
    }
    // Row 2 lies outside the 1 x 2 wall.
    EXPECT_EQ(wall_.GetSignalResolution({2, 2}, 1, 12, info_), Sdk(CUBESDK_NO_SUCH_CUBE));
    // Every class came from tables and cached hardware info; nothing went to the Marrow link.
    EXPECT_TRUE(marrow_->Calls().empty());
}

TEST_F(CubeWallCubeInfo, AValueThatNeitherTheCacheNorAQueryGivesIsNotRead)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    std::map<std::string, std::string> values{{"CubePower", ""}};
    // With no cached CubePower the value is queried, and the driver's answer text is stored.
    Driver(0).answerText = "ON";
    EXPECT_EQ(wall_.ReadCubeValues(Driver(0), values), kDone);
    EXPECT_EQ(values.at("CubePower"), "ON");
    // Once the answer fails and nothing is cached, the call reports the value as not read.
    Driver(0).answerStatus = Sdk(0x1011);
    EXPECT_EQ(wall_.ReadCubeValues(Driver(0), values), Sdk(CUBESDK_VALUE_NOT_READ));
    // With the entry cached, the value comes back as OFF while the driver's answer still fails.
    Driver(0).hardwareInfo["CubePower"] = "OFF";
    EXPECT_EQ(wall_.ReadCubeValues(Driver(0), values), kDone);
    EXPECT_EQ(values.at("CubePower"), "OFF");
}

TEST_F(CubeWallCubeInfo, TheLoopConfigurationGoesToQyrPanelsOnly)
{
    BuildWall(1, 3, {Cube(0, 0, "X55", kCom3), Cube(0, 1, "QOV-X", kCom3), Cube(0, 2, "X55", kCom3)});
    // Sixteen zero bytes serve as each X55's reply.
    tavik_->serialReply = CubeBytes(16, 0);
    // {1, 1} lies outside the 1 x 3 wall and {0, 0} is an X55. One success and one failure give
    // Sdk(1).
    EXPECT_EQ(wall_.SetQYRLoopConfiguration({{{1, 1}, 3}, {{0, 0}, 5}}, results_), Sdk(1));
    // The missing cube's row has an empty oid and comes after the X55's row.
    std::vector<std::tuple<std::string, std::string, RESULT_STATUS>> rows;
    for (const DEVICE_CMD_RESULT& result : results_)
        rows.emplace_back(result.action, result.oid, result.status);
    EXPECT_EQ(rows, (decltype(rows){{"SetQYRLoopConfiguration", "00-00", kDone},
                        {"SetQYRLoopConfiguration", "", Sdk(CUBESDK_NO_SUCH_CUBE)}}));
    // Only the X55 is sent a frame; the pair for the missing cube sends nothing.
    EXPECT_EQ(tavik_->Sent("SendAndReceive"), std::vector<CubeBytes>{ScriptedProjector::Frame(0x3C, 5)});

    results_.clear();
    // An empty list gives Sdk(3).
    EXPECT_EQ(wall_.SetQYRLoopConfiguration({}, results_), Sdk(3));
    // A QOV-X is not a QYR panel. It is skipped without a result row, and the call gives kDone.
    EXPECT_EQ(wall_.SetQYRLoopConfiguration({{{0, 1}, 5}}, results_), kDone);
    EXPECT_TRUE(results_.empty());
    // With the transport failing, both X55s fail and the call gives Sdk(2). The three transport
    // calls are the one from the first call and one for each X55 here.
    tavik_->sendStatus = RESULT_STATUS(MODULE_CUBE_TRANSPORT, 1);
    EXPECT_EQ(wall_.SetQYRLoopConfiguration({{{0, 0}, 5}, {{0, 2}, 5}}, results_), Sdk(2));
    EXPECT_EQ(tavik_->Calls().size(), 3u);
}

} // namespace
