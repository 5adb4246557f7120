/*
 * Checks CUserRightTable for the account 'KOLM_CLIENT.op'. Resource and group rights are added and
 * withdrawn row by row, reads list only rights directly under a given group, and wall rights
 * replace the whole set of areas. ResourceRight and WallRight build the right objects, and Set
 * passes an add list and an optional withdraw list to SetRights. Other tests show that calls with
 * nothing to do run no statement, and that failures are reported through the debug output.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/UserRightTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The identifiers arrive as a std::set, so they are sorted and free of duplicates before they
// reach the table.
USER_RIGHT_PTR ResourceRight(int type, std::set<std::string> ids)
{
    auto right = std::make_shared<RESOURCE_RIGHT>();
    right->type = type;
    right->list = std::move(ids);
    return right;
}

USER_RIGHT_PTR WallRight(std::list<WALL_AREA> areas)
{
    auto right = std::make_shared<WALL_RIGHT>();
    right->type = RT_VWALL;
    right->list = std::move(areas);
    return right;
}

class UserRightTable : public ResourceDbTest {
protected:
    RESULT_STATUS Set(const std::list<USER_RIGHT_PTR>& add, const std::list<USER_RIGHT_PTR>& withdraw = {})
    {
        return rights.SetRights(db, "KOLM_CLIENT.op", add, withdraw);
    }
    // GetRights narrows the answer to rights under one group. The cast gives null if the answer is
    // not a RESOURCE_RIGHT.
    std::shared_ptr<RESOURCE_RIGHT> GetResources(int type, const std::string& group)
    {
        USER_RIGHT_PTR right;
        EXPECT_EQ(rights.GetRights(db, "KOLM_CLIENT.op", type, group, right), ResDbStatus(RESDB_OK));
        return std::dynamic_pointer_cast<RESOURCE_RIGHT>(right);
    }
    std::shared_ptr<WALL_RIGHT> GetWalls()
    {
        USER_RIGHT_PTR right;
        EXPECT_EQ(rights.GetRights(db, "KOLM_CLIENT.op", RT_VWALL, "", right), ResDbStatus(RESDB_OK));
        return std::dynamic_pointer_cast<WALL_RIGHT>(right);
    }

    CUserRightTable rights;
};

TEST_F(UserRightTable, GrantingTwiceLeavesOneRowAndWithdrawingRemovesIt)
{
    // Granting KOLM_SIGNAL.1 a second time adds no second row.
    ASSERT_EQ(Set({ResourceRight(RT_SIGNAL, {"KOLM_SIGNAL.1", "KOLM_SIGNAL.2"})}), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Set({ResourceRight(RT_SIGNAL, {"KOLM_SIGNAL.1"})}), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Raw("SELECT USERID, RESOURCEID, RESOURCETYPE FROM CLIENT_OPERABLE_RES ORDER BY RESOURCEID;"),
        (RAW_ROWS{{"KOLM_CLIENT.op", "KOLM_SIGNAL.1", "KOLM_SIGNAL"}, {"KOLM_CLIENT.op", "KOLM_SIGNAL.2", "KOLM_SIGNAL"}}));

    // Withdrawing an identifier that was never granted is not an error.
    ASSERT_EQ(Set({}, {ResourceRight(RT_SIGNAL, {"KOLM_SIGNAL.1", "KOLM_SIGNAL.never"})}), ResDbStatus(RESDB_OK));
    EXPECT_EQ(RawValues("SELECT RESOURCEID FROM CLIENT_OPERABLE_RES;"), std::vector<std::string>{"KOLM_SIGNAL.2"});
}

TEST_F(UserRightTable, ResourceRightsOfAGroupListGrantedMembersAndGrantedSubgroups)
{
    // AddSignal places a signal in the signal root unless it is given a group. The empty group in
    // the next line leaves that signal in none.
    AddSignal("KOLM_SIGNAL.in-root", "In root");
    AddSignal("KOLM_SIGNAL.no-group", "No group", "");
    AddSignal("KOLM_SIGNAL.not-granted", "Not granted");
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES "
         "('KOLM_GROUP.sub', 'Sub', 'KOLM_SIGNAL', 'KOLM_SIGNAL.ROOT.ID'), "
         "('KOLM_GROUP.deeper', 'Deeper', 'KOLM_SIGNAL', 'KOLM_GROUP.sub');");
    ASSERT_EQ(Set({ResourceRight(RT_SIGNAL, {"KOLM_SIGNAL.in-root", "KOLM_SIGNAL.no-group"})}), ResDbStatus(RESDB_OK));
    // The same group identifiers are granted once as group rights and once as signal rights. The
    // reads below show the two lists kept apart.
    ASSERT_EQ(Set({ResourceRight(RT_GROUP, {"KOLM_GROUP.sub", "KOLM_GROUP.deeper"})}), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Set({ResourceRight(RT_SIGNAL, {"KOLM_GROUP.sub", "KOLM_GROUP.deeper"})}), ResDbStatus(RESDB_OK));

    const auto signals = GetResources(RT_SIGNAL, "KOLM_SIGNAL.ROOT.ID");
    ASSERT_TRUE(signals);
    EXPECT_EQ(signals->type, RT_SIGNAL);
    // Under the root, only direct members that are granted appear. "no-group" is not in the root,
    // "not-granted" has no right, and "deeper" belongs to sub.
    EXPECT_THAT(signals->list, ElementsAre("KOLM_GROUP.sub", "KOLM_SIGNAL.in-root"));

    const auto groups = GetResources(RT_GROUP, "KOLM_SIGNAL.ROOT.ID");
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->type, RT_GROUP);
    EXPECT_THAT(groups->list, ElementsAre("KOLM_GROUP.sub"));
    // A deeper group shows up only when its own parent is asked for.
    EXPECT_THAT(GetResources(RT_GROUP, "KOLM_GROUP.sub")->list, ElementsAre("KOLM_GROUP.deeper"));

    ASSERT_EQ(Set({}, {ResourceRight(RT_GROUP, {"KOLM_GROUP.sub", "KOLM_GROUP.never"})}), ResDbStatus(RESDB_OK));
    // Withdrawing group rights touches only CLIENT_OPERABLE_GROUP. The unknown identifier is
    // ignored.
    EXPECT_EQ(RawValues("SELECT GROUPID FROM CLIENT_OPERABLE_GROUP;"), std::vector<std::string>{"KOLM_GROUP.deeper"});
}

TEST_F(UserRightTable, WallRightsReplaceEveryAreaOfTheOperator)
{
    // With no wall rows, the answer is still a WALL_RIGHT of type RT_VWALL with an empty list,
    // never null.
    const auto none = GetWalls();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->type, RT_VWALL);
    EXPECT_TRUE(none->list.empty());

    ASSERT_EQ(Set({WallRight({{"KOLM_VWALL.1", 0, 0, 1, 1}, {"KOLM_VWALL.2", 2, 3, 4, 5}})}), ResDbStatus(RESDB_OK));
    // A second grant with only VWALL.2 removes VWALL.1, which shows that wall rights replace the
    // operator's whole set.
    ASSERT_EQ(Set({WallRight({{"KOLM_VWALL.2", 2, 3, 4, 5}})}), ResDbStatus(RESDB_OK));
    EXPECT_THAT(GetWalls()->list, ElementsAre(WALL_AREA{"KOLM_VWALL.2", 2, 3, 4, 5}));

    // Only a withdraw list changes nothing; an area with an unset bound is not stored.
    ASSERT_EQ(Set({}, {WallRight({{"KOLM_VWALL.2", 2, 3, 4, 5}})}), ResDbStatus(RESDB_OK));
    EXPECT_EQ(GetWalls()->list.size(), 1u);
    // The new set still replaces the old one, so VWALL.2 goes too. Because the -1 area is dropped,
    // the list ends empty.
    ASSERT_EQ(Set({WallRight({{"KOLM_VWALL.3", 0, 0, 1, -1}})}), ResDbStatus(RESDB_OK));
    EXPECT_TRUE(GetWalls()->list.empty());
}

TEST_F(UserRightTable, NothingToDoRunsNoStatement)
{
    USER_RIGHT_PTR right = ResourceRight(RT_SIGNAL, {"kept"});
    // Type 0 leaves the passed right object as it was, here still listing "kept".
    EXPECT_EQ(rights.GetRights(db, "KOLM_CLIENT.op", 0, "", right), ResDbStatus(RESDB_OK));
    EXPECT_THAT(std::dynamic_pointer_cast<RESOURCE_RIGHT>(right)->list, ElementsAre("kept"));
    EXPECT_EQ(Set({}, {}), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Set({ResourceRight(0, {"x"})}), ResDbStatus(RESDB_OK));
    // log is the fixture's statement record. It stays empty because neither a read of type 0 nor
    // an empty or type-0 Set reaches the database.
    EXPECT_TRUE(log.Statements().empty());
}

TEST_F(UserRightTable, FailuresAreReported)
{
    // Each table is dropped so that both the resource path and the wall path fail.
    Exec("DROP TABLE CLIENT_OPERABLE_RES;");
    Exec("DROP TABLE CLIENT_VWALL_RES;");
    CapturedDebugOutput output;
    EXPECT_EQ(Set({ResourceRight(RT_SIGNAL, {"KOLM_SIGNAL.1"})}), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Set({WallRight({{"KOLM_VWALL.1", 0, 0, 1, 1}})}), ResDbStatus(RESDB_FAILED));
    USER_RIGHT_PTR right;
    EXPECT_EQ(rights.GetRights(db, "KOLM_CLIENT.op", RT_SIGNAL, "", right), ResDbStatus(RESDB_FAILED));
    // The SQLite error text of each failing statement appears in the captured debug output.
    EXPECT_THAT(output.Text(), HasSubstr("no such table: CLIENT_OPERABLE_RES"));
    EXPECT_THAT(output.Text(), HasSubstr("no such table: CLIENT_VWALL_RES"));
}

} // namespace
