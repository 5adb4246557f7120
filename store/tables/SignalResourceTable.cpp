/*
 * Maps signal records to KOLM_SIGNAL rows. Brief and detail reads share ReadSignalColumns, and the
 * detail read adds the EXTRA XML column. Update and Insert convert the output type and the audio
 * flag to their vocabulary names and run under GuardChange. DeleteBesideRows reports success
 * without further work.
 */
#include "store/tables/SignalResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"
#include "store/rows/XmlColumn.h"

CSignalResourceTable::CSignalResourceTable() : CZOLTResourceTable(RT_SIGNAL)
{
}

std::string CSignalResourceTable::SelectPrefix() const
{
    // Selects every column, so the fixed indices in ReadSignalColumns and ReadDetail follow the
    // table's column order.
    return "SELECT *  FROM " + TableName();
}

void CSignalResourceTable::ReadSignalColumns(CppSQLite3Query& row, BASE_SIGNAL_RESOURCE& record)
{
    // OUTPUT is stored as a type name and ATTACHAUDIO as a boolean name, both turned back into
    // numbers. Column 4 is skipped here because it is the XML extra that only the detail record
    // reads.
    record.output = static_cast<int>(GetSignalTypeByName(row.getStringField(2)));
    record.model = row.getStringField(3);
    record.attachaudio = GetBoolByName(row.getStringField(6));
    record.soundchannels = row.getIntField(7);
}

ZOLT_RESOURCE_PTR CSignalResourceTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<BASE_SIGNAL_RESOURCE>(row);
    ReadSignalColumns(row, *record);
    return record;
}

ZOLT_RESOURCE_PTR CSignalResourceTable::ReadDetail(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<SIGNAL_RESOURCE>(row);
    ReadSignalColumns(row, *record);
    ReadXmlColumn(row.getStringField(4), record->extra);
    return record;
}

void CSignalResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // A record that is not a full SIGNAL_RESOURCE, such as a brief BASE_SIGNAL_RESOURCE, leaves
    // this not-changed status.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* signal = dynamic_cast<const SIGNAL_RESOURCE*>(&resource);
    if (!signal)
        return;
    // currentGroup is only reported to the caller; the UPDATE does not touch GROUPID.
    ReadCurrentGroup(db, signal->oid, currentGroup);
    GuardChange(status, [&] {
        ExecuteBound(db,
            "UPDATE KOLM_SIGNAL SET NAME = ?, \t\t\t\tOUTPUT = ?, MODEL = ?, EXTRA = ?,ATTACHAUDIO =?,SOUNDCHANNELS=? "
            "WHERE OID = ?;",
            signal->name, GetSignalTypeName(static_cast<uint32_t>(signal->output)), signal->model,
            WriteXmlColumn(signal->extra), GetBoolName(signal->attachaudio), signal->soundchannels, signal->oid);
    });
}

void CSignalResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* signal = dynamic_cast<const SIGNAL_RESOURCE*>(&resource);
    if (!signal)
        return;
    GuardChange(status, [&] {
        // The group comes from groupId, not from the record; the user id is not used.
        ExecuteBound(db,
            "INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL, EXTRA, GROUPID,ATTACHAUDIO,SOUNDCHANNELS) "
            "VALUES ( ?, ?, ?, ?, ?, ? ,?,?);",
            signal->oid, signal->name, GetSignalTypeName(static_cast<uint32_t>(signal->output)), signal->model,
            WriteXmlColumn(signal->extra), groupId, GetBoolName(signal->attachaudio), signal->soundchannels);
    });
}

RESULT_STATUS CSignalResourceTable::DeleteBesideRows(CppSQLite3DB&, std::string_view, const ZOLT_RESOURCE_LIST&,
    ZOLT_RESOURCE_LIST&)
{
    // furtherDeleted is left as it is.
    return ResDbStatus(RESDB_OK);
}
