/*
 * Checks CWallResourceTable: a wall is stored with its cubes (lsp), its processor areas (pro) and
 * their boards, and read back in detail and brief form. Modify rewrites the member rows, a cube
 * moves between walls, and a failing member or row change leaves every wall table as it was. The
 * fixture creates three cubes and one processor in SetUp, inserts through the helpers of
 * TableCalls.h into WALL_ROOT, and compares states with Snapshot over the wall table and its three
 * member tables.
 */
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/CubeResourceTable.h"
#include "store/tables/WallResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* WALL_ROOT = "KOLM_VWALL.ROOT.ID";

// Places a board at column x of row 0 and repeats x as the last field.
SIGNAL_BOARD WallBoard(const std::string& ip, int x)
{
    return SIGNAL_BOARD{ip, GRID_INDEX{x, 0}, 1, static_cast<unsigned>(x)};
}

// A 2 x 1 wall of two cubes, driven by one processor in two areas.
WALL_RESOURCE Wall(const std::string& oid, const std::string& name)
{
    // One row of two 1920 x 1080 cubes gives the 3840 x 1080 wall size. Both areas belong to
    // KOLM_PROCESSOR.1, one per cube, each with one board.
    WALL_RESOURCE wall;
    wall.oid = oid;
    wall.type = RT_VWALL;
    wall.name = name;
    wall.row = 1;
    wall.column = 2;
    wall.unitwidth = 1920;
    wall.unitheight = 1080;
    wall.wallwidth = 3840;
    wall.wallheight = 1080;
    wall.syncStartIndex = GRID_INDEX{0, 0};
    wall.lsp = {WALL_UNIT_INDEX{"KOLM_UNIT.1", GRID_INDEX{0, 0}}, WALL_UNIT_INDEX{"KOLM_UNIT.2", GRID_INDEX{1, 0}}};
    wall.pro = {WALL_PROC_AREA{"KOLM_PROCESSOR.1", GRID_INDEX{0, 0}, GRID_INDEX{0, 0}, {WallBoard("10.0.0.1", 0)}},
        WALL_PROC_AREA{"KOLM_PROCESSOR.1", GRID_INDEX{1, 0}, GRID_INDEX{1, 0}, {WallBoard("10.0.0.2", 1)}}};
    return wall;
}

class WallTable : public ResourceDbTest {
protected:
    void SetUp() override
    {
        ResourceDbTest::SetUp();
        // Cubes and the processor must exist, because reads skip members whose cube or processor
        // row is gone (see the cube test below).
        for (const char* cube : {"KOLM_UNIT.1", "KOLM_UNIT.2", "KOLM_UNIT.3"})
            Exec(std::string("INSERT INTO KOLM_UNIT (OID, NAME) VALUES ('") + cube + "', 'cube');");
        Exec("INSERT INTO KOLM_PROCESSOR (OID, NAME) VALUES ('KOLM_PROCESSOR.1', 'Left');");
    }
    RESULT_STATUS Insert(const ZOLT_RESOURCE& wall, const std::string& group = WALL_ROOT)
    {
        return InsertResource(walls, db, ADMIN, group, wall);
    }
    std::shared_ptr<WALL_RESOURCE> Read(const std::string& oid) { return ReadDetailed<WALL_RESOURCE>(walls, db, oid); }
    // Gives an empty list when the wall is not found.
    std::vector<std::string> CubesOf(const std::string& oid)
    {
        std::vector<std::string> cubes;
        if (const auto wall = Read(oid))
            for (const WALL_UNIT_INDEX& cube : wall->lsp)
                cubes.push_back(cube.oid);
        return cubes;
    }
    // The walls' rows and every member row, to compare states.
    RAW_ROWS Snapshot() const { return RawTables({"KOLM_VWALL", "VWALL_UNIT_INFO", "VWALL_BHPROC_INFO", "VWALL_SIGBORADS"}); }

    CWallResourceTable walls;
};

TEST_F(WallTable, AWallReadsBackWithItsCubesAreasAndBoards)
{
    const WALL_RESOURCE written = Wall("KOLM_VWALL.A", "Hall");
    ASSERT_EQ(Insert(written), ResDbStatus(RESDB_OK));

    const auto read = Read("KOLM_VWALL.A");
    ASSERT_TRUE(read);
    // std::tie and the tuple let one comparison report all six sizes together.
    EXPECT_EQ(std::tie(read->row, read->column, read->unitwidth, read->unitheight, read->wallwidth, read->wallheight),
        std::tuple(1, 2, 1920, 1080, 3840, 1080));
    EXPECT_EQ(read->syncStartIndex, (GRID_INDEX{0, 0}));
    EXPECT_THAT(read->lsp, UnorderedElementsAre(written.lsp.front(), written.lsp.back()));
    // Each area of a processor carries all of that processor's boards on the wall.
    ASSERT_EQ(read->pro.size(), 2u);
    // Each area holds one board when written, yet reads back with both.
    for (const WALL_PROC_AREA& area : read->pro)
        EXPECT_THAT(area.display, UnorderedElementsAre(WallBoard("10.0.0.1", 0), WallBoard("10.0.0.2", 1)));
    std::vector<GRID_INDEX> begins;
    for (const WALL_PROC_AREA& area : read->pro)
        begins.push_back(area.beginindex);
    EXPECT_THAT(begins, UnorderedElementsAre(GRID_INDEX{0, 0}, GRID_INDEX{1, 0}));

    // A NULL SYNC_X reads as -1, while the y part keeps its 0.
    Exec("UPDATE KOLM_VWALL SET SYNC_X = NULL;");
    EXPECT_EQ(Read("KOLM_VWALL.A")->syncStartIndex, (GRID_INDEX{-1, 0}));
    ZOLT_RESOURCE_LIST brief;
    ASSERT_EQ(walls.ListAll(db, ADMIN, false, brief), ResDbStatus(RESDB_OK));
    ASSERT_EQ(brief.size(), 1u);
    // The brief list gives exactly BASE_WALL_RESOURCE, not the detailed type, and still carries
    // the wall size.
    EXPECT_EQ(typeid(*brief.front()), typeid(BASE_WALL_RESOURCE));
    EXPECT_EQ(dynamic_cast<const BASE_WALL_RESOURCE&>(*brief.front()).wallwidth, 3840);
}

TEST_F(WallTable, ACubeBelongsToOneWallAndDroppedMembersLeaveTheWall)
{
    ASSERT_EQ(Insert(Wall("KOLM_VWALL.A", "A")), ResDbStatus(RESDB_OK));
    WALL_RESOURCE b = Wall("KOLM_VWALL.B", "B");
    // Wall B claims KOLM_UNIT.2, which wall A already uses.
    b.lsp = {WALL_UNIT_INDEX{"KOLM_UNIT.2", GRID_INDEX{0, 0}}, WALL_UNIT_INDEX{"KOLM_UNIT.3", GRID_INDEX{1, 0}}};
    b.pro.clear();
    ASSERT_EQ(Insert(b), ResDbStatus(RESDB_OK));
    // Inserting B took KOLM_UNIT.2 away from A, so a cube is a member of one wall only.
    EXPECT_THAT(CubesOf("KOLM_VWALL.A"), ElementsAre("KOLM_UNIT.1"));
    EXPECT_THAT(CubesOf("KOLM_VWALL.B"), UnorderedElementsAre("KOLM_UNIT.2", "KOLM_UNIT.3"));

    CCubeResourceTable cubes;
    // Deletes a cube through the cube table. Below, all processors are deleted directly.
    ASSERT_EQ(DeleteResource(cubes, db, ADMIN, ZOLT_RESOURCE("KOLM_UNIT.3", RT_UNIT, "")).status, ResDbStatus(RESDB_OK));
    Exec("DELETE FROM KOLM_PROCESSOR;");
    EXPECT_THAT(CubesOf("KOLM_VWALL.B"), ElementsAre("KOLM_UNIT.2"));
    EXPECT_THAT(Read("KOLM_VWALL.A")->pro, IsEmpty());
    // B still has both member rows, so the cube's deletion is hidden on read rather than removed
    // from VWALL_UNIT_INFO.
    EXPECT_EQ(RawValues("SELECT CUBE_ID FROM VWALL_UNIT_INFO WHERE OID = 'KOLM_VWALL.B';").size(), 2u);
}

TEST_F(WallTable, AModifyRewritesTheMembersOfAnExistingWallOnly)
{
    // Inserts into a group other than the root so the update can be seen to keep it.
    ASSERT_EQ(Insert(Wall("KOLM_VWALL.A", "A"), "KOLM_GROUP.hall"), ResDbStatus(RESDB_OK));
    WALL_RESOURCE emptied = Wall("KOLM_VWALL.A", "A renamed");
    emptied.lsp.clear();
    emptied.pro.clear();
    // A modify with no members removes all member rows. It renames the wall, keeps its group, and
    // reports that group.
    const UPDATE_RESULT result = UpdateResourceInGroup(walls, db, emptied);
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(result.group, "KOLM_GROUP.hall");
    EXPECT_THAT(Raw("SELECT NAME, GROUPID FROM KOLM_VWALL;"), ElementsAre(ElementsAre("A renamed", "KOLM_GROUP.hall")));
    // One row left across all four tables means only the wall row remains.
    EXPECT_EQ(Snapshot().size(), 1u);

    // A modify of an unknown wall is refused and adds no rows. So is a brief record, which carries
    // no members.
    EXPECT_EQ(UpdateResource(walls, db, Wall("KOLM_VWALL.unknown", "Unknown")), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Snapshot().size(), 1u);
    EXPECT_EQ(UpdateResource(walls, db, BASE_WALL_RESOURCE()), ResDbStatus(RESDB_NOT_CHANGED));
}

TEST_F(WallTable, AFailingMemberRowLeavesTheWallAsItWas)
{
    ASSERT_EQ(Insert(Wall("KOLM_VWALL.A", "A")), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Snapshot();
    // The trigger aborts only the insert of KOLM_UNIT.3, so the other member rows of the same
    // update may already be written when it fires.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON VWALL_UNIT_INFO WHEN NEW.CUBE_ID = 'KOLM_UNIT.3' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    CapturedDebugOutput output;
    WALL_RESOURCE changed = Wall("KOLM_VWALL.A", "Changed");
    changed.lsp.push_back(WALL_UNIT_INDEX{"KOLM_UNIT.3", GRID_INDEX{2, 0}});
    EXPECT_EQ(UpdateResource(walls, db, changed), ResDbStatus(RESDB_FAILED));
    // The new name and the earlier member rows were undone too.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(WallTable, DeletingAWallDeletesItsMembersButNotTheOperatorsAreas)
{
    ASSERT_EQ(Insert(Wall("KOLM_VWALL.A", "A")), ResDbStatus(RESDB_OK));
    // The operator's wall area refers to the wall but is not one of its members.
    Exec("INSERT INTO CLIENT_VWALL_RES VALUES ('KOLM_CLIENT.op', 'KOLM_VWALL.A', 0, 0, 1, 0);");
    EXPECT_EQ(DeleteResource(walls, db, ADMIN, ZOLT_RESOURCE("KOLM_VWALL.A", RT_VWALL, "")).status,
        ResDbStatus(RESDB_OK));
    EXPECT_THAT(Snapshot(), IsEmpty());
    // The operator's wall area outlives the wall.
    EXPECT_EQ(Raw("SELECT * FROM CLIENT_VWALL_RES;").size(), 1u);
}

TEST_F(WallTable, AWallWhoseRowCannotBeDeletedKeepsItsMembers)
{
    ASSERT_EQ(Insert(Wall("KOLM_VWALL.A", "A")), ResDbStatus(RESDB_OK));
    // Refuses the wall row itself. The member rows are deleted by the same request, so the
    // unchanged snapshot shows that their deletion is undone as well.
    Exec("CREATE TRIGGER refuse BEFORE DELETE ON KOLM_VWALL BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const RAW_ROWS before = Snapshot();
    CapturedDebugOutput output;
    EXPECT_EQ(DeleteResource(walls, db, ADMIN, ZOLT_RESOURCE("KOLM_VWALL.A", RT_VWALL, "")).status,
        ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
