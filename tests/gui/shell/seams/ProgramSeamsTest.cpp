#include "ProcessOfItsOwn.h"

#include "core/host/BuiltinOperator.h"
#include "gui/shell/seams/EngineWallOperations.h"
#include "gui/shell/seams/SdkCubeOperations.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "model/vocabulary/WindowTypes.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"

#include "support/gui/ResourceDbFolder.h"
#include "support/gui/StartedServer.h"

#include <gtest/gtest.h>


namespace {

constexpr RESULT_STATUS ENGINE_CALL_MISSING(MODULE_SERVER, 0x1001);
constexpr RESULT_STATUS UNKNOWN_WALL(MODULE_SERVER, 0x2011);
const std::string kWallId = "KOLM_VWALL.front";

// What the window operations answer for a wall when asked for nothing: opening and re-sourcing succeed, a move
// of nothing moves nothing (0x10001:1); an unknown wall the request dispatcher's.
std::vector<RESULT_STATUS> WindowOperationStatuses(IWallOperations& walls, const std::string& wallId)
{
    std::list<INNER_CREATE_WND_PARAM> params;
    std::list<WND_SOURCE_PARAM> requests;
    std::list<WND_MOVE_PARAM> moves;
    WND_STATUSTREE_LIST results;
    return {walls.OpenWallWindows(wallId, GetBuiltinOperator(), params, results),
        walls.OpenWallWindowsLocal(wallId, requests, results), walls.MoveWallWindows(results, wallId, moves)};
}

// A processor window without roads put straight into the wall's list, as the engine's open step leaves it: it
// closes on no device.
void PutWindow(const std::string& wallId, int id)
{
    const std::shared_ptr<CWall> wall = CMultiWall::GetInstance().GetWall(wallId);
    ASSERT_TRUE(wall);
    std::unique_lock lock(wall->Windows().Lock());
    auto window = std::make_unique<INNER_ZOLT_WINDOW>();
    window->id = id;
    window->type = WT_DSP;
    wall->Windows().AddWindow(std::move(window));
}

void StoreWall()
{
    auto wall = std::make_shared<WALL_RESOURCE>();
    wall->oid = kWallId;
    wall->type = RT_VWALL;
    wall->name = "Front wall";
    wall->row = 1;
    wall->column = 2;
    CZOLTResourceMgr writer;
    writer.Start();
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    ASSERT_TRUE(writer.AddResources("KOLM_CLIENT.admin", GetResourceRootIdName(RT_VWALL), {wall}, results, messages)
                    .Succeeded());
}

// The seams as the program installs them, over a Resource.db holding one wall and the server started by the
// program's own init chain.
void UseTheSeamsOverTheStartedServer()
{
    CResourceDbFolder database;
    StoreWall();
    CSdkCubeOperations cubes;
    CEngineWallOperations walls;
    DEVICE_CMD_RESULT_LIST results;
    EXPECT_EQ(cubes.RunCubeOperation(kWallId, "", {{"CubePower", "ON"}}, results), ENGINE_CALL_MISSING);

    const StartedServer server;

    EXPECT_EQ(cubes.RunCubeOperation(kWallId, "", {{"CubePower", "ON"}}, results).module, MODULE_CUBESDK);
    std::vector<CUBE_MODEL_ITEM> models;
    EXPECT_EQ(cubes.GetCubeModels(models).module, MODULE_CUBESDK);

    const std::shared_ptr<WALL_RESOURCE> wall = walls.GetWallResource(kWallId);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->name, "Front wall");
    EXPECT_EQ(wall->column, 2);
    EXPECT_FALSE(walls.GetWallResource("KOLM_VWALL.other"));
    bool ran = false;
    EXPECT_TRUE(walls.RunUnderWallLock(kWallId, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(walls.RunUnderWallLock("KOLM_VWALL.other", [] { FAIL(); }));

    EXPECT_EQ(WindowOperationStatuses(walls, kWallId),
        (std::vector<RESULT_STATUS>{RESULT_STATUS(MODULE_SERVER, 0), RESULT_STATUS(MODULE_SERVER, 0),
            RESULT_STATUS(MODULE_SERVER, 1)}));
    EXPECT_EQ(WindowOperationStatuses(walls, "KOLM_VWALL.other"), std::vector<RESULT_STATUS>(3, UNKNOWN_WALL));

    PutWindow(kWallId, 7);
    std::vector<int> visited;
    EXPECT_EQ(walls.LockWindows(kWallId,
                  [&](const WINDOW_REF_LIST& windows) {
                      for (const INNER_ZOLT_WINDOW* window : windows)
                          visited.push_back(window->id);
                      // The list stays locked for reading while the snapshot is visited.
                      const std::shared_ptr<CWall> wall = CMultiWall::GetInstance().GetWall(kWallId);
                      EXPECT_FALSE(wall->Windows().Lock().try_lock());
                      EXPECT_FALSE(wall->Lock().try_lock());
                  }),
        RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(visited, std::vector<int>{7});

    // Moving reaches the wall engine with the window's id and the new rectangle: a window without roads is
    // refused and stays.
    WND_MOVE_PARAM move;
    move.id = 7;
    move.wndrect = {10, 10, 50, 50};
    std::list<WND_MOVE_PARAM> moves{move};
    WND_STATUSTREE_LIST moved;
    EXPECT_EQ(walls.MoveWallWindows(moved, kWallId, moves), RESULT_STATUS(MODULE_SERVER, 1));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved.front()->handle, 7);
    EXPECT_EQ(moved.front()->status, RESULT_STATUS(MODULE_SERVER, 0x3005));
    EXPECT_EQ(walls.MoveWallWindows(moved, "KOLM_VWALL.other", moves), UNKNOWN_WALL);
    EXPECT_EQ(walls.LockWindows("KOLM_VWALL.other", [](const WINDOW_REF_LIST&) { FAIL(); }), UNKNOWN_WALL);

    // Closing reaches the wall engine: the window goes, an id without a window is reported.
    std::set<int> ids{7, 8};
    WND_STATUSTREE_LIST closed;
    EXPECT_EQ(walls.CloseWallWindows({}, {}, kWallId, ids, closed), RESULT_STATUS(MODULE_SERVER, 1));
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed.front()->handle, 8);
    EXPECT_EQ(closed.front()->status, RESULT_STATUS(MODULE_SERVER, 0x3001));
    EXPECT_EQ(closed.back()->handle, 7);
    EXPECT_EQ(closed.back()->status, RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(walls.LockWindows(kWallId, [](const WINDOW_REF_LIST& windows) { EXPECT_TRUE(windows.empty()); }),
        RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(walls.CloseWallWindows({}, {}, "KOLM_VWALL.other", ids, closed), UNKNOWN_WALL);
}

} // namespace

TEST(ProgramSeams, TheCubeSeamReachesTheStartedSdkAndTheWallSeamTheWallStoredInResourceDb)
{
    ExpectPassesInAProcessOfItsOwn(UseTheSeamsOverTheStartedServer);
}
