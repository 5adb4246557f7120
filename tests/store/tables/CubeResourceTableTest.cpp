/*
 * Tests CCubeResourceTable, which keeps a cube in KOLM_UNIT and its channel arrays in
 * INCHANNELPORT and OUTCHANNELPORT. A detailed read returns every written field and all four
 * arrays, while brief lists return BASE_CUBE_RESOURCE. An existing oid is refused without touching
 * stored rows, but names may repeat. A modify replaces every output row and keeps the group, and a
 * delete leaves rows in VWALL_UNIT_INFO.
 */
#include "support/DeviceChannels.h"
#include "store/ResourceDbFixture.h"
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/CubeResourceTable.h"
#include "store/rows/ResDbStatus.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Default group for inserts, and also the group a cube gets when an update meets an unknown oid.
constexpr const char* CUBE_ROOT = "KOLM_UNIT.ROOT.ID";

// Detailed cube with all four channel arrays filled: one input fed by a processor, one output, two
// signal channels and one window channel.
CUBE_RESOURCE Cube(const std::string& oid, const std::string& name)
{
    CUBE_RESOURCE cube;
    cube.oid = oid;
    cube.type = RT_UNIT;
    cube.name = name;
    cube.model = "RP-70";
    cube.ctrlstring = "com://3?baud=9600";
    cube.row = 1;
    cube.column = 1;
    cube.unitwidth = 1400;
    cube.unitheight = 1050;
    cube.index = GRID_INDEX{2, 1};
    cube.engine = "E7";
    cube.mcu = "1.0";
    cube.fpga = "2.0";
    cube.flash = "3.0";
    cube.extra = {{"lamp", "2"}};
    cube.inport = {Input(1, {6}, {{"KOLM_PROCESSOR.1", RT_PROCESSOR, 4}})};
    cube.outport = {Output(1, {6})};
    cube.signalchannel = {Output(1, {5}, {1}), Output(2, {6}, {1})};
    cube.wndchannel = {Output(1, {6}, {1, 2})};
    return cube;
}

class CubeTable : public ResourceDbTest {
protected:
    RESULT_STATUS Insert(const ZOLT_RESOURCE& cube, const std::string& group = CUBE_ROOT)
    {
        return InsertResource(cubes, db, ADMIN, group, cube);
    }
    std::shared_ptr<CUBE_RESOURCE> Read(const std::string& oid) { return ReadDetailed<CUBE_RESOURCE>(cubes, db, oid); }
    // Snapshot of every row for the oid across the three tables, used to show a refused insert
    // changed nothing.
    RAW_ROWS RowsOf(const std::string& oid) const
    {
        return RawTables({"KOLM_UNIT", "INCHANNELPORT", "OUTCHANNELPORT"}, "OID = '" + oid + "'");
    }

    CCubeResourceTable cubes;
};

TEST_F(CubeTable, ACubeReadsBackWithItsFourChannelArrays)
{
    const CUBE_RESOURCE written = Cube("KOLM_UNIT.1", "Cube 1");
    ASSERT_EQ(Insert(written), ResDbStatus(RESDB_OK));

    const auto read = Read("KOLM_UNIT.1");
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->name, read->model, read->ctrlstring, read->engine, read->mcu, read->fpga, read->flash),
        std::tie(written.name, written.model, written.ctrlstring, written.engine, written.mcu, written.fpga,
            written.flash));
    EXPECT_EQ(std::tie(read->row, read->column, read->unitwidth, read->unitheight), std::tuple(1, 1, 1400, 1050));
    EXPECT_EQ(read->index, written.index);
    EXPECT_EQ(read->extra, written.extra);
    EXPECT_EQ(Describe(read->inport), Describe(written.inport));
    EXPECT_EQ(Describe(read->outport), Describe(written.outport));
    EXPECT_EQ(Describe(read->signalchannel), Describe(written.signalchannel));
    EXPECT_EQ(Describe(read->wndchannel), Describe(written.wndchannel));

    // With X and Y NULL the brief index reads as {0, 0}, so NULL coordinates read as zero.
    Exec("UPDATE KOLM_UNIT SET X = NULL, Y = NULL;");
    ZOLT_RESOURCE_LIST brief;
    ASSERT_EQ(cubes.ListAll(db, ADMIN, false, brief), ResDbStatus(RESDB_OK));
    ASSERT_EQ(brief.size(), 1u);
    EXPECT_EQ(typeid(*brief.front()), typeid(BASE_CUBE_RESOURCE));
    const auto& plain = dynamic_cast<const BASE_CUBE_RESOURCE&>(*brief.front());
    EXPECT_EQ(plain.index, (GRID_INDEX{0, 0}));
    EXPECT_EQ(plain.engine, "E7");
}

TEST_F(CubeTable, AnExistingIdentifierIsRefusedAndNamesMayRepeat)
{
    ASSERT_EQ(Insert(Cube("KOLM_UNIT.1", "Cube")), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = RowsOf("KOLM_UNIT.1");

    CapturedDebugOutput output;
    CUBE_RESOURCE clash = Cube("KOLM_UNIT.1", "Other");
    // The clash drops its signal channels, and the unchanged snapshot shows none of its rows were
    // written.
    clash.signalchannel.clear();
    EXPECT_EQ(Insert(clash), ResDbStatus(RESDB_OID_NOT_UNIQUE));
    EXPECT_EQ(RowsOf("KOLM_UNIT.1"), before);

    EXPECT_EQ(Insert(Cube("KOLM_UNIT.2", "Cube")), ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT NAME FROM KOLM_UNIT;"), ElementsAre("Cube", "Cube"));
}

TEST_F(CubeTable, AModifyRewritesEveryOutputArrayAndKeepsTheGroup)
{
    CUBE_RESOURCE cube = Cube("KOLM_UNIT.1", "Cube");
    ASSERT_EQ(Insert(cube, "KOLM_GROUP.wall-a"), ResDbStatus(RESDB_OK));
    // An output row of a type the table does not write, to see whether a modify removes it.
    Exec("INSERT INTO OUTCHANNELPORT VALUES ('KOLM_UNIT.1', 1, 'DRGB/', '', 'Loop');");

    cube.signalchannel.pop_back();
    cube.unitwidth = 1920;
    EXPECT_EQ(UpdateResource(cubes, db, cube), ResDbStatus(RESDB_OK));
    // Sorted by type then channel, the Loop row is gone and only the first signal channel remains,
    // so a modify replaces every output row of the cube.
    EXPECT_THAT(Raw("SELECT CHANNEL_TYPE, CHANNEL FROM OUTCHANNELPORT ORDER BY 1, 2;"),
        ElementsAre(ElementsAre("NORMAL", "1"), ElementsAre("Signal", "1"), ElementsAre("Window", "1")));
    EXPECT_THAT(Raw("SELECT WIDTH, GROUPID FROM KOLM_UNIT;"), ElementsAre(ElementsAre("1920", "KOLM_GROUP.wall-a")));

    // An update of an unknown oid answers OK and creates the row in CUBE_ROOT.
    EXPECT_EQ(UpdateResource(cubes, db, Cube("KOLM_UNIT.new", "Cube")), ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT GROUPID FROM KOLM_UNIT WHERE OID = 'KOLM_UNIT.new';"), ElementsAre(CUBE_ROOT));
    EXPECT_EQ(UpdateResource(cubes, db, BASE_CUBE_RESOURCE()), ResDbStatus(RESDB_NOT_CHANGED));
}

TEST_F(CubeTable, DeletingACubeLeavesItsWallRow)
{
    ASSERT_EQ(Insert(Cube("KOLM_UNIT.1", "Cube")), ResDbStatus(RESDB_OK));
    Exec("INSERT INTO VWALL_UNIT_INFO VALUES ('KOLM_VWALL.1', 'KOLM_UNIT.1', 0, 0);");
    // The delete removes the cube's rows from all three tables but not the wall row that names it.
    EXPECT_EQ(DeleteResource(cubes, db, ADMIN, ZOLT_RESOURCE("KOLM_UNIT.1", RT_UNIT, "")).status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(RowsOf("KOLM_UNIT.1"), IsEmpty());
    EXPECT_THAT(RawValues("SELECT CUBE_ID FROM VWALL_UNIT_INFO;"), ElementsAre("KOLM_UNIT.1"));
}

} // namespace
