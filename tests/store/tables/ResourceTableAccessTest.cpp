/*
 * Checks how an account's rights options shape what a table lists and how UserHasFullAccess
 * answers. SetUp adds two signals and two accounts, KOLM_CLIENT.limited with option 1 and
 * KOLM_CLIENT.free with option 0. It grants only KOLM_SIGNAL.1, to both accounts and to a user
 * that has no account. ListsOf runs ListAll, ListByGroup on the signal root and ListPage for one
 * user and returns the three name lists. The later tests call UserHasFullAccess on signal, group
 * and other tables, and list groups that are reached through group rights.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/SignalResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResourceTableAccess : public ResourceDbTest {
protected:
    void SetUp() override
    {
        ResourceDbTest::SetUp();
        AddSignal("KOLM_SIGNAL.1", "Granted");
        AddSignal("KOLM_SIGNAL.2", "Not granted");
        AddAccount("KOLM_CLIENT.limited", 1);
        AddAccount("KOLM_CLIENT.free", 0);
        for (const char* user : {"KOLM_CLIENT.limited", "KOLM_CLIENT.free", "KOLM_CLIENT.gone"})
            Grant(user, "KOLM_SIGNAL.1", "KOLM_SIGNAL");
    }

    // Every list of the table as the operator sees it.
    std::vector<std::vector<std::string>> ListsOf(const std::string& user)
    {
        ZOLT_RESOURCE_LIST all, group, page;
        EXPECT_EQ(signals.ListAll(db, user, false, all), ResDbStatus(RESDB_OK));
        EXPECT_EQ(signals.ListByGroup(db, user, "KOLM_SIGNAL.ROOT.ID", false, group), ResDbStatus(RESDB_OK));
        // Empty anchor, forward direction, page size 10: large enough to hold both signals.
        EXPECT_EQ(signals.ListPage(db, user, "", false, 10, false, page), ResDbStatus(RESDB_OK));
        return {Names(all), Names(group), Names(page)};
    }

    CSignalResourceTable signals;
};

TEST_F(ResourceTableAccess, TheSignalOptionDecidesWhatAnOperatorSees)
{
    const std::vector<std::string> everything{"Granted", "Not granted"};
    const std::vector<std::string> granted{"Granted"};
    // With option 1 every list is cut down to the granted signal; with option 0 nothing is cut.
    EXPECT_THAT(ListsOf("KOLM_CLIENT.limited"), ElementsAre(granted, granted, granted));
    EXPECT_THAT(ListsOf("KOLM_CLIENT.free"), ElementsAre(everything, everything, everything));
    // kolm_client.ADMIN has no account row here, yet it sees every signal.
    EXPECT_THAT(ListsOf("kolm_client.ADMIN"), ElementsAre(everything, everything, everything));
}

TEST_F(ResourceTableAccess, AnOperatorWithoutAnAccountSeesNothingButHisGrants)
{
    // Without an account row there is no full access, so only grants count, and this user has
    // none.
    EXPECT_FALSE(signals.UserHasFullAccess(db, "KOLM_CLIENT.nobody", ""));
    const std::vector<std::string> nothing;
    EXPECT_THAT(ListsOf("KOLM_CLIENT.nobody"), ElementsAre(nothing, nothing, nothing));
}

TEST_F(ResourceTableAccess, AFailedTestRestricts)
{
    // Dropping KOLM_CLIENT makes the access query fail. The check then answers false and logs the
    // SQLite error, so even the option-0 user falls back to his grants.
    Exec("DROP TABLE KOLM_CLIENT;");
    CapturedDebugOutput output;
    EXPECT_FALSE(signals.UserHasFullAccess(db, "KOLM_CLIENT.free", ""));
    EXPECT_THAT(output.Text(), testing::HasSubstr("no such table: KOLM_CLIENT"));
    EXPECT_THAT(ListsOf("KOLM_CLIENT.free"), ElementsAre(ElementsAre("Granted"), ElementsAre("Granted"), ElementsAre("Granted")));
}

TEST_F(ResourceTableAccess, TablesOutsideTheRightsKindsAreAlwaysFullyVisible)
{
    // Client, video wall, matrix and unit tables report full access even for a user without an
    // account.
    for (int type : {RT_CLIENT, RT_VWALL, RT_MATRIX, RT_UNIT})
        EXPECT_TRUE(CZOLTResourceTable(type).UserHasFullAccess(db, "KOLM_CLIENT.nobody", "")) << type;
}

TEST_F(ResourceTableAccess, OnGroupsTheOptionOfTheGroupsMemberKindApplies)
{
    // Scenes are limited, signals are not.
    AddAccount("KOLM_CLIENT.scenes", 0, 1);
    CZOLTResourceTable groups(RT_GROUP);
    EXPECT_TRUE(groups.UserHasFullAccess(db, "KOLM_CLIENT.scenes", "KOLM_SIGNAL.ROOT.ID"));
    EXPECT_FALSE(groups.UserHasFullAccess(db, "KOLM_CLIENT.scenes", "KOLM_SCENE.ROOT.ID"));
    // With an empty group, full access holds when some member kind is open. Here signals are open,
    // so the answer is true; with every option at 1 it is false.
    EXPECT_TRUE(groups.UserHasFullAccess(db, "KOLM_CLIENT.scenes", "")) << "some kind is open to him";
    AddAccount("KOLM_CLIENT.closed", 1, 1, 1, 1);
    EXPECT_FALSE(groups.UserHasFullAccess(db, "KOLM_CLIENT.closed", ""));
}

TEST_F(ResourceTableAccess, ARestrictedGroupListAddsTheGroupsGrantedThroughTheGroupRights)
{
    AddAccount("KOLM_CLIENT.scenes", 1, 1, 1, 1);
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES "
         "('KOLM_GROUP.a', 'Scenes A', 'KOLM_SCENE', 'KOLM_SCENE.ROOT.ID'), "
         "('KOLM_GROUP.b', 'Scenes B', 'KOLM_SCENE', 'KOLM_SCENE.ROOT.ID');");
    // Group A is granted directly and is also listed in CLIENT_OPERABLE_GROUP, so it appears twice
    // below. B comes only through CLIENT_OPERABLE_GROUP.
    Grant("KOLM_CLIENT.scenes", "KOLM_GROUP.a", "KOLM_GROUP");
    Exec("INSERT INTO CLIENT_OPERABLE_GROUP (USERID, GROUPID) VALUES ('KOLM_CLIENT.scenes', 'KOLM_GROUP.a'), "
         "('KOLM_CLIENT.scenes', 'KOLM_GROUP.b');");
    CZOLTResourceTable groups(RT_GROUP);
    ZOLT_RESOURCE_LIST list;
    EXPECT_EQ(groups.ListByGroup(db, "KOLM_CLIENT.scenes", "KOLM_SCENE.ROOT.ID", false, list), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(list), ElementsAre("Scenes A", "Scenes A", "Scenes B"));
    ZOLT_RESOURCE_LIST all;
    EXPECT_EQ(groups.ListAll(db, "KOLM_CLIENT.scenes", false, all), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(all), ElementsAre("Scenes A", "Scenes A", "Scenes B"));
    ZOLT_RESOURCE_LIST page;
    // The page after anchor 'Scenes A' skips both A entries and holds only B.
    EXPECT_EQ(groups.ListPage(db, "KOLM_CLIENT.scenes", "Scenes A", false, 5, false, page), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(page), ElementsAre("Scenes B"));
    ZOLT_RESOURCE_LIST none;
    // Scene groups are not returned under the signal root.
    EXPECT_EQ(groups.ListByGroup(db, "KOLM_CLIENT.scenes", "KOLM_SIGNAL.ROOT.ID", false, none), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(none), IsEmpty());
}

} // namespace
