/*
 * Checks that the account table stores passwords only as hashes, reads accounts back in detail and
 * brief form, guards the administrator account, refuses clashing names and identifiers, and drops
 * rights rows according to the option fields of an update. UserTable wraps insert, update and
 * detail read of a CUserResourceTable on the fixture's database. UserTableRights seeds resource,
 * group and wall rights for 'KOLM_CLIENT.op' in SetUp, so each option test can read back which
 * rights survive. The failure tests drop a rights table and compare every row before and after,
 * showing that a failed change leaves nothing half done.
 */
#include "store/ResourceDbFixture.h"
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/PasswordHash.h"
#include "platform/DefaultAdminPassword.h"
#include "store/tables/GroupResourceTable.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/UserPassword.h"
#include "store/tables/UserResourceTable.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Builds a full detail record with plain password "secret 1", priority 5, and every option field
// set to 1. The rights tests show that option value 1 leaves existing rights in place.
std::shared_ptr<USER_RESOURCE> Account(const std::string& oid, const std::string& name)
{
    auto user = std::make_shared<USER_RESOURCE>();
    user->oid = oid;
    user->type = RT_CLIENT;
    user->name = name;
    user->password = CPasswordText("secret 1");
    user->priority = 5;
    user->allowrepeat = true;
    user->permission = {"login", "wall"};
    user->extra = {{"phone", "123"}};
    user->walloption = user->signaloption = user->modeoption = user->planoption = user->mdeviceoption = 1;
    return user;
}

class UserTable : public ResourceDbTest {
protected:
    // Every insert goes into the root group of accounts on behalf of the administrator. The status
    // is handed back instead of the out parameter.
    RESULT_STATUS Insert(const USER_RESOURCE& user)
    {
        RESULT_STATUS status;
        users.Insert(db, "KOLM_CLIENT.admin", "KOLM_CLIENT.ROOT.ID", user, status);
        return status;
    }
    // Clears currentGroup first, so a test that reads it afterwards sees only the group reported
    // by this update.
    RESULT_STATUS Update(const ZOLT_RESOURCE& user)
    {
        RESULT_STATUS status;
        currentGroup.clear();
        users.Update(db, user, status, currentGroup);
        return status;
    }
    // Asks FindByOids for the detailed form (true) of one RT_CLIENT identifier. It returns null
    // when nothing is found or when the result is not a USER_RESOURCE.
    std::shared_ptr<USER_RESOURCE> ReadDetail(const std::string& oid)
    {
        ZOLT_RESOURCE_LIST requests{std::make_shared<ZOLT_RESOURCE>(oid, RT_CLIENT, "")}, found;
        EXPECT_EQ(users.FindByOids(db, true, requests, found), ResDbStatus(RESDB_OK));
        return found.empty() ? nullptr : std::dynamic_pointer_cast<USER_RESOURCE>(found.front());
    }
    // The table and column names are pasted into the SQL, so callers pass only fixed names. ORDER
    // BY 1 sorts on the selected column, which lets ElementsAre compare in order.
    std::vector<std::string> RightsOf(const std::string& table, const std::string& column)
    {
        return RawValues("SELECT " + column + " FROM " + table + " WHERE USERID = 'KOLM_CLIENT.op' ORDER BY 1;");
    }

    CUserResourceTable users;
    std::string currentGroup;
};

TEST_F(UserTable, AnAccountRoundTripsWithItsPasswordStoredAsAHash)
{
    const auto written = Account("KOLM_CLIENT.op", "Operator");
    ASSERT_EQ(Insert(*written), ResDbStatus(RESDB_OK));
    // Reads the column directly, past the table's own read path, to see exactly what was written.
    const std::string stored = RawValues("SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.op';").at(0);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword(stored, "secret 1"));

    const auto read = ReadDetail("KOLM_CLIENT.op");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, RT_CLIENT);
    EXPECT_EQ(read->name, "Operator");
    // Only the detail read carries the stored value. Its storedPassword holds the hash, not the
    // plain text that was sent.
    EXPECT_EQ(read->storedPassword.Text(), stored) << "a detail read carries the stored hash";
    EXPECT_EQ(read->priority, 5) << "an insert keeps the priority";
    EXPECT_TRUE(read->allowrepeat);
    EXPECT_EQ(read->permission, written->permission);
    EXPECT_EQ(read->extra, written->extra);
    EXPECT_EQ(read->signaloption, 1);
    EXPECT_EQ(RawValues("SELECT GROUPID FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.op';").at(0), "KOLM_CLIENT.ROOT.ID");

    // Written back as read, with no new password, the hash stays the same hash.
    ASSERT_EQ(Update(*read), ResDbStatus(RESDB_OK));
    // The update must not hash the existing hash a second time, or the stored value would change
    // and "secret 1" would stop verifying.
    EXPECT_EQ(RawValues("SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.op';").at(0), stored);
    EXPECT_TRUE(CheckAccountPassword(db, "KOLM_CLIENT.op", "secret 1"));
    // An empty password does not verify against the stored hash.
    EXPECT_FALSE(CheckAccountPassword(db, "KOLM_CLIENT.op", ""));
}

// A caller never puts a hash of its choosing in place: whatever it sends is the password itself.
TEST_F(UserTable, APasswordThatLooksLikeAHashIsHashedLikeAnyOther)
{
    // The text has the shape of a stored hash. The table must still treat it as a plain password.
    const std::string text = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
    auto user = Account("KOLM_CLIENT.op", "Operator");
    user->password = CPasswordText(text);
    ASSERT_EQ(Insert(*user), ResDbStatus(RESDB_OK));
    const std::string stored = RawValues("SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.op';").at(0);
    // A stored value that differs from the text proves it was hashed on the way in. The check that
    // follows accepts the text itself as the password.
    EXPECT_NE(stored, text);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(CheckAccountPassword(db, "KOLM_CLIENT.op", text));
}

TEST_F(UserTable, APlainPasswordOfAnOlderVersionVerifiesAndIsThenReplacedByItsHash)
{
    ASSERT_EQ(Insert(*Account("KOLM_CLIENT.op", "Operator")), ResDbStatus(RESDB_OK));
    // Writes a plain value directly into the column to stand for an account stored before hashing.
    Exec("UPDATE KOLM_CLIENT SET PASSWORD = 'old plain' WHERE OID = 'KOLM_CLIENT.op';");
    // A wrong password must leave the plain value untouched. The next line confirms that, so the
    // value is replaced only after a successful check.
    EXPECT_FALSE(CheckAccountPassword(db, "KOLM_CLIENT.op", "wrong"));
    EXPECT_EQ(RawValues("SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.op';").at(0), "old plain");

    // A correct check against a plain value verifies and, as a side effect, rewrites the column
    // with the hash of that password.
    EXPECT_TRUE(CheckAccountPassword(db, "KOLM_CLIENT.op", "old plain"));
    const std::string stored = RawValues("SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.op';").at(0);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword(stored, "old plain"));
    // The password still verifies after the rewrite, now against the hash.
    EXPECT_TRUE(CheckAccountPassword(db, "KOLM_CLIENT.op", "old plain"));
    // An identifier with no row gives false rather than an error.
    EXPECT_FALSE(CheckAccountPassword(db, "KOLM_CLIENT.missing", "old plain"));
}

TEST_F(UserTable, AfterAnUpdateThePasswordColumnHoldsAHashNeverThePlainText)
{
    // Updates the administrator row that the fixture provides, giving it a new password.
    auto admin = Account("KOLM_CLIENT.admin", "admin");
    admin->password = CPasswordText("new admin password");
    ASSERT_EQ(Update(*admin), ResDbStatus(RESDB_OK));
    const std::string stored = RawValues("SELECT PASSWORD FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.admin';").at(0);
    EXPECT_NE(stored, "new admin password");
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword(stored, "new admin password"));
    // The new hash no longer accepts kDefaultAdminPassword.
    EXPECT_FALSE(VerifyPassword(stored, kDefaultAdminPassword));
    // The LIKE search proves the plain text appears nowhere in the column, not even inside a
    // longer value.
    EXPECT_TRUE(RawValues("SELECT OID FROM KOLM_CLIENT WHERE PASSWORD LIKE '%new admin password%';").empty());
}

TEST_F(UserTable, BriefReadsCarryNoPassword)
{
    ZOLT_RESOURCE_LIST list;
    // false asks for brief records. A fresh fixture holds only the administrator, hence one row.
    EXPECT_EQ(users.ListAll(db, "KOLM_CLIENT.admin", false, list), ResDbStatus(RESDB_OK));
    ASSERT_EQ(list.size(), 1u);
    // A brief record is a BASE_USER_RESOURCE and not the detailed USER_RESOURCE, so it has no
    // password fields at all.
    EXPECT_FALSE(dynamic_cast<USER_RESOURCE*>(list.front().get()));
    const auto* brief = dynamic_cast<BASE_USER_RESOURCE*>(list.front().get());
    ASSERT_TRUE(brief);
    // The administrator's stored priority is -1.
    EXPECT_EQ(brief->priority, -1);
    EXPECT_TRUE(brief->allowrepeat);
    EXPECT_TRUE(brief->permission.empty()) << "an empty PERMISSIONS column is no document";
}

TEST_F(UserTable, TheAdministratorKeepsPriorityMinusOneAndGetsTheRootGroup)
{
    // Both spellings differ only in case and reach the same row, which shows that identifiers
    // match without regard to case.
    for (const char* oid : {"KOLM_CLIENT.admin", "kolm_client.ADMIN"}) {
        ASSERT_EQ(Update(*Account(oid, "admin")), ResDbStatus(RESDB_OK)) << oid;
        // Account sets priority 5 and gives no group, yet the row keeps -1 and names the root
        // group of accounts.
        EXPECT_EQ(RawQuery(Path(), "SELECT PRIORITY, GROUPID FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.admin';"),
            (RAW_ROWS{{"-1", "KOLM_CLIENT.ROOT.ID"}}))
            << oid;
        // The update also reports the root group through its out parameter.
        EXPECT_EQ(currentGroup, "KOLM_CLIENT.ROOT.ID");
    }
}

TEST_F(UserTable, ChangesThatDoNotFitAreRefused)
{
    ASSERT_EQ(Insert(*Account("KOLM_CLIENT.op", "Operator")), ResDbStatus(RESDB_OK));

    // A brief record has no detail fields, so both update and insert refuse it with
    // RESDB_NOT_CHANGED.
    BASE_USER_RESOURCE brief;
    brief.oid = "KOLM_CLIENT.op";
    brief.name = "Renamed";
    EXPECT_EQ(Update(brief), ResDbStatus(RESDB_NOT_CHANGED));
    RESULT_STATUS status;
    users.Insert(db, "KOLM_CLIENT.admin", "", brief, status);
    EXPECT_EQ(status, ResDbStatus(RESDB_NOT_CHANGED));

    // Names are compared without regard to case: "ADMIN" clashes with "admin" and "operator" with
    // "Operator". Identifiers are compared the same way, so "kolm_client.OP" clashes with
    // "KOLM_CLIENT.op".
    EXPECT_EQ(Update(*Account("KOLM_CLIENT.op", "ADMIN")), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(Insert(*Account("KOLM_CLIENT.other", "operator")), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(Insert(*Account("kolm_client.OP", "Another")), ResDbStatus(RESDB_OID_NOT_UNIQUE));
    // None of the refused calls left a row or a rename behind.
    EXPECT_EQ(RawValues("SELECT NAME FROM KOLM_CLIENT ORDER BY NAME;"), (std::vector<std::string>{"admin", "Operator"}));
}

TEST_F(UserTable, TheAdministratorSurvivesEveryDeleteRequest)
{
    // After an update the administrator's row names the root group of accounts.
    ASSERT_EQ(Update(*Account("KOLM_CLIENT.admin", "admin")), ResDbStatus(RESDB_OK));
    // Takes the whole row so it can later be compared byte for byte.
    const RAW_ROWS administrator = Raw("SELECT * FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.admin';");
    CGroupResourceTable groups;
    // Deletes a group through the group table with the name "staff". Only the status is kept.
    auto deleteGroup = [&](const std::string& oid) {
        return DeleteResource(groups, db, ADMIN, ZOLT_RESOURCE(oid, RT_GROUP, "staff")).status;
    };

    // The requests name the administrator by exact identifier, by identifier in other case, and by
    // name alone with an empty identifier. Each must be refused.
    for (const ZOLT_RESOURCE& request : {ZOLT_RESOURCE("KOLM_CLIENT.admin", RT_CLIENT, "admin"),
             ZOLT_RESOURCE("kolm_client.ADMIN", RT_CLIENT, "x"), ZOLT_RESOURCE("", RT_CLIENT, "ADMIN")}) {
        EXPECT_EQ(DeleteResource(users, db, ADMIN, request).status, ResDbStatus(RESDB_NOT_CHANGED)) << request.oid;
    }
    // The root group of accounts cannot be deleted either.
    EXPECT_EQ(deleteGroup("KOLM_CLIENT.ROOT.ID"), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Raw("SELECT * FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.admin';"), administrator);

    // Moved into a group of accounts, it keeps that group too.
    Exec("INSERT INTO KOLM_GROUP VALUES ('KOLM_GROUP.staff', 'staff', 'KOLM_CLIENT', 'KOLM_CLIENT.ROOT.ID');");
    // Moves every account row into the new group. In this fixture that is the administrator alone.
    Exec("UPDATE KOLM_CLIENT SET GROUPID = 'KOLM_GROUP.staff';");
    // A group holding the administrator refuses deletion. Afterwards both the account and the
    // group row are still in place.
    EXPECT_TRUE(deleteGroup("KOLM_GROUP.staff").Failed());
    EXPECT_EQ(RawValues("SELECT OID FROM KOLM_CLIENT WHERE GROUPID = 'KOLM_GROUP.staff';"),
        std::vector<std::string>{"KOLM_CLIENT.admin"});
    EXPECT_EQ(RawValues("SELECT NAME FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.staff';"), std::vector<std::string>{"staff"});
}

// Adds to each test an operator with rights of four kinds, two group rights, and one wall area,
// plus a scene-group right held by 'KOLM_CLIENT.other'.
class UserTableRights : public UserTable {
protected:
    void SetUp() override
    {
        UserTable::SetUp();
        ASSERT_EQ(Insert(*Account("KOLM_CLIENT.op", "Operator")), ResDbStatus(RESDB_OK));
        // Grants one resource per type, named by the type followed by ".1".
        for (const char* type : {"KOLM_SIGNAL", "KOLM_SCENE", "KOLM_SCHEME", "KOLM_MDEVICE"})
            Grant("KOLM_CLIENT.op", std::string(type) + ".1", type);
        // The LEAF column ties each group to the resource type it holds. The option tests rely on
        // this to decide which group rights belong to scenes or signals.
        Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES "
             "('KOLM_GROUP.scenes', 'scenes', 'KOLM_SCENE', ''), ('KOLM_GROUP.signals', 'signals', 'KOLM_SIGNAL', '');");
        Exec("INSERT INTO CLIENT_OPERABLE_GROUP (USERID, GROUPID) VALUES ('KOLM_CLIENT.op', 'KOLM_GROUP.scenes'), "
             "('KOLM_CLIENT.op', 'KOLM_GROUP.signals'), ('KOLM_CLIENT.other', 'KOLM_GROUP.scenes');");
        Exec("INSERT INTO CLIENT_VWALL_RES VALUES ('KOLM_CLIENT.op', 'KOLM_VWALL.1', 0, 0, 1, 1);");
    }
};

TEST_F(UserTableRights, OptionTwoOnSignalsDeletesOnlyTheSignalRights)
{
    auto user = Account("KOLM_CLIENT.op", "Operator");
    // With signaloption 2, only the KOLM_SIGNAL resource rows go. The signals group right and the
    // wall area stay.
    user->signaloption = 2;
    ASSERT_EQ(Update(*user), ResDbStatus(RESDB_OK));
    EXPECT_THAT(RightsOf("CLIENT_OPERABLE_RES", "RESOURCETYPE"), ElementsAre("KOLM_MDEVICE", "KOLM_SCENE", "KOLM_SCHEME"));
    EXPECT_THAT(RightsOf("CLIENT_OPERABLE_GROUP", "GROUPID"), ElementsAre("KOLM_GROUP.scenes", "KOLM_GROUP.signals"));
    EXPECT_THAT(RightsOf("CLIENT_VWALL_RES", "WALLID"), ElementsAre("KOLM_VWALL.1"));
}

TEST_F(UserTableRights, SceneOptionZeroAlsoDeletesHisSceneGroupRightsOnly)
{
    auto user = Account("KOLM_CLIENT.op", "Operator");
    // With modeoption 0, the KOLM_SCENE resource row goes, and so does the operator's right on the
    // group whose LEAF is KOLM_SCENE.
    user->modeoption = 0;
    ASSERT_EQ(Update(*user), ResDbStatus(RESDB_OK));
    EXPECT_THAT(RightsOf("CLIENT_OPERABLE_RES", "RESOURCETYPE"), ElementsAre("KOLM_MDEVICE", "KOLM_SCHEME", "KOLM_SIGNAL"));
    EXPECT_THAT(RightsOf("CLIENT_OPERABLE_GROUP", "GROUPID"), ElementsAre("KOLM_GROUP.signals"));
    // The other account's right on the same scenes group is untouched, so the clean-up is limited
    // to the updated account.
    EXPECT_EQ(RawValues("SELECT USERID FROM CLIENT_OPERABLE_GROUP WHERE GROUPID = 'KOLM_GROUP.scenes';"),
        std::vector<std::string>{"KOLM_CLIENT.other"});
}

TEST_F(UserTableRights, WallAreasStayWithWallOptionOneAndGoWithZeroOrTwo)
{
    auto user = Account("KOLM_CLIENT.op", "Operator");
    // All options at 1 keep the wall area and all four resource rows.
    ASSERT_EQ(Update(*user), ResDbStatus(RESDB_OK));
    EXPECT_THAT(RightsOf("CLIENT_VWALL_RES", "WALLID"), ElementsAre("KOLM_VWALL.1"));
    EXPECT_EQ(RightsOf("CLIENT_OPERABLE_RES", "RESOURCEID").size(), 4u);
    for (int option : {0, 2}) {
        // Puts the wall area back before each pass, so each option is tested against a row that
        // exists.
        Exec("INSERT OR REPLACE INTO CLIENT_VWALL_RES VALUES ('KOLM_CLIENT.op', 'KOLM_VWALL.1', 0, 0, 1, 1);");
        user->walloption = option;
        ASSERT_EQ(Update(*user), ResDbStatus(RESDB_OK));
        EXPECT_TRUE(RightsOf("CLIENT_VWALL_RES", "WALLID").empty()) << option;
    }
}

TEST_F(UserTableRights, DeletingAnAccountDeletesAllItsRightsRows)
{
    RESULT_STATUS status;
    std::string group;
    // Passes nullptr for the list of further deleted resources. The reported group is the one the
    // account belonged to.
    users.Delete(db, "KOLM_CLIENT.admin", ZOLT_RESOURCE("KOLM_CLIENT.op", RT_CLIENT, "Operator"), status, group, nullptr);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(group, "KOLM_CLIENT.ROOT.ID");
    EXPECT_TRUE(RightsOf("CLIENT_OPERABLE_RES", "RESOURCEID").empty());
    EXPECT_TRUE(RightsOf("CLIENT_OPERABLE_GROUP", "GROUPID").empty());
    EXPECT_TRUE(RightsOf("CLIENT_VWALL_RES", "WALLID").empty());
    EXPECT_EQ(RawValues("SELECT OID FROM KOLM_CLIENT;"), std::vector<std::string>{"KOLM_CLIENT.admin"});
    // Only the other account's group right remains.
    EXPECT_EQ(RawValues("SELECT USERID FROM CLIENT_OPERABLE_GROUP;"), std::vector<std::string>{"KOLM_CLIENT.other"});
}

TEST_F(UserTableRights, AFailedRightsCleanUpLeavesTheAccountAsItWas)
{
    // Dropping a table that the signal clean-up writes to makes the update fail partway.
    Exec("DROP TABLE CLIENT_OPERABLE_RES;");
    // The rename to "Renamed" is part of the same update, so equal rows afterwards show that the
    // account change and the modeoption 0 clean-up were both undone with the failing step.
    const auto before = AllRows();
    auto user = Account("KOLM_CLIENT.op", "Renamed");
    user->signaloption = 2;
    user->modeoption = 0;
    EXPECT_EQ(Update(*user), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(AllRows(), before);
}

TEST_F(UserTableRights, AnAccountWhoseRightsCannotBeDeletedStaysWithThem)
{
    // With the wall table gone, the delete fails, and the account keeps its row and every other
    // rights row.
    Exec("DROP TABLE CLIENT_VWALL_RES;");
    const auto before = AllRows();
    EXPECT_EQ(DeleteResource(users, db, ADMIN, ZOLT_RESOURCE("KOLM_CLIENT.op", RT_CLIENT, "Operator")).status,
        ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(AllRows(), before);
}

} // namespace
