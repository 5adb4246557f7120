/*
 * Checks how the adapter turns the SDK's channel, model, wall-creation and resolution answers into
 * the server's records: which fields are copied, how grid indexes are reordered into cube
 * positions, and what is left alone when the SDK fails. Each test scripts one entry on the
 * recording SDK, starts the adapter and compares the converted record.
 */
#include "CubeSDKDllFixture.h"

#include "support/DeviceChannels.h"

namespace {

const RESULT_STATUS kNoCube(MODULE_CUBESDK, 0x100C);

// Flattens input records to logic number, supported set and description, so that whole lists
// compare in one EXPECT_EQ.
std::vector<std::tuple<int, std::set<int>, std::string>> Inputs(const std::vector<SPATH_INPUT_STATIC>& list)
{
    std::vector<std::tuple<int, std::set<int>, std::string>> rows;
    for (const SPATH_INPUT_STATIC& input : list)
        rows.emplace_back(input.logicno, input.support, input.desc);
    return rows;
}

TEST_F(CubeSDKDllTest, GetCubeChannelsFillsTheHardwareReportFromTheSdksTables)
{
    sdk_.Script(sdk_.table.GetCubeChannels, "GetCubeChannels",
        [](const std::string& wall, CUBE_POSITION cube, CUBE_CHANNEL_DESC& desc) {
            EXPECT_EQ(wall, "WALL");
            // Grid index {2, 1} arrives as cube position {1, 2}, so the adapter swaps the two
            // numbers.
            EXPECT_EQ(cube, (CUBE_POSITION{1, 2}));
            // Each table is keyed by number and given out of order, yet the report lists entries
            // by ascending number, for example inputs 0 then 4 and outputs 0 then 1.
            desc = CUBE_CHANNEL_DESC{"QK7140", "mcu 1", "fpga 2", "flash 3",
                {{1, Output(1, {6}, {2, 4})}, {0, Output(0, {6}, {0, 1})}}, {{128, Output(128, {6}, {0})}},
                {{0, Output(0, {20}, {1})}},
                {{4, Input(4, {6, 7, 20}, {}, "CubeChann")}, {0, Input(0, {5}, {}, "CubeChann")}}};
            return kSdkSuccess;
        });
    Start();
    CUBE_HARDWAREINFO info;
    EXPECT_EQ(adapter_.GetCubeChannels("WALL", GRID_INDEX{2, 1}, info), kSdkSuccess);
    EXPECT_EQ(info.status, kSdkSuccess);
    // On success the report's index is the grid index the caller asked for, in its original order.
    EXPECT_EQ(info.index, (GRID_INDEX{2, 1}));
    EXPECT_EQ((std::vector<std::string>{info.engine, info.mcu, info.fpga, info.flash}),
        (std::vector<std::string>{"QK7140", "mcu 1", "fpga 2", "flash 3"}));
    using InputRows = std::vector<std::tuple<int, std::set<int>, std::string>>;
    EXPECT_EQ(Inputs(info.inport), (InputRows{{0, {5}, "CubeChann"}, {4, {6, 7, 20}, "CubeChann"}}));
    EXPECT_EQ(Describe(info.outport), "0 [6] from {0 1} | 1 [6] from {2 4}");
    EXPECT_EQ(Describe(info.wndchannel), "128 [6] from {0}");
    EXPECT_EQ(Describe(info.signalchannel), "0 [20] from {1}");
}

TEST_F(CubeSDKDllTest, AFailedChannelQueryLeavesOnlyItsStatusInTheReport)
{
    Start();
    // Setting the answer after Start makes every unscripted entry fail with kNoCube.
    sdk_.answer = kNoCube;
    CUBE_HARDWAREINFO info;
    // Prefilled fields show that a failed query writes only the status and keeps the rest,
    // including the existing input.
    info.index = GRID_INDEX{9, 9};
    info.engine = "before";
    info.inport.push_back(Input(3, {1}, {}, "kept"));
    EXPECT_EQ(adapter_.GetCubeChannels("WALL", GRID_INDEX{2, 1}, info), kNoCube);
    EXPECT_EQ(info.status, kNoCube);
    EXPECT_EQ(info.index, (GRID_INDEX{9, 9}));
    EXPECT_EQ(info.engine, "before");
    EXPECT_EQ(Inputs(info.inport).size(), 1u);
}

TEST_F(CubeSDKDllTest, GetCubeModelsMakesOneItemPerRegisteredModel)
{
    const CUBE_MODEL_INFO first{"QK7140", "LCD", "Tavik", "false", 1920, 1080, 10000, 2000, 7, "note"};
    const CUBE_MODEL_INFO second{"L-764", "LCD", "Tavik", "true", 1366, 768, 1, 2, 3, ""};
    sdk_.Script(sdk_.table.GetCubeModelList, "GetCubeModelList", [&](CUBE_MODEL_REFS& models) {
        // The adapter hands the SDK an empty list, whatever the caller's vector held.
        EXPECT_TRUE(models.empty());
        models = {first, second};
        return kSdkSuccess;
    });
    Start();
    // Three caller items shrink to the SDK's two, so the caller's list is replaced, not appended
    // to.
    std::vector<CUBE_MODEL_ITEM> items(3);
    EXPECT_EQ(adapter_.GetCubeModels(items), kSdkSuccess);
    ASSERT_EQ(items.size(), 2u);
    // Both items get index 255, whichever model they come from.
    EXPECT_EQ(items[0].index, 255);
    EXPECT_EQ(items[1].index, 255);
    const CUBE_MODEL_ITEM& item = items[0];
    EXPECT_EQ((std::vector<std::string>{item.model, item.family, item.link, item.flag}),
        (std::vector<std::string>{"QK7140", "LCD", "Tavik", "false"}));
    // The info gives width and height before its other two numbers, but the item's fields are
    // compared here in a different order, so 10000 and 2000 come first.
    EXPECT_EQ((std::vector<int64_t>{item.firstValue, item.secondValue, item.width, item.height}),
        (std::vector<int64_t>{10000, 2000, 1920, 1080}));
    EXPECT_EQ(items[1].model, "L-764");
}

TEST_F(CubeSDKDllTest, AFailedModelListLeavesTheCallersList)
{
    Start();
    sdk_.answer = RESULT_STATUS(MODULE_CUBESDK, 0x1009);
    std::vector<CUBE_MODEL_ITEM> items(3);
    EXPECT_EQ(adapter_.GetCubeModels(items), sdk_.answer);
    EXPECT_EQ(items.size(), 3u);
    // A failed list leaves the caller's three default items, with index 0, in place.
    EXPECT_EQ(items[0].index, 0);
}

TEST_F(CubeSDKDllTest, CreateWallHandsEveryCubeAsAUnitWithItsRowAndColumn)
{
    static const std::string kUrl = "Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1";
    auto cube = std::make_shared<CUBE_RESOURCE>();
    cube->oid = "KOLM_UNIT.1";
    cube->index = GRID_INDEX{2, 1};
    cube->model = "QK7140";
    cube->ctrlstring = kUrl;
    cube->engine = "engine";
    cube->mcu = "mcu";
    cube->fpga = "fpga";
    cube->flash = "flash";
    auto wide = std::make_shared<CUBE_RESOURCE>();
    wide->oid = "KOLM_UNIT.2";
    // The grid index's first number, 300, reaches the SDK as the unit's column 44, which is 300
    // minus 256, and the unit's unset strings arrive empty.
    wide->index = GRID_INDEX{300, 0};
    sdk_.Script(sdk_.table.CreateCubeWall, "CreateCubeWall",
        [](const std::string& wall, int32_t rows, int32_t columns, const std::vector<CUBE_UNIT_PARAM>& units,
            CUBE_POSITION master) {
            EXPECT_EQ(wall, "WALL");
            EXPECT_EQ(rows, 2);
            EXPECT_EQ(columns, 3);
            const std::vector<CUBE_UNIT_PARAM> expected{
                {"KOLM_UNIT.1", 1, 2, "QK7140", kUrl, "engine", "mcu", "fpga", "flash"},
                {"KOLM_UNIT.2", 0, 44, "", "", "", "", "", ""}};
            EXPECT_EQ(units, expected);
            EXPECT_EQ(master, (CUBE_POSITION{255, 255}));
            // CreateWall hands back the SDK's failing status as it is.
            return RESULT_STATUS(MODULE_CUBESDK, 0x1008);
        });
    Start();
    EXPECT_EQ(adapter_.CreateWall("WALL", 2, 3, GRID_INDEX{255, 255}, {cube, wide}),
        RESULT_STATUS(MODULE_CUBESDK, 0x1008));
}

TEST_F(CubeSDKDllTest, GetSignalResolutionAsksTheInputSideWhenTheFlagIsClear)
{
    std::vector<int32_t> sides;
    sdk_.Script(sdk_.table.GetSignalResolution, "GetSignalResolution",
        [&](const std::string& cube, int32_t inputSide, uint8_t type, SIGNAL_RESOLUTION_INFO& info) {
            EXPECT_EQ(cube, "KOLM_UNIT.1");
            EXPECT_EQ(type, 21);
            sides.push_back(inputSide);
            info.format = inputSide ? 2 : 1;
            return inputSide ? kSdkSuccess : kNoCube;
        });
    Start();
    int format = 0;
    EXPECT_EQ(adapter_.GetSignalResolution(format, "KOLM_UNIT.1", 21, true), kNoCube);
    // The format is copied back even from a failed call.
    EXPECT_EQ(format, 1);
    EXPECT_EQ(adapter_.GetSignalResolution(format, "KOLM_UNIT.1", 21, false), kSdkSuccess);
    EXPECT_EQ(format, 2);
    EXPECT_EQ(sides, (std::vector<int32_t>{0, 1}));
}

TEST_F(CubeSDKDllTest, AnUntouchedResolutionRecordGivesFormatOne)
{
    Start();
    sdk_.answer = kNoCube;
    int format = 9;
    EXPECT_EQ(adapter_.GetSignalResolution(format, "unknown", 1, true), kNoCube);
    // When the SDK leaves the record untouched, the format still comes back as 1, overwriting the
    // caller's 9.
    EXPECT_EQ(format, 1);
}

} // namespace
