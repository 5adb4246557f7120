/*
 * Tests for CModeResourceTable, which stores scenes through the fixture's InsertResource,
 * UpdateResource, ReadDetailed and DeleteResource helpers. Each test writes a scene built by
 * TwoWallScene, then checks either the raw rows in KOLM_SCENE, SCENE_WINDOW and KOLM_MODE_SUBWALL
 * or the record read back. Snapshot gathers all three tables so a test can compare the state
 * before and after a failing write. Several tests add SQLite triggers that RAISE(ABORT) on chosen
 * rows, to check that scene and side rows succeed or roll back together.
 */
#include "TableCalls.h"
#include "model/records/SceneRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/ModeResourceTable.h"
#include "store/tables/SceneAreaList.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

#include <tuple>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Parent group of every scene inserted here; tests expect it back in the GROUPID column and as the
// group a deletion reports.
constexpr const char* MODE_SCENE_ROOT = "KOLM_SCENE.ROOT.ID";

// Only the left edge, z order and source vary between windows; everything else is fixed. The
// source names the single road's source and is appended to paramfile and groupid, so windows from
// different sources differ in those fields.
MODE_WINDOW Window(int left, int z, const std::string& source)
{
    MODE_WINDOW window;
    window.paramfile = "param " + source;
    window.groupid = "group " + source;
    window.type = 2;
    window.wndrect = WND_RECT{left, 10, 320, 240};
    window.WallDesktopmode = 1;
    window.z_order = z;
    window.loop = 3;
    window.cube = 4;
    SPATH_ROAD& road = window.spathroad.emplace_back();
    road.src.oid = source;
    road.src.type = RT_SIGNAL;
    road.dest.oid = "KOLM_UNIT.1";
    road.dest.type = RT_UNIT;
    road.dest.channel = 2;
    return window;
}

// Packs the compared window fields into one tuple, so two windows match exactly when every one of
// these members is equal.
auto WindowKey(const MODE_WINDOW& window)
{
    return std::tuple(window.paramfile, window.groupid, window.type, window.wndrect, window.spathroad,
        window.WallDesktopmode, window.z_order, window.loop, window.cube);
}

// The decltype names the tuple type that WindowKey returns without spelling it out.
std::vector<decltype(WindowKey(MODE_WINDOW()))> WindowKeys(const std::list<MODE_WINDOW>& windows)
{
    std::vector<decltype(WindowKey(MODE_WINDOW()))> keys;
    for (const MODE_WINDOW& window : windows)
        keys.push_back(WindowKey(window));
    return keys;
}

// The same windows in any order: rows come back in the order the database chooses.
MATCHER_P(SameWindows, expected, "")
{
    // Each expected key must pair with exactly one actual key, so a duplicate or missing window
    // fails the match.
    return testing::ExplainMatchResult(testing::UnorderedElementsAreArray(WindowKeys(expected)), WindowKeys(arg), result_listener);
}

// A scene of the wall "KOLM_VWALL.main" with three windows and one further wall with two.
MODE_RESOURCE TwoWallScene()
{
    MODE_RESOURCE scene;
    scene.oid = "KOLM_SCENE.1";
    scene.type = RT_SCENE;
    scene.name = "Morning";
    scene.wallid = "KOLM_VWALL.main";
    scene.desktopmode = true;
    scene.closeDesktopType = 3;
    scene.window = {Window(0, 1, "KOLM_SIGNAL.a"), Window(100, 2, "KOLM_SIGNAL.b"), Window(200, 3, "KOLM_SIGNAL.c")};
    // Test 110 expects this set written as "WT_LSP/WT_DNP/" in KOLM_SCENE.
    scene.closedwndtype = {1, 3};
    scene.cleararea = {WND_RECT{0, 0, 1920, 1080}};
    scene.CubeDesktop = {CUBE_DESKTOP{0, 1, 5}};
    scene.ModeMDeviceVideoClose = {2, 10};
    scene.ModeMDeviceAudioClose = {7};
    scene.extra["audio"]["volume"] = "40";
    // The one further wall; its lists go into KOLM_MODE_SUBWALL, while the main wall's lists stay
    // on the scene row.
    MODE_SUBWALL& further = scene.slave_mode.emplace_back();
    further.wallid = "KOLM_VWALL.side";
    further.window = {Window(0, 1, "KOLM_SIGNAL.d"), Window(50, 2, "KOLM_SIGNAL.e")};
    further.closedwndtype = {4};
    further.cleararea = {WND_RECT{10, 20, 200, 100}};
    further.CubeDesktop = {CUBE_DESKTOP{1, 1, -1}};
    return scene;
}

// Insert defaults to the ADMIN user and the MODE_SCENE_ROOT group, so most tests need only pass
// the scene.
class ModeTable : public ResourceDbTest {
protected:
    RESULT_STATUS Insert(const ZOLT_RESOURCE& scene, const char* user = ADMIN)
    {
        return InsertResource(modes, db, user, MODE_SCENE_ROOT, scene);
    }
    RESULT_STATUS Update(const ZOLT_RESOURCE& scene) { return UpdateResource(modes, db, scene); }
    std::shared_ptr<MODE_RESOURCE> Read(const std::string& oid) { return ReadDetailed<MODE_RESOURCE>(modes, db, oid); }
    // Every row of the scene and of its side tables, to compare states.
    RAW_ROWS Snapshot() const
    {
        RAW_ROWS rows = Raw("SELECT * FROM KOLM_SCENE ORDER BY OID;");
        for (const char* table : {"SCENE_WINDOW", "KOLM_MODE_SUBWALL"}) {
            // Ordering by the first seven column positions makes two snapshots of the same rows
            // compare equal even if the rows were rewritten in another order.
            const RAW_ROWS side = Raw(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2, 3, 4, 5, 6, 7;");
            rows.insert(rows.end(), side.begin(), side.end());
        }
        return rows;
    }

    CModeResourceTable modes;
};

// Expected windows are 3 on the main wall and 2 on the side wall. The side wall gets its own
// subwall row, and the main wall's lists sit on the scene row, with clear areas in
// "left,top,width,height,/" form.
TEST_F(ModeTable, AScenesWindowsGoIntoOneRowEachWithTheirWall)
{
    ASSERT_EQ(Insert(TwoWallScene()), ResDbStatus(RESDB_OK));

    EXPECT_THAT(Raw("SELECT WALL_ID, count(*) FROM SCENE_WINDOW GROUP BY WALL_ID ORDER BY WALL_ID;"),
        ElementsAre(ElementsAre("KOLM_VWALL.main", "3"), ElementsAre("KOLM_VWALL.side", "2")));
    EXPECT_THAT(Raw("SELECT WALL_ID, CLOSED_WND_TYPE, CLEAR_AREA FROM KOLM_MODE_SUBWALL;"),
        ElementsAre(ElementsAre("KOLM_VWALL.side", "WT_DAP/", "10,20,200,100,/")));
    EXPECT_THAT(Raw("SELECT DESKTOP_MODE, CLOSED_DESKTOP_MODE, CLOSED_WND_TYPE, CLEAR_AREA, MDEVICE_VIDEO_CLOSE, "
                    "MDEVICE_AUDIO_CLOSE, GROUPID FROM KOLM_SCENE;"),
        ElementsAre(ElementsAre("true", "3", "WT_LSP/WT_DNP/", "0,0,1920,1080,/", "2/10/", "7/", MODE_SCENE_ROOT)));
}

// Windows come back in no fixed order, so they go through SameWindows; the set and list members
// are compared directly.
TEST_F(ModeTable, ASceneReadsBackIntoTheSameWindowSets)
{
    const MODE_RESOURCE written = TwoWallScene();
    ASSERT_EQ(Insert(written), ResDbStatus(RESDB_OK));

    const auto read = Read("KOLM_SCENE.1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Morning");
    EXPECT_EQ(read->type, RT_SCENE);
    EXPECT_EQ(read->wallid, "KOLM_VWALL.main");
    EXPECT_TRUE(read->desktopmode);
    EXPECT_EQ(read->closeDesktopType, 3u);
    EXPECT_THAT(read->window, SameWindows(written.window));
    EXPECT_EQ(read->closedwndtype, written.closedwndtype);
    EXPECT_EQ(read->cleararea, written.cleararea);
    EXPECT_EQ(read->CubeDesktop, written.CubeDesktop);
    EXPECT_EQ(read->ModeMDeviceVideoClose, written.ModeMDeviceVideoClose);
    EXPECT_EQ(read->ModeMDeviceAudioClose, written.ModeMDeviceAudioClose);
    EXPECT_EQ(read->extra, written.extra);
    ASSERT_EQ(read->slave_mode.size(), 1u);
    const MODE_SUBWALL& further = read->slave_mode.front();
    EXPECT_EQ(further.wallid, "KOLM_VWALL.side");
    EXPECT_THAT(further.window, SameWindows(written.slave_mode.front().window));
    EXPECT_EQ(further.closedwndtype, std::set<int>{4});
    EXPECT_EQ(further.cleararea, written.slave_mode.front().cleararea);
    EXPECT_EQ(further.CubeDesktop, written.slave_mode.front().CubeDesktop);
}

// The scene is written without windows, and then rows are added by hand. A NULL or empty WALL_ID
// counts as the main wall. Rows for a wall the scene does not have, or with a NULL SPATH_ROAD, are
// not read.
TEST_F(ModeTable, WindowRowsFindTheirWallOrAreDropped)
{
    MODE_RESOURCE scene = TwoWallScene();
    scene.window.clear();
    scene.slave_mode.front().window.clear();
    ASSERT_EQ(Insert(scene), ResDbStatus(RESDB_OK));
    const std::string columns = "INSERT INTO SCENE_WINDOW (OID, PARAM_FILE, WINDOW_TYPE, [LEFT], TOP, WIDTH, HEIGHT, "
                                "DESKTOP_TYPE, Z_ORDER, SPATH_ROAD, WALL_ID) VALUES ('KOLM_SCENE.1', ";
    Exec(columns + "'null wall', 'wt_dsp', 0, 0, 10, 10, 0, 1, '', NULL);");
    Exec(columns + "'empty wall', 'WT_DSP', 0, 0, 10, 10, 0, 2, '', '');");
    Exec(columns + "'side', 'WT_DSP', 0, 0, 10, 10, 0, 3, '', 'KOLM_VWALL.side');");
    Exec(columns + "'unknown wall', 'WT_DSP', 0, 0, 10, 10, 0, 4, '', 'KOLM_VWALL.elsewhere');");
    Exec(columns + "'no road', 'WT_DSP', 0, 0, 10, 10, 0, 5, NULL, 'KOLM_VWALL.main');");
    Exec(columns + "'unknown type', 'WT_NOSUCH', 0, 0, 10, 10, 0, 6, '', 'KOLM_VWALL.main');");

    const auto read = Read("KOLM_SCENE.1");
    ASSERT_TRUE(read);
    std::vector<std::pair<std::string, int>> primary;
    for (const MODE_WINDOW& window : read->window)
        primary.emplace_back(window.paramfile, window.type);
    // Sorted because read order is not fixed. The expected types show that lower-case 'wt_dsp'
    // reads the same as 'WT_DSP' (2) and that an unknown name reads as 0.
    std::sort(primary.begin(), primary.end());
    EXPECT_THAT(primary, ElementsAre(std::pair("empty wall", 2), std::pair("null wall", 2), std::pair("unknown type", 0)));
    ASSERT_EQ(read->slave_mode.front().window.size(), 1u);
    EXPECT_EQ(read->slave_mode.front().window.front().paramfile, "side");
}

// These two windows share every field except the source-derived ones. Only one is read back, and
// it is the later one (paramfile "param KOLM_SIGNAL.b").
TEST_F(ModeTable, TwinWindowsOfOneWallAreStoredOnce)
{
    MODE_RESOURCE scene = TwoWallScene();
    scene.window = {Window(0, 1, "KOLM_SIGNAL.a"), Window(0, 1, "KOLM_SIGNAL.b")};
    ASSERT_EQ(Insert(scene), ResDbStatus(RESDB_OK));
    const auto read = Read("KOLM_SCENE.1");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->window.size(), 1u);
    EXPECT_EQ(read->window.front().paramfile, "param KOLM_SIGNAL.b");
}

// Each area is written as four numbers each followed by a comma, then '/'. An empty list gives
// empty text.
TEST_F(ModeTable, AreaListsKeepOnlyAreasWithWidthAndHeight)
{
    EXPECT_EQ(AreasToText({WND_RECT{0, 0, 1920, 1080}, WND_RECT{-5, 7, 1, 2}}), "0,0,1920,1080,/-5,7,1,2,/");
    EXPECT_EQ(AreasToText({}), "");
    // Reading rules shown by these cases: an area with zero width or height is dropped; a fifth
    // number is ignored; empty segments are skipped; fewer than four numbers drops the segment;
    // non-numeric fields read as 0.
    const std::pair<const char*, std::list<WND_RECT>> cases[] = {
        {"0,0,300,0,/10,20,200,100,/", {WND_RECT{10, 20, 200, 100}}},
        {"1,2,3,4,5,/", {WND_RECT{1, 2, 3, 4}}},
        {"//1,2,3,4//", {WND_RECT{1, 2, 3, 4}}},
        {"1,2,3/", {}},
        {"x,y,30,40,/", {WND_RECT{0, 0, 30, 40}}},
        {"", {}},
    };
    for (const auto& [text, areas] : cases)
        EXPECT_EQ(TextToAreas(text), areas) << text;
}

// The update rewrites name, windows and the lists, but the read shows closeDesktopType still 3 and
// the primary CubeDesktop unchanged. SCENE_WINDOW ends with 2 rows (1 main, 1 side), so the old
// window rows are gone.
TEST_F(ModeTable, AnUpdateRewritesTheSideRowsButNotTheCloseTypeOrThePrimaryDesktops)
{
    ASSERT_EQ(Insert(TwoWallScene()), ResDbStatus(RESDB_OK));
    MODE_RESOURCE changed = TwoWallScene();
    changed.name = "Evening";
    changed.closeDesktopType = 9;
    changed.CubeDesktop = {CUBE_DESKTOP{3, 3, 3}};
    changed.window = {Window(500, 1, "KOLM_SIGNAL.z")};
    changed.closedwndtype = {5};
    changed.cleararea.clear();
    changed.ModeMDeviceVideoClose = {1};
    changed.ModeMDeviceAudioClose.clear();
    changed.slave_mode.front().wallid = "KOLM_VWALL.other";
    changed.slave_mode.front().window.pop_back();

    ASSERT_EQ(Update(changed), ResDbStatus(RESDB_OK));
    const auto read = Read("KOLM_SCENE.1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Evening");
    EXPECT_EQ(read->closeDesktopType, 3u);
    EXPECT_EQ(read->CubeDesktop, TwoWallScene().CubeDesktop);
    EXPECT_THAT(read->window, SameWindows(changed.window));
    EXPECT_EQ(read->closedwndtype, std::set<int>{5});
    EXPECT_THAT(read->cleararea, IsEmpty());
    EXPECT_EQ(read->ModeMDeviceVideoClose, std::set<int>{1});
    EXPECT_THAT(read->ModeMDeviceAudioClose, IsEmpty());
    ASSERT_EQ(read->slave_mode.size(), 1u);
    EXPECT_EQ(read->slave_mode.front().wallid, "KOLM_VWALL.other");
    EXPECT_EQ(read->slave_mode.front().window.size(), 1u);
    EXPECT_EQ(Raw("SELECT * FROM SCENE_WINDOW;").size(), 2u);
}

// With false as the third argument, ListAll gives records whose dynamic type is only
// BASE_MODE_RESOURCE. That is why the cast to MODE_RESOURCE fails while wallid, desktopmode and
// closeDesktopType are still filled.
TEST_F(ModeTable, BriefListsCarryOnlyTheBriefFields)
{
    ASSERT_EQ(Insert(TwoWallScene()), ResDbStatus(RESDB_OK));
    ZOLT_RESOURCE_LIST list;
    EXPECT_EQ(modes.ListAll(db, ADMIN, false, list), ResDbStatus(RESDB_OK));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(dynamic_cast<const MODE_RESOURCE*>(list.front().get()));
    const auto* brief = dynamic_cast<const BASE_MODE_RESOURCE*>(list.front().get());
    ASSERT_TRUE(brief);
    EXPECT_EQ(brief->wallid, "KOLM_VWALL.main");
    EXPECT_TRUE(brief->desktopmode);
    EXPECT_EQ(brief->closeDesktopType, 3u);
}

// A brief record cannot be inserted or updated, and updating an oid with no row gives
// RESDB_NOT_CHANGED; none of these writes leaves a row.
TEST_F(ModeTable, WritesNeedAFullSceneOfAnExistingRowWithAFreeName)
{
    BASE_MODE_RESOURCE brief;
    brief.oid = "KOLM_SCENE.1";
    brief.type = RT_SCENE;
    EXPECT_EQ(Insert(brief), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Update(brief), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Update(TwoWallScene()), ResDbStatus(RESDB_NOT_CHANGED)) << "no such scene";
    EXPECT_THAT(Snapshot(), IsEmpty());

    ASSERT_EQ(Insert(TwoWallScene()), ResDbStatus(RESDB_OK));
    // Same name under a new oid: the insert is refused and leaves no SCENE_WINDOW rows for
    // KOLM_SCENE.2.
    MODE_RESOURCE twin = TwoWallScene();
    twin.oid = "KOLM_SCENE.2";
    CapturedDebugOutput output;
    EXPECT_EQ(Insert(twin), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_THAT(RawValues("SELECT DISTINCT OID FROM SCENE_WINDOW;"), ElementsAre("KOLM_SCENE.1"));
}

// An operator's insert adds one CLIENT_OPERABLE_RES row with resource type "KOLM_SCENE". Deleting
// the scene removes that grant and every scene row. An admin's insert adds no grant.
TEST_F(ModeTable, AnOperatorIsGrantedTheSceneHeCreatesAndLosesItWhenHeDeletesIt)
{
    AddAccount(OPERATOR, 1, 1);
    ASSERT_EQ(Insert(TwoWallScene(), OPERATOR), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Raw("SELECT USERID, RESOURCEID, RESOURCETYPE FROM CLIENT_OPERABLE_RES;"),
        ElementsAre(ElementsAre(OPERATOR, "KOLM_SCENE.1", "KOLM_SCENE")));

    const DELETE_RESULT deleted = DeleteResource(modes, db, OPERATOR, TwoWallScene());
    EXPECT_EQ(deleted.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(deleted.group, MODE_SCENE_ROOT);
    EXPECT_THAT(Raw("SELECT * FROM CLIENT_OPERABLE_RES;"), IsEmpty());
    EXPECT_THAT(Snapshot(), IsEmpty());

    MODE_RESOURCE admins = TwoWallScene();
    ASSERT_EQ(Insert(admins, ADMIN), ResDbStatus(RESDB_OK));
    EXPECT_EQ(DeleteResource(modes, db, ADMIN, admins).status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(Raw("SELECT * FROM CLIENT_OPERABLE_RES;"), IsEmpty());
}

// The trigger refuses one side-wall window. The whole update fails, so the name change on the
// scene row is undone too, and the trigger's message reaches the captured debug output.
TEST_F(ModeTable, ASideRowFailureLeavesTheSceneAsItWas)
{
    ASSERT_EQ(Insert(TwoWallScene()), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Snapshot();
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON SCENE_WINDOW WHEN NEW.PARAM_FILE = 'boom' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    MODE_RESOURCE changed = TwoWallScene();
    changed.name = "Changed";
    changed.slave_mode.front().window.back().paramfile = "boom";

    CapturedDebugOutput output;
    EXPECT_EQ(Update(changed), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_THAT(output.Text(), testing::HasSubstr("refused"));

    // A new scene carrying the same refused window fails as a whole and leaves no rows of its own.
    changed.oid = "KOLM_SCENE.new";
    changed.name = "New";
    EXPECT_EQ(Insert(changed), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot(), before);
}

// The scene row itself refuses deletion; the equal snapshot shows that any side rows the deletion
// touched are back as well.
TEST_F(ModeTable, ADeletionThatFailsKeepsTheSceneWhole)
{
    ASSERT_EQ(Insert(TwoWallScene()), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Snapshot();
    Exec("CREATE TRIGGER refuse BEFORE DELETE ON KOLM_SCENE BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    CapturedDebugOutput output;
    EXPECT_EQ(DeleteResource(modes, db, ADMIN, TwoWallScene()).status, ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot(), before);
}

} // namespace

namespace {

TEST_F(ModeTable, AFailedItemIsUndoneAloneInsideTheCallersTransaction)
{
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON SCENE_WINDOW WHEN NEW.PARAM_FILE = 'boom' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    MODE_RESOURCE failing = TwoWallScene();
    failing.oid = "KOLM_SCENE.2";
    failing.name = "Failing";
    failing.window.back().paramfile = "boom";

    CapturedDebugOutput output;
    db.BeginTransaction();
    EXPECT_EQ(Insert(TwoWallScene()), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Insert(failing), ResDbStatus(RESDB_FAILED));
    db.CommitTransaction();

    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_SCENE;"), ElementsAre("KOLM_SCENE.1"));
    EXPECT_THAT(RawValues("SELECT DISTINCT OID FROM SCENE_WINDOW;"), ElementsAre("KOLM_SCENE.1"));
    EXPECT_EQ(Raw("SELECT * FROM SCENE_WINDOW;").size(), 5u);
}

} // namespace
