/*
 * Checks the device-layout table, which keeps a grid size in KOLM_MDEVICE_LAYOUT and each device
 * placement as an MDEVICE_POSITION row keyed by layout oid and device id. Placement and Layout
 * build records with a fixed 3 by 4 grid, and the fixture reads placements back both raw and
 * through a detailed read. The tests cover placements rewritten on insert, update and delete,
 * brief lists that still carry placements, and refused writes that must leave placements
 * untouched.
 */
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/MDeviceLayoutResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* LAYOUT_ROOT = "KOLM_MDEVICE_LAYOUT.ROOT.ID";

DEVICE_POSITION Placement(const std::string& device, int x, int y)
{
    // Each placement spans one cell to the right: Placement(d, 2, 1) begins at (2,1) and ends at
    // (3,1).
    return DEVICE_POSITION{device, GRID_INDEX{x, y}, GRID_INDEX{x + 1, y}};
}

MDEVICE_LAYOUT_RESOURCE Layout(const std::string& name, std::list<DEVICE_POSITION> placements)
{
    MDEVICE_LAYOUT_RESOURCE layout;
    layout.oid = "KOLM_MDEVICE_LAYOUT." + name;
    layout.type = RT_MDEVICE_LAYOUT;
    layout.name = name;
    layout.row = 3;
    layout.column = 4;
    layout.device = std::move(placements);
    return layout;
}

class LayoutTable : public ResourceDbTest {
protected:
    RESULT_STATUS Insert(const ZOLT_RESOURCE& layout) { return InsertResource(layouts, db, ADMIN, LAYOUT_ROOT, layout); }
    std::list<DEVICE_POSITION> PlacementsOf(const std::string& name)
    {
        const auto read = ReadDetailed<MDEVICE_LAYOUT_RESOURCE>(layouts, db, "KOLM_MDEVICE_LAYOUT." + name);
        // An unreadable layout yields an empty list, so here a missing layout looks the same as a
        // layout without placements.
        return read ? read->device : std::list<DEVICE_POSITION>{};
    }
    RAW_ROWS Placements() const { return Raw("SELECT * FROM MDEVICE_POSITION ORDER BY OID, DEV_ID;"); }

    CMDeviceLayoutResourceTable layouts;
};

TEST_F(LayoutTable, PlacementsAreRewrittenWithTheLayout)
{
    ASSERT_EQ(Insert(Layout("Empty", {})), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Placements(), IsEmpty());
    EXPECT_THAT(PlacementsOf("Empty"), IsEmpty());

    const DEVICE_POSITION camera = Placement("KOLM_MDEVICE.cam", 0, 0);
    const DEVICE_POSITION light = Placement("KOLM_MDEVICE.light", 2, 1);
    // camera is listed twice but only two rows are written, so a repeated identical placement is
    // stored once.
    ASSERT_EQ(Insert(Layout("Desk", {camera, light, camera})), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Placements().size(), 2u);
    EXPECT_THAT(PlacementsOf("Desk"), UnorderedElementsAre(camera, light));

    MDEVICE_LAYOUT_RESOURCE fewer = Layout("Desk", {light});
    fewer.column = 6;
    // The update replaces the placements as a whole: only light remains, the column becomes 6, and
    // GROUPID stays at the root.
    EXPECT_EQ(UpdateResource(layouts, db, fewer), ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT DEV_ID FROM MDEVICE_POSITION;"), ElementsAre("KOLM_MDEVICE.light"));
    EXPECT_THAT(Raw("SELECT ROW, COLUMN, GROUPID FROM KOLM_MDEVICE_LAYOUT WHERE NAME = 'Desk';"),
        ElementsAre(ElementsAre("3", "6", LAYOUT_ROOT)));

    EXPECT_EQ(DeleteResource(layouts, db, ADMIN, fewer).status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(Placements(), IsEmpty());
}

TEST_F(LayoutTable, BriefListsCarryGridAndPlacements)
{
    ASSERT_EQ(Insert(Layout("Desk", {Placement("KOLM_MDEVICE.cam", 0, 0)})), ResDbStatus(RESDB_OK));
    // One row without a device id and one without positions. The brief list skips the first, and
    // the expected values below show how the missing coordinates of the second read back.
    Exec("INSERT INTO MDEVICE_POSITION VALUES ('KOLM_MDEVICE_LAYOUT.Desk', NULL, 1, 1, 1, 1);");
    Exec("INSERT INTO MDEVICE_POSITION (OID, DEV_ID, BEGIN_X) VALUES ('KOLM_MDEVICE_LAYOUT.Desk', 'KOLM_MDEVICE.x', NULL);");

    ZOLT_RESOURCE_LIST brief;
    ASSERT_EQ(layouts.ListAll(db, ADMIN, false, brief), ResDbStatus(RESDB_OK));
    ASSERT_EQ(brief.size(), 1u);
    const auto& layout = dynamic_cast<const MDEVICE_LAYOUT_RESOURCE&>(*brief.front());
    EXPECT_EQ(std::tie(layout.type, layout.row, layout.column), std::tuple(RT_MDEVICE_LAYOUT, 3, 4));
    EXPECT_THAT(layout.device, UnorderedElementsAre(Placement("KOLM_MDEVICE.cam", 0, 0),
                                   DEVICE_POSITION{"KOLM_MDEVICE.x", GRID_INDEX{0, -1}, GRID_INDEX{-1, -1}}));
}

// A twin name, an update of an unknown layout and a plain record that is not a layout record are
// all refused without touching MDEVICE_POSITION. A trigger that refuses the layout delete keeps
// its placements too.
TEST_F(LayoutTable, ARefusedRowWritesNoPlacements)
{
    ASSERT_EQ(Insert(Layout("Desk", {Placement("KOLM_MDEVICE.cam", 0, 0)})), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Placements();

    CapturedDebugOutput output;
    MDEVICE_LAYOUT_RESOURCE twin = Layout("Desk", {Placement("KOLM_MDEVICE.light", 1, 1)});
    twin.oid = "KOLM_MDEVICE_LAYOUT.twin";
    EXPECT_EQ(Insert(twin), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(UpdateResource(layouts, db, Layout("Unknown", {Placement("KOLM_MDEVICE.light", 1, 1)})),
        ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Insert(ZOLT_RESOURCE("KOLM_MDEVICE_LAYOUT.plain", RT_MDEVICE_LAYOUT, "Plain")),
        ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Placements(), before);

    Exec("CREATE TRIGGER refuse BEFORE DELETE ON KOLM_MDEVICE_LAYOUT BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_EQ(DeleteResource(layouts, db, ADMIN, Layout("Desk", {})).status, ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Placements(), before);
}

} // namespace
