/*
 * Maps client accounts to KOLM_CLIENT rows. Reads fill the option and XML columns through
 * ReadUserColumns, and the detail read adds the stored password. Writes store only a hash of any
 * password sent, and Update clears, in the same change, the grants that its options drop. Delete
 * refuses the built-in administrator, found by identifier or by name, and removes the account's
 * rights rows together with the account.
 */
#include "store/tables/UserResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/PasswordHash.h"
#include "store/rows/AdminAccount.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"
#include "store/rows/XmlColumn.h"
#include "store/tables/UserRightsCleanup.h"
#include "store/tables/WholeResourceChange.h"

namespace {

// The column text for a password that a caller sent: always its hash, empty when none was sent.
std::string PasswordColumn(const CPasswordText& password)
{
    return password.Empty() ? std::string() : CStoredPassword::HashOf(password).Text();
}

// Each account option with the resource type whose grants it governs.
struct OPTION_KIND {
    // A pointer to member, so one loop reads each option from any user record.
    int BASE_USER_RESOURCE::*option;
    int type;
};

constexpr OPTION_KIND OPTION_KINDS[] = {
    {&BASE_USER_RESOURCE::walloption, RT_VWALL},
    {&BASE_USER_RESOURCE::signaloption, RT_SIGNAL},
    {&BASE_USER_RESOURCE::modeoption, RT_SCENE},
    {&BASE_USER_RESOURCE::planoption, RT_SCHEME},
    {&BASE_USER_RESOURCE::mdeviceoption, RT_MDEVICE},
};

// Drops the grants of every kind whose option is 0 (sees all) or 2 (starts again from nothing).
void ClearRightsOfOptions(CppSQLite3DB& db, const BASE_USER_RESOURCE& user)
{
    for (const OPTION_KIND& kind : OPTION_KINDS) {
        const int value = user.*kind.option;
        // Other values, such as 1, keep the grants. For example, signaloption 2 clears this user's
        // RT_SIGNAL grants.
        if (value == 0 || value == 2)
            ClearUserKindRights(db, user.oid, kind.type);
    }
}

// Whether a delete would remove the administrator's row: by identifier, or by name for a record without one.
bool DeletesAdministrator(CppSQLite3DB& db, const ZOLT_RESOURCE& resource)
{
    if (!resource.oid.empty())
        return IsAdministrator(resource.oid);
    // No row with that name means the delete removes no administrator.
    CppSQLite3Statement statement = CompileBound(db, "SELECT OID FROM KOLM_CLIENT WHERE NAME = ?;", resource.name);
    CppSQLite3Query query = statement.execQuery();
    return !query.eof() && IsAdministrator(query.getStringField(0));
}

} // namespace

CUserResourceTable::CUserResourceTable() : CZOLTResourceTable(RT_CLIENT)
{
}

std::string CUserResourceTable::SelectPrefix() const
{
    // Uses the detail select text, the same one that detail reads are given.
    return SelectText(true);
}

void CUserResourceTable::ReadUserColumns(CppSQLite3Query& row, BASE_USER_RESOURCE& record)
{
    // The indices follow the column order named in Insert; 2 (the password) and 7 (the group) are
    // not read here.
    record.priority = row.getIntField(3);
    record.allowrepeat = GetBoolByName(row.getStringField(4));
    ReadXmlColumn(row.getStringField(5), record.permission);
    ReadXmlColumn(row.getStringField(6), record.extra);
    record.walloption = row.getIntField(8);
    record.signaloption = row.getIntField(9);
    record.modeoption = row.getIntField(10);
    record.planoption = row.getIntField(11);
    record.mdeviceoption = row.getIntField(12);
}

ZOLT_RESOURCE_PTR CUserResourceTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<BASE_USER_RESOURCE>(row);
    ReadUserColumns(row, *record);
    return record;
}

ZOLT_RESOURCE_PTR CUserResourceTable::ReadDetail(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<USER_RESOURCE>(row);
    ReadUserColumns(row, *record);
    // Only the detail record carries the password, and only in its stored form; the brief record
    // never reads column 2.
    record->storedPassword = CStoredPassword::FromStore(row.getStringField(2));
    return record;
}

void CUserResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* user = dynamic_cast<const USER_RESOURCE*>(&resource);
    if (!user)
        return;
    ReadCurrentGroup(db, user->oid, currentGroup);
    // The account and the clean-up of the grants that its options drop change together or not at all.
    status = ChangeWithSideRows(
        db,
        [&] {
            // An empty password parameter keeps the stored one through coalesce(nullif(...)). The
            // administrator's priority is always written as -1. GROUPID is rebound to the group
            // just read, so the update never moves the account.
            return ExecuteBound(db,
                "UPDATE KOLM_CLIENT SET NAME = ?, \t\t\t\tPASSWORD = coalesce(nullif(?, ''), PASSWORD), "
                "PRIORITY = ?, ALLOWREPEAT = ?, PERMISSIONS = ?, EXTRA = ?, GROUPID = ?, \t\t\t\tWALLOPTION = ?, "
                "SIGNALOPTION = ?, MODEOPTION = ?, PLANOPTION = ?, MDEVICEOPTION = ? WHERE OID = ?;",
                user->name, PasswordColumn(user->password), IsAdministrator(user->oid) ? -1 : user->priority,
                GetBoolName(user->allowrepeat), WriteXmlColumn(user->permission), WriteXmlColumn(user->extra),
                currentGroup, user->walloption, user->signaloption, user->modeoption, user->planoption,
                user->mdeviceoption, user->oid);
        },
        [&] { ClearRightsOfOptions(db, *user); });
}

void CUserResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* user = dynamic_cast<const USER_RESOURCE*>(&resource);
    if (!user)
        return;
    GuardChange(status, [&] {
        // Unlike Update, an empty password is stored as empty text and the priority is written as
        // sent.
        ExecuteBound(db,
            "INSERT INTO KOLM_CLIENT \t\t\t\t(OID, NAME, PASSWORD, PRIORITY, ALLOWREPEAT, PERMISSIONS, EXTRA, GROUPID, "
            "WALLOPTION, SIGNALOPTION, MODEOPTION, PLANOPTION, MDEVICEOPTION) VALUES \t\t\t\t"
            "( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? );",
            user->oid, user->name, PasswordColumn(user->password), user->priority, GetBoolName(user->allowrepeat),
            WriteXmlColumn(user->permission), WriteXmlColumn(user->extra), groupId, user->walloption,
            user->signaloption, user->modeoption, user->planoption, user->mdeviceoption);
    });
}

void CUserResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // The built-in administrator is the account that can always log in: it is never deleted.
    bool administrator = true;
    // A failed look-up leaves its failure in status and deletes nothing.
    status = TryOperation([&] { administrator = DeletesAdministrator(db, resource); });
    if (status.Failed())
        return;
    if (administrator) {
        // Refusing the administrator is reported as not changed rather than as an error.
        status = ResDbStatus(RESDB_NOT_CHANGED);
        return;
    }
    // The account and all its rights rows go together or not at all.
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted, [&] {
        DeleteUserResourceRights(db, resource.oid);
        DeleteUserWallRights(db, resource.oid);
        DeleteUserGroupRights(db, resource.oid);
    });
}
