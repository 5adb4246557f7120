/*
 * Stores schemes in KOLM_SCHEME and their steps in SCHEME_EVENT. Brief reads use only the four
 * columns of SelectPrefix. Detail reads also take WEEK, SCHEDULE and WALL_ID from columns 4 to 6,
 * then load the steps by identifier. Insert and Update pass the row statement and the side-row
 * writes to ChangeWithSideRows. Delete passes the step removal and the withdrawal of rights to
 * DeleteWithSideRows.
 */
#include "store/tables/PlanResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/ResourceTextLists.h"
#include "store/tables/CreatorRights.h"
#include "store/tables/SchemeEvents.h"
#include "store/tables/WholeResourceChange.h"

CPlanResourceTable::CPlanResourceTable() : CZOLTResourceTable(RT_SCHEME)
{
}

std::string CPlanResourceTable::SelectPrefix() const
{
    // This column order fixes indices 2 and 3, which ReadPlanColumns reads.
    return "SELECT OID, NAME, MANUAL, REPEAT FROM " + TableName();
}

void CPlanResourceTable::ReadPlanColumns(CppSQLite3Query& row, BASE_PLAN_RESOURCE& record)
{
    // The flags are stored as names and turned back into booleans, matching the GetBoolName calls
    // in Insert and Update.
    record.manual = GetBoolByName(row.getStringField(2));
    record.repeat = GetBoolByName(row.getStringField(3));
}

ZOLT_RESOURCE_PTR CPlanResourceTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<BASE_PLAN_RESOURCE>(row);
    ReadPlanColumns(row, *record);
    return record;
}

ZOLT_RESOURCE_PTR CPlanResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<PLAN_RESOURCE>(row);
    ReadPlanColumns(row, *record);
    record->wallid = row.getStringField(6);
    // WEEK holds a list of weekday names, turned into their codes.
    record->week = NameListToCodes(row.getStringField(4), WeekdayTable());
    record->schedule = row.getStringField(5);
    ReadSchemeEvents(db, record->oid, record->sequence);
    return record;
}

void CPlanResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // Set before the cast, so a record of another class returns with this status and nothing is
    // written.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* plan = dynamic_cast<const PLAN_RESOURCE*>(&resource);
    if (!plan)
        return;
    // Reads the scheme's group into the out parameter before the change, for the caller's use.
    ReadCurrentGroup(db, plan->oid, currentGroup);
    status = ChangeWithSideRows(
        db,
        [&] {
            // The values bind in the order of the placeholders, with OID last for the WHERE
            // clause; GROUPID is not set, so the scheme keeps its group.
            return ExecuteBound(db,
                "UPDATE KOLM_SCHEME SET NAME = ?, \t\t\t\t\tMANUAL = ?, REPEAT = ?, WEEK = ?, SCHEDULE = ?, WALL_ID = ? "
                "WHERE OID = ?;",
                plan->name, GetBoolName(plan->manual), GetBoolName(plan->repeat),
                CodesToNameList(plan->week, WeekdayTable()), plan->schedule, plan->wallid, plan->oid);
        },
        [&] { WriteSchemeEvents(db, plan->oid, plan->sequence); });
}

void CPlanResourceTable::Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* plan = dynamic_cast<const PLAN_RESOURCE*>(&resource);
    if (!plan)
        return;
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db,
                "INSERT INTO KOLM_SCHEME (OID, NAME, \t\t\t\tMANUAL, REPEAT, WEEK, SCHEDULE, WALL_ID, GROUPID) "
                "VALUES ( ?, ?, ?, ?, ?, ?, ?, ?);",
                plan->oid, plan->name, GetBoolName(plan->manual), GetBoolName(plan->repeat),
                CodesToNameList(plan->week, WeekdayTable()), plan->schedule, plan->wallid, groupId);
        },
        [&] {
            // The creator's right is granted inside the same change as the row and its steps.
            GrantCreatorRight(db, userId, Type(), {plan->oid});
            WriteSchemeEvents(db, plan->oid, plan->sequence);
        });
}

void CPlanResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // The lambda removes the steps and withdraws the deleting user's right as the scheme's side
    // rows.
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted, [&] {
        DeleteSchemeEvents(db, resource.oid);
        WithdrawDeleterRight(db, userId, Type(), {resource.oid});
    });
}
