/*
 * Stores processors in KOLM_PROCESSOR, with channels and boards as side rows. Insert and Update
 * both go through WriteProcessor, which uses ChangeWithSideRows to run a row statement and then
 * WriteProcessorSideRows. Insert uses the plain INSERT; Update builds an upsert from the same
 * text, and its column list leaves out OID and GROUPID. Brief reads use ReadProcessorColumns,
 * which also loads the boards; detail reads add the channels.
 */
#include "store/tables/ProcessorResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/BoundStatement.h"
#include "store/rows/OidUpsert.h"
#include "store/tables/ProcessorBoards.h"
#include "store/tables/WholeResourceChange.h"

namespace {

// Columns of "SELECT * FROM KOLM_PROCESSOR" after the device's own.
enum ProcessorColumn { PROCESSOR_COMMVERSION = 4, PROCESSOR_ROW, PROCESSOR_COLUMN, PROCESSOR_WIDTH, PROCESSOR_HEIGHT,
    PROCESSOR_BEGIN_X, PROCESSOR_BEGIN_Y, PROCESSOR_END_X, PROCESSOR_END_Y };

// The text has no closing semicolon, so UpsertOnOid can extend it; Insert appends the semicolon
// itself. The tabs are only whitespace.
const std::string INSERT_PROCESSOR = "INSERT INTO KOLM_PROCESSOR (OID, NAME, MODEL, CTRLSTRING, COMMVERSION, [ROW], "
                                     "[COLUMN], \t\t\t\t\t\t  WIDTH, HEIGHT, BEGIN_X, BEGIN_Y, END_X, END_Y, GROUPID) "
                                     "VALUES ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )";

void WriteProcessorSideRows(CppSQLite3DB& db, const PROCESSOR_RESOURCE& processor)
{
    CZOLTDeviceResourceTable::WriteInputChannels(db, processor.oid, processor.inport);
    // Output channels are deleted before they are written, and boards of every type are deleted
    // before the three lists are inserted, so earlier rows of these kinds do not remain.
    CZOLTDeviceResourceTable::DeleteOutputChannels(db, processor.oid);
    CZOLTDeviceResourceTable::WriteOutputChannels(db, processor.oid, CHANNEL_TYPE_NORMAL, processor.outport);
    DeleteProcessorBoards(db, processor.oid);
    InsertProcessorBoards(db, processor.oid, processor.display, BOARD_TYPE_DISPLAY);
    // Display and backup boards go to the same table under different type strings; collect boards
    // follow in their own form.
    InsertProcessorBoards(db, processor.oid, processor.displaybackup, BOARD_TYPE_DISPLAY_BACKUP);
    InsertProcessorCollect(db, processor.oid, processor.collect);
}

} // namespace

CProcessorResourceTable::CProcessorResourceTable() : CZOLTDeviceResourceTable(RT_PROCESSOR)
{
}

void CProcessorResourceTable::ReadProcessorColumns(CppSQLite3DB& db, CppSQLite3Query& row,
    BASE_PROCESSOR_RESOURCE& record)
{
    ReadDeviceBaseColumns(row, record);
    record.commversion = row.getStringField(PROCESSOR_COMMVERSION);
    record.row = row.getIntField(PROCESSOR_ROW);
    record.column = row.getIntField(PROCESSOR_COLUMN);
    record.unitwidth = row.getIntField(PROCESSOR_WIDTH);
    record.unitheight = row.getIntField(PROCESSOR_HEIGHT);
    // Each grid index is built from an X and Y column pair.
    record.beginindex = GRID_INDEX{row.getIntField(PROCESSOR_BEGIN_X), row.getIntField(PROCESSOR_BEGIN_Y)};
    record.endindex = GRID_INDEX{row.getIntField(PROCESSOR_END_X), row.getIntField(PROCESSOR_END_Y)};
    // Boards are read even for brief records, which costs three extra queries per processor.
    ReadProcessorBoards(db, record.oid, record.display, BOARD_TYPE_DISPLAY);
    ReadProcessorBoards(db, record.oid, record.displaybackup, BOARD_TYPE_DISPLAY_BACKUP);
    ReadProcessorCollect(db, record.oid, record.collect);
}

ZOLT_RESOURCE_PTR CProcessorResourceTable::ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<BASE_PROCESSOR_RESOURCE>(row);
    ReadProcessorColumns(db, row, *record);
    return record;
}

ZOLT_RESOURCE_PTR CProcessorResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<PROCESSOR_RESOURCE>(row);
    ReadProcessorColumns(db, row, *record);
    int inputSignalType = 0;
    ReadInputChannels(db, record->oid, record->inport, inputSignalType);
    // Only normal output channels are read, the same kind that WriteProcessorSideRows writes.
    ReadOutputChannels(db, record->oid, CHANNEL_TYPE_NORMAL, record->outport);
    return record;
}

void CProcessorResourceTable::WriteProcessor(CppSQLite3DB& db, const std::string& sql, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    // Set before the cast, so a record of another class returns with this status and nothing is
    // written.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* record = dynamic_cast<const PROCESSOR_RESOURCE*>(&resource);
    if (!record)
        return;
    const PROCESSOR_RESOURCE& processor = *record;
    status = ChangeWithSideRows(
        db,
        [&] {
            // Fourteen values bind in the column order of INSERT_PROCESSOR, with the group last.
            return ExecuteBound(db, sql, processor.oid, processor.name, processor.model, processor.ctrlstring,
                processor.commversion, processor.row, processor.column, processor.unitwidth, processor.unitheight,
                processor.beginindex.x, processor.beginindex.y, processor.endindex.x, processor.endindex.y, groupId);
        },
        [&] { WriteProcessorSideRows(db, processor); });
}

void CProcessorResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    // The user id is not used, so inserting a processor grants no creator right.
    WriteProcessor(db, INSERT_PROCESSOR + ";", groupId, resource, status);
}

void CProcessorResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // The group read here is also the group bound to the statement, so an upsert that creates a
    // row puts it into that group.
    ReadCurrentGroup(db, resource.oid, currentGroup);
    WriteProcessor(db,
        UpsertOnOid(INSERT_PROCESSOR, {"NAME", "MODEL", "CTRLSTRING", "COMMVERSION", "[ROW]", "[COLUMN]", "WIDTH",
                                          "HEIGHT", "BEGIN_X", "BEGIN_Y", "END_X", "END_Y"}),
        currentGroup, resource, status);
}

void CProcessorResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    ZOLT_RESOURCE_LIST stored;
    if (furtherDeleted) {
        // A request built from the identifier, type and name is used to look up the stored
        // processor before the row is deleted.
        ZOLT_RESOURCE_LIST requests{std::make_shared<ZOLT_RESOURCE>(resource.oid, resource.type, resource.name)};
        FindByOids(db, true, requests, stored);
    }
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted, [&] {
        DeleteAllChannels(db, resource.oid);
        DeleteProcessorBoards(db, resource.oid);
    });
    // The stored copy is handed out only after a successful delete; on failure the caller's list
    // stays unchanged.
    if (furtherDeleted && status.Succeeded())
        furtherDeleted->splice(furtherDeleted->end(), stored);
}
