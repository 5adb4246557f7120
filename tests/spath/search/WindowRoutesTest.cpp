#include "model/DeviceRecords.h"
#include "spath/CollectionGraph.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathVistor.h"

namespace {

constexpr RESULT_STATUS kNoDisplay(MODULE_SPATH, 0x1001);
constexpr RESULT_STATUS kUnknownSource(MODULE_SPATH, 0x1002);
constexpr RESULT_STATUS kNoSource(MODULE_SPATH, 0x1004);

// SIG.s1 (PC-1, HDMI) through matrix MTX.m1 into the interface of cube CUBE.c1 at (0, 0), which shows it on
// window channel 1.
class WindowRoutesTest : public CollectionGraphTest {
protected:
    void SetUp() override
    {
        CollectionGraphTest::SetUp();
        PutSignal("SIG.s1", "PC-1", kHdmi);
        auto matrix = std::make_shared<MATRIX_RESOURCE>();
        matrix->oid = "MTX.m1";
        matrix->type = RT_MATRIX;
        matrix->inport = {Input(1, {kHdmi}, {{"SIG.s1", RT_SIGNAL, -1}})};
        matrix->outport = {Output(1, {kHdmi})};
        Import(&BuildMatrixNode, matrix);
        auto cube = std::make_shared<CUBE_RESOURCE>();
        cube->oid = "CUBE.c1";
        cube->type = RT_UNIT;
        cube->index = {0, 0};
        cube->inport = {Input(1, {kHdmi}, {{"MTX.m1", RT_MATRIX, 1}})};
        cube->signalchannel = {Output(1, {kHdmi}, {1})};
        cube->wndchannel = {Output(1, {kHdmi}, {1})};
        store.Put(cube);
        Import(&BuildCubeNodes, cube);
    }

    RESULT_STATUS Find(std::list<SPATH_SOURCE> sources, const SPATH_SCOPE_SET& scope, uint8_t enableMark = 0)
    {
        return SPathFindRoutes(sources, roads, scope, enableMark, 0);
    }
};

TEST_F(WindowRoutesTest, ASignalReachesACubeWindowThroughAMatrixAndTheCubesInterfaceAndLoop)
{
    EXPECT_EQ(Find({{"SIG.s1", -1, 0, RT_SIGNAL}}, {"CUBE.c1"}), kFound);
    ASSERT_EQ(roads.size(), 1u);
    const SPATH_ROAD& road = roads.front();
    EXPECT_EQ(road.src, (SPATH_ENDPOINT{"SIG.s1", RT_SIGNAL, -1, kHdmi, "PC-1"}));
    const std::list<SPATH_ROUTING> hops{{"MTX.m1", RT_MATRIX, 1, kHdmi, 1, kHdmi, ""},
                                        {"INTERFACE|CUBE.c1", RT_UNITINTERFACE, 0x101, kHdmi, 0x101, kHdmi, ""},
                                        {"LOOP|CUBE.c1", RT_UNITLOOP, 0x101, kHdmi, 1, kHdmi, ""}};
    EXPECT_EQ(road.routing, hops);
    EXPECT_EQ(road.dest, (SPATH_ENDPOINT{"CUBE.c1", RT_UNITWND, 1, kHdmi, ""}));
    EXPECT_EQ(Uses(), "") << "the search holds nothing once it returns";

    CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, false);
    SPATH_ROAD_LIST second;
    EXPECT_EQ(SPathFindRoutes({{"SIG.s1", -1, 0, RT_SIGNAL}}, second, {"CUBE.c1"}, 0, 0), kNoRoad);
    EXPECT_TRUE(second.empty());
}

} // namespace
