/*
 * Exercises the group table against the fixture's database: inserting groups under a parent,
 * granting rights to the creating operator, replacing, renaming, moving and deleting groups. The
 * GroupTable fixture wraps the table calls with a default user and adds helpers that insert
 * groups, scenes and schemes, so each test can build a small tree and then inspect rows with raw
 * SQL. The deletion tests build subtrees whose members are of several kinds. They check that a
 * delete removes the whole subtree together, or that every table stays unchanged when any row
 * refuses. Two tests use over a thousand rows, which their names tie to a parameter limit.
 */
#include "TableCalls.h"
#include "model/records/PlanRecords.h"
#include "model/records/SceneRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/GroupResourceTable.h"
#include "store/tables/GroupTree.h"
#include "store/tables/ModeResourceTable.h"
#include "store/tables/PlanResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Root identifiers of the scene and signal trees, used as parents of top-level groups; ParentOf
// and DELETE_RESULT.group report these strings for a group at the top.
constexpr const char* SCENE_ROOT = "KOLM_SCENE.ROOT.ID";
constexpr const char* SIGNAL_TREE_ROOT = "KOLM_SIGNAL.ROOT.ID";

// The name is derived from the oid so that no two helper-made groups share a name, since the table
// refuses twin names; leaf is the kind of member the group holds.
std::shared_ptr<GROUP_RESOURCE> Group(const std::string& oid, int leaf)
{
    auto group = std::make_shared<GROUP_RESOURCE>();
    group->oid = oid;
    group->type = RT_GROUP;
    group->name = "name of " + oid;
    group->leaf = leaf;
    return group;
}

// The operator account added before each test lets tests insert as OPERATOR and then check the
// rights rows written for that user.
class GroupTable : public ResourceDbTest {
protected:
    void SetUp() override
    {
        ResourceDbTest::SetUp();
        AddAccount(OPERATOR, 1, 1, 1);
    }

    // ADMIN is the default because the administrator receives no grant rows, so only tests that
    // pass OPERATOR see CLIENT_OPERABLE rows appear.
    RESULT_STATUS Insert(const ZOLT_RESOURCE& group, const std::string& parent, const char* user = ADMIN)
    {
        return InsertResource(groups, db, user, parent, group);
    }
    // The record is always built as a scene group, yet the signal-group tests still see signals
    // removed, so the kind passed here does not limit which members a delete takes.
    DELETE_RESULT Delete(const std::string& oid, const char* user = ADMIN)
    {
        return DeleteResource(groups, db, user, *Group(oid, RT_SCENE));
    }
    // A scene group with the given parent.
    void AddGroup(const std::string& oid, const std::string& parent, int leaf = RT_SCENE)
    {
        // ASSERT inside a void helper only leaves the helper, so a failed insert is recorded but
        // the calling test goes on; the streamed oid names which insert failed.
        ASSERT_EQ(Insert(*Group(oid, leaf), parent), ResDbStatus(RESDB_OK)) << oid;
    }
    // The former parent that MoveToGroup reports is discarded; callers check where the group ended
    // up through ParentOf.
    RESULT_STATUS Move(const std::string& oid, const std::string& target)
    {
        RESULT_STATUS status;
        std::string former;
        groups.MoveToGroup(db, target, *Group(oid, RT_SCENE), status, former);
        return status;
    }
    std::string ParentOf(const std::string& oid) const
    {
        // at(0) throws when no row matches, so call this only for groups that exist.
        return RawValues("SELECT GROUPID FROM KOLM_GROUP WHERE OID = '" + oid + "';").at(0);
    }
    // A scene with one window and one further wall with a window.
    void AddScene(const std::string& oid, const std::string& group)
    {
        MODE_RESOURCE scene;
        scene.oid = oid;
        scene.type = RT_SCENE;
        scene.name = "name of " + oid;
        scene.wallid = "KOLM_VWALL.1";
        scene.window.emplace_back().wndrect = WND_RECT{0, 0, 100, 100};
        // Each scene gets two SCENE_WINDOW rows and one KOLM_MODE_SUBWALL row, so two scenes give
        // the 4 windows and 2 subwall rows that the refused-member test counts.
        MODE_SUBWALL& further = scene.slave_mode.emplace_back();
        further.wallid = "KOLM_VWALL.2";
        further.window.emplace_back().wndrect = WND_RECT{0, 0, 50, 50};
        CModeResourceTable scenes;
        ASSERT_EQ(InsertResource(scenes, db, OPERATOR, group, scene), ResDbStatus(RESDB_OK));
    }
    void AddScheme(const std::string& oid, const std::string& group)
    {
        PLAN_RESOURCE scheme;
        scheme.oid = oid;
        scheme.type = RT_SCHEME;
        scheme.name = "name of " + oid;
        // A delay step followed by an apply-mode step gives the scheme a non-empty sequence; the
        // cascade test checks that both KOLM_SCHEME and SCHEME_EVENT end up empty.
        scheme.sequence = {PLAN_STEP{PLAN_ACTION_DELAY, 100, ""}, PLAN_STEP{PLAN_ACTION_APPLY_MODE, 0, "KOLM_SCENE.x"}};
        CPlanResourceTable schemes;
        ASSERT_EQ(InsertResource(schemes, db, OPERATOR, group, scheme), ResDbStatus(RESDB_OK));
    }
    size_t Count(const std::string& table) const
    {
        // The table name is spliced into the SQL text, so pass only fixed table names.
        return std::stoul(RawValues("SELECT count(*) FROM " + table + ";").at(0));
    }

    CGroupResourceTable groups;
};

// A plain ZOLT_RESOURCE carries no leaf, so the stored LEAF comes from the parent: under the
// signal root it becomes KOLM_SIGNAL, and ListByGroup returns a GROUP_RESOURCE with leaf
// RT_SIGNAL.
TEST_F(GroupTable, APlainGroupRecordTakesTheMemberKindOfItsParent)
{
    const ZOLT_RESOURCE plain("KOLM_GROUP.cams", RT_GROUP, "Cameras");
    EXPECT_EQ(Insert(plain, "KOLM_SIGNAL.ROOT.ID"), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Raw("SELECT NAME, LEAF, GROUPID FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.cams';"),
        ElementsAre(ElementsAre("Cameras", "KOLM_SIGNAL", "KOLM_SIGNAL.ROOT.ID")));

    ZOLT_RESOURCE_LIST read;
    EXPECT_EQ(groups.ListByGroup(db, ADMIN, "KOLM_SIGNAL.ROOT.ID", false, read), ResDbStatus(RESDB_OK));
    ASSERT_EQ(read.size(), 1u);
    const auto* group = dynamic_cast<const GROUP_RESOURCE*>(read.front().get());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->leaf, RT_SIGNAL);
    EXPECT_EQ(group->name, "Cameras");
}

// A GROUP_RESOURCE keeps its own leaf even under another kind's root. A plain record with an
// unknown parent, or a record that is not a group, gives RESDB_NOT_CHANGED and writes no row.
TEST_F(GroupTable, AGroupRecordKeepsItsOwnKindAndOtherRecordsAreRefused)
{
    EXPECT_EQ(Insert(*Group("KOLM_GROUP.plans", RT_SCHEME), "KOLM_SIGNAL.ROOT.ID"), ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT LEAF FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.plans';"), ElementsAre("KOLM_SCHEME"));

    const ZOLT_RESOURCE orphan("KOLM_GROUP.orphan", RT_GROUP, "Orphan");
    EXPECT_EQ(Insert(orphan, "KOLM_GROUP.missing"), ResDbStatus(RESDB_NOT_CHANGED));
    const ZOLT_RESOURCE signal("KOLM_SIGNAL.1", RT_SIGNAL, "Signal");
    EXPECT_EQ(Insert(signal, "KOLM_SIGNAL.ROOT.ID"), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_GROUP WHERE OID IN ('KOLM_GROUP.orphan', 'KOLM_SIGNAL.1');"), IsEmpty());
}

// The operator gets one CLIENT_OPERABLE_GROUP row and one CLIENT_OPERABLE_RES row typed by the
// group's leaf. The administrator's group adds neither.
TEST_F(GroupTable, AnOperatorIsGrantedTheGroupHeCreatesAndTheAdministratorNothing)
{
    EXPECT_EQ(Insert(*Group("KOLM_GROUP.mine", RT_SCENE), SCENE_ROOT, OPERATOR), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Insert(*Group("KOLM_GROUP.admins", RT_SCENE), SCENE_ROOT, ADMIN), ResDbStatus(RESDB_OK));

    EXPECT_THAT(Raw("SELECT USERID, GROUPID FROM CLIENT_OPERABLE_GROUP;"),
        ElementsAre(ElementsAre(OPERATOR, "KOLM_GROUP.mine")));
    EXPECT_THAT(Raw("SELECT USERID, RESOURCEID, RESOURCETYPE FROM CLIENT_OPERABLE_RES;"),
        ElementsAre(ElementsAre(OPERATOR, "KOLM_GROUP.mine", "KOLM_SCENE")));
}

TEST_F(GroupTable, AGroupWhoseCreatorCannotBeGrantedItIsNotCreated)
{
    // Without the rights table the grant cannot be written. RESDB_FAILED together with an
    // unchanged AllRows shows that the group row is undone along with the grant.
    Exec("DROP TABLE CLIENT_OPERABLE_RES;");
    const auto before = AllRows();
    CapturedDebugOutput output;
    EXPECT_EQ(Insert(*Group("KOLM_GROUP.1", RT_SCENE), SCENE_ROOT, OPERATOR), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(AllRows(), before) << "neither the group nor its first grant stays";
}

TEST_F(GroupTable, CreatingAWallGroupKeepsTheOperatorsWallAreas)
{
    // This wall-area row must still be the only one after the operator creates a group under the
    // wall root, while the group grant is added beside it.
    Exec("INSERT INTO CLIENT_VWALL_RES VALUES ('KOLM_CLIENT.op', 'KOLM_VWALL.1', 0, 0, 3, 3);");
    EXPECT_EQ(Insert(ZOLT_RESOURCE("KOLM_GROUP.walls", RT_GROUP, "Walls"), "KOLM_VWALL.ROOT.ID", OPERATOR),
        ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT WALLID FROM CLIENT_VWALL_RES;"), ElementsAre("KOLM_VWALL.1"));
    EXPECT_THAT(RawValues("SELECT GROUPID FROM CLIENT_OPERABLE_GROUP;"), ElementsAre("KOLM_GROUP.walls"));
}

// Replace writes the same oid twice without a duplicate error and the second name wins. LEAF is
// taken from the parent because the record is plain, and no rights rows are written.
TEST_F(GroupTable, ReplaceWritesTheRowWithoutRights)
{
    const ZOLT_RESOURCE plain("KOLM_GROUP.r", RT_GROUP, "First");
    RESULT_STATUS status;
    groups.Replace(db, SCENE_ROOT, plain, status);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    groups.Replace(db, SCENE_ROOT, ZOLT_RESOURCE("KOLM_GROUP.r", RT_GROUP, "Second"), status);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(Raw("SELECT NAME, LEAF FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.r';"),
        ElementsAre(ElementsAre("Second", "KOLM_SCENE")));
    EXPECT_EQ(Count("CLIENT_OPERABLE_GROUP"), 0u);
}

// Update reports the group's current parent through its out-parameter and leaves LEAF and GROUPID
// as they were.
TEST_F(GroupTable, RenamingKeepsParentAndKindAndRefusesATwinName)
{
    AddGroup("KOLM_GROUP.a", SCENE_ROOT);
    AddGroup("KOLM_GROUP.b", SCENE_ROOT);
    RESULT_STATUS status;
    std::string current;
    groups.Update(db, ZOLT_RESOURCE("KOLM_GROUP.a", RT_GROUP, "Renamed"), status, current);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(current, SCENE_ROOT);
    EXPECT_THAT(Raw("SELECT NAME, LEAF, GROUPID FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.a';"),
        ElementsAre(ElementsAre("Renamed", "KOLM_SCENE", SCENE_ROOT)));

    CapturedDebugOutput output;
    // b cannot take a's new name; a record typed RT_SCENE instead of RT_GROUP is then refused with
    // RESDB_NOT_CHANGED.
    groups.Update(db, ZOLT_RESOURCE("KOLM_GROUP.b", RT_GROUP, "Renamed"), status, current);
    EXPECT_EQ(status, ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    groups.Update(db, ZOLT_RESOURCE("KOLM_GROUP.b", RT_SCENE, "Other"), status, current);
    EXPECT_EQ(status, ResDbStatus(RESDB_NOT_CHANGED));
}

TEST_F(GroupTable, AGroupCannotMoveIntoItsOwnSubtree)
{
    AddGroup("KOLM_GROUP.top", SCENE_ROOT);
    AddGroup("KOLM_GROUP.child", "KOLM_GROUP.top");
    AddGroup("KOLM_GROUP.grandchild", "KOLM_GROUP.child");
    AddGroup("KOLM_GROUP.sibling", SCENE_ROOT);

    // The targets are the group itself, a spelling of it in different case, its child and its
    // grandchild. Each is refused, so the cycle check ignores case and walks the whole subtree.
    for (const char* target : {"KOLM_GROUP.top", "kolm_group.TOP", "KOLM_GROUP.child", "KOLM_GROUP.grandchild"}) {
        EXPECT_EQ(Move("KOLM_GROUP.top", target), ResDbStatus(RESDB_GROUP_CYCLE)) << target;
        EXPECT_EQ(ParentOf("KOLM_GROUP.top"), SCENE_ROOT);
    }
    // Once top hangs under sibling, moving grandchild out to the root still succeeds, so only
    // targets inside the moved group's own subtree are refused.
    EXPECT_EQ(Move("KOLM_GROUP.top", "KOLM_GROUP.sibling"), ResDbStatus(RESDB_OK));
    EXPECT_EQ(ParentOf("KOLM_GROUP.top"), "KOLM_GROUP.sibling");
    EXPECT_EQ(Move("KOLM_GROUP.grandchild", SCENE_ROOT), ResDbStatus(RESDB_OK));
}

TEST_F(GroupTable, MovingToAGroupWithoutARowEndsWithAnError)
{
    AddGroup("KOLM_GROUP.top", SCENE_ROOT);
    // The targets are an unknown group, the group root identifier and the empty string; none has a
    // KOLM_GROUP row, so each gives RESDB_NOT_CHANGED and the parent stays.
    for (const char* target : {"KOLM_GROUP.missing", "KOLM_GROUP.ROOT.ID", ""}) {
        EXPECT_EQ(Move("KOLM_GROUP.top", target), ResDbStatus(RESDB_NOT_CHANGED)) << target;
        EXPECT_EQ(ParentOf("KOLM_GROUP.top"), SCENE_ROOT);
    }
}

TEST_F(GroupTable, TheCycleTestEndsInADamagedTree)
{
    AddGroup("KOLM_GROUP.a", SCENE_ROOT);
    AddGroup("KOLM_GROUP.b", "KOLM_GROUP.a");
    AddGroup("KOLM_GROUP.moved", SCENE_ROOT);
    // Accepted although KOLM_GROUP.gone has no row. Unlike the plain orphan refused earlier, this
    // group record carries its own leaf.
    AddGroup("KOLM_GROUP.below-deleted", "KOLM_GROUP.gone");
    // Closes a loop: a's parent becomes b while b's parent is a, so walking up from a never
    // reaches a root.
    Exec("UPDATE KOLM_GROUP SET GROUPID = 'KOLM_GROUP.b' WHERE OID = 'KOLM_GROUP.a';");

    // The walk from a must still terminate and report a cycle. The walk from below-deleted ends at
    // the parent with no row and reports RESDB_OK.
    EXPECT_EQ(CheckGroupCycle(db, "KOLM_GROUP.a", "KOLM_GROUP.moved"), ResDbStatus(RESDB_GROUP_CYCLE));
    EXPECT_EQ(CheckGroupCycle(db, "KOLM_GROUP.below-deleted", "KOLM_GROUP.moved"), ResDbStatus(RESDB_OK));
}

// Deleting group 1 takes groups 2 and 3 and the scheme-kind group under 2, together with every
// scene and scheme inside them and their window, subwall and event rows.
TEST_F(GroupTable, DeletingAGroupDeletesItsSubtreeWithEveryMemberAndItsSideRows)
{
    AddGroup("KOLM_GROUP.1", SCENE_ROOT);
    AddGroup("KOLM_GROUP.2", "KOLM_GROUP.1");
    AddGroup("KOLM_GROUP.3", "KOLM_GROUP.2");
    // A subgroup of another kind: its members go through their own table.
    AddGroup("KOLM_GROUP.plans", "KOLM_GROUP.2", RT_SCHEME);
    AddScene("KOLM_SCENE.1", "KOLM_GROUP.1");
    AddScene("KOLM_SCENE.3", "KOLM_GROUP.3");
    AddScheme("KOLM_SCHEME.p", "KOLM_GROUP.plans");
    AddGroup("KOLM_GROUP.kept", SCENE_ROOT);
    AddScene("KOLM_SCENE.kept", "KOLM_GROUP.kept");

    const DELETE_RESULT result = Delete("KOLM_GROUP.1");

    // Only members appear in furtherDeleted, each with its oid, name and type, and result.group is
    // the former parent of the deleted group. The kept group and its scene show that rows outside
    // the subtree stay.
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(result.group, SCENE_ROOT);
    std::vector<std::tuple<std::string, std::string, int>> deleted;
    for (const ZOLT_RESOURCE_PTR& member : result.furtherDeleted)
        deleted.emplace_back(member->oid, member->name, member->type);
    EXPECT_THAT(deleted, UnorderedElementsAre(std::tuple("KOLM_SCENE.1", "name of KOLM_SCENE.1", RT_SCENE),
                             std::tuple("KOLM_SCENE.3", "name of KOLM_SCENE.3", RT_SCENE),
                             std::tuple("KOLM_SCHEME.p", "name of KOLM_SCHEME.p", RT_SCHEME)));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_GROUP WHERE OID LIKE 'KOLM_GROUP.%' AND OID NOT LIKE '%ROOT%';"),
        ElementsAre("KOLM_GROUP.kept"));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_SCENE;"), ElementsAre("KOLM_SCENE.kept"));
    EXPECT_THAT(RawValues("SELECT DISTINCT OID FROM SCENE_WINDOW;"), ElementsAre("KOLM_SCENE.kept"));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_MODE_SUBWALL;"), ElementsAre("KOLM_SCENE.kept"));
    EXPECT_EQ(Count("KOLM_SCHEME"), 0u);
    EXPECT_EQ(Count("SCHEME_EVENT"), 0u);
}

TEST_F(GroupTable, ASignalGroupLosesAllItsSignalsBeyondTheParameterLimitAndNamesThem)
{
    AddGroup("KOLM_GROUP.cameras", SIGNAL_TREE_ROOT, RT_SIGNAL);
    AddGroup("KOLM_GROUP.floor", "KOLM_GROUP.cameras", RT_SIGNAL);
    // The explicit transaction groups the 1,500 inserts into a single commit.
    db.BeginTransaction();
    // Odd i goes to cameras and even i to floor, so the delete has to collect members from nested
    // groups as well.
    for (int i = 0; i < 1500; ++i)
        AddSignal("KOLM_SIGNAL." + std::to_string(i), "camera " + std::to_string(i),
            i % 2 ? "KOLM_GROUP.cameras" : "KOLM_GROUP.floor");
    db.CommitTransaction();
    AddSignal("KOLM_SIGNAL.kept", "kept");

    const DELETE_RESULT result = Delete("KOLM_GROUP.cameras");

    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    // All 1,500 signals are removed and reported. The signal added without a group argument is the
    // only one left.
    ASSERT_EQ(result.furtherDeleted.size(), 1500u);
    EXPECT_EQ(result.furtherDeleted.front()->type, RT_SIGNAL);
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_SIGNAL;"), ElementsAre("KOLM_SIGNAL.kept"));
}

TEST_F(GroupTable, ASignalThatCannotBeDeletedKeepsTheWholeSubtree)
{
    AddGroup("KOLM_GROUP.cameras", SIGNAL_TREE_ROOT, RT_SIGNAL);
    AddSignal("KOLM_SIGNAL.1", "camera 1", "KOLM_GROUP.cameras");
    AddSignal("KOLM_SIGNAL.2", "camera 2", "KOLM_GROUP.cameras");
    // The trigger aborts the delete of signal 2 only. The expected RESDB_FAILED, the empty
    // furtherDeleted and both signals and the group still present show that no part of the delete
    // survives.
    Exec("CREATE TRIGGER refuse BEFORE DELETE ON KOLM_SIGNAL WHEN OLD.OID = 'KOLM_SIGNAL.2' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    CapturedDebugOutput output;
    const DELETE_RESULT result = Delete("KOLM_GROUP.cameras");

    EXPECT_EQ(result.status, ResDbStatus(RESDB_FAILED));
    EXPECT_THAT(result.furtherDeleted, IsEmpty());
    EXPECT_EQ(Count("KOLM_SIGNAL"), 2u);
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.cameras';"), ElementsAre("KOLM_GROUP.cameras"));
}

// The operator owns both groups, and KOLM_SCENE.2 is inserted as OPERATOR too. After the delete,
// his group grants and resource grants are gone, while another client's grant on the deleted scene
// stays.
TEST_F(GroupTable, DeletingAsAnOperatorWithdrawsHisRightsOnTheGroupsAndTheirMembers)
{
    ASSERT_EQ(Insert(*Group("KOLM_GROUP.1", RT_SCENE), SCENE_ROOT, OPERATOR), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Insert(*Group("KOLM_GROUP.2", RT_SCENE), "KOLM_GROUP.1", OPERATOR), ResDbStatus(RESDB_OK));
    AddScene("KOLM_SCENE.2", "KOLM_GROUP.2");
    Exec("INSERT INTO CLIENT_OPERABLE_RES VALUES ('KOLM_CLIENT.other', 'KOLM_SCENE.2', 'KOLM_SCENE');");
    ASSERT_EQ(Count("CLIENT_OPERABLE_GROUP"), 2u);

    EXPECT_EQ(Delete("KOLM_GROUP.1", OPERATOR).status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(Count("CLIENT_OPERABLE_GROUP"), 0u);
    EXPECT_THAT(Raw("SELECT USERID, RESOURCEID FROM CLIENT_OPERABLE_RES;"),
        ElementsAre(ElementsAre("KOLM_CLIENT.other", "KOLM_SCENE.2")));
}

// A missing group is no error: RESDB_OK, KOLM_GROUP.ROOT.ID as the group and nothing deleted.
TEST_F(GroupTable, DeletingAGroupWithoutARowDeletesNothing)
{
    AddGroup("KOLM_GROUP.kept", SCENE_ROOT);
    const size_t before = Count("KOLM_GROUP");
    const DELETE_RESULT result = Delete("KOLM_GROUP.missing");
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(result.group, "KOLM_GROUP.ROOT.ID");
    EXPECT_THAT(result.furtherDeleted, IsEmpty());
    EXPECT_EQ(Count("KOLM_GROUP"), before);
}

// An empty identifier would collect every root group, and a root holds a whole resource kind.
TEST_F(GroupTable, EmptyAndRootIdentifiersAreRefusedAndChangeNoRow)
{
    AddSignal("KOLM_SIGNAL.1", "camera");
    AddGroup("KOLM_GROUP.1", SCENE_ROOT);
    AddScene("KOLM_SCENE.1", "KOLM_GROUP.1");
    Exec("UPDATE KOLM_CLIENT SET GROUPID = 'KOLM_CLIENT.ROOT.ID';");
    std::vector<std::string> refused = RawValues("SELECT OID FROM KOLM_GROUP WHERE GROUPID = '';");
    // The fixture's database holds exactly 25 groups with an empty parent. These, the empty string
    // and a lower-case spelling of the signal root must each give RESDB_NOT_CHANGED and leave
    // every row as snapshotted.
    ASSERT_EQ(refused.size(), 25u);
    refused.insert(refused.end(), {"", "kolm_signal.root.id"});
    const auto before = AllRows();

    for (const std::string& oid : refused) {
        const DELETE_RESULT result = Delete(oid);
        EXPECT_EQ(result.status, ResDbStatus(RESDB_NOT_CHANGED)) << oid;
        EXPECT_THAT(result.furtherDeleted, IsEmpty()) << oid;
        EXPECT_EQ(AllRows(), before) << oid;
    }
}

TEST_F(GroupTable, ASubtreeBeyondTheParameterLimitIsDeletedWhole)
{
    // One transaction for the setting up, which would otherwise wait on the disk for each of its 1,202 commits.
    db.BeginTransaction();
    AddGroup("KOLM_GROUP.top", SCENE_ROOT);
    for (int i = 0; i < 1200; ++i)
        AddGroup("KOLM_GROUP.sub" + std::to_string(i), i < 600 ? "KOLM_GROUP.top" : "KOLM_GROUP.sub" + std::to_string(i - 600));
    AddScene("KOLM_SCENE.deep", "KOLM_GROUP.sub1100");
    db.CommitTransaction();

    const DELETE_RESULT result = Delete("KOLM_GROUP.top");

    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_GROUP WHERE OID LIKE 'KOLM_GROUP.%' AND OID NOT LIKE '%ROOT%';"), IsEmpty());
    // Only the scene is a member; none of the 1,201 groups is reported.
    EXPECT_EQ(result.furtherDeleted.size(), 1u);
    EXPECT_EQ(Count("KOLM_SCENE"), 0u);
    EXPECT_EQ(Count("SCENE_WINDOW"), 0u);
}

TEST_F(GroupTable, AMemberThatCannotBeDeletedKeepsTheWholeSubtree)
{
    AddGroup("KOLM_GROUP.1", SCENE_ROOT);
    AddGroup("KOLM_GROUP.2", "KOLM_GROUP.1");
    AddScene("KOLM_SCENE.1", "KOLM_GROUP.1");
    AddScene("KOLM_SCENE.2", "KOLM_GROUP.2");
    // Refusing one window row of scene 2 must undo everything: the groups, both scenes, their 4
    // windows and 2 subwall rows all stay, and furtherDeleted is empty.
    Exec("CREATE TRIGGER refuse BEFORE DELETE ON SCENE_WINDOW WHEN OLD.OID = 'KOLM_SCENE.2' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const RAW_ROWS groupsBefore = Raw("SELECT * FROM KOLM_GROUP ORDER BY OID;");

    CapturedDebugOutput output;
    const DELETE_RESULT result = Delete("KOLM_GROUP.1");

    EXPECT_EQ(result.status, ResDbStatus(RESDB_FAILED));
    EXPECT_THAT(result.furtherDeleted, IsEmpty());
    EXPECT_EQ(Raw("SELECT * FROM KOLM_GROUP ORDER BY OID;"), groupsBefore);
    EXPECT_EQ(Count("KOLM_SCENE"), 2u);
    EXPECT_EQ(Count("SCENE_WINDOW"), 4u);
    EXPECT_EQ(Count("KOLM_MODE_SUBWALL"), 2u);
}

} // namespace
