#pragma once

#include "model/records/ProcessorRecords.h"
#include "store/tables/ZOLTDeviceResourceTable.h"

// Processors (type 0x1006, KOLM_PROCESSOR): the grid area they drive, their display, backup and collect boards
// (BHPROCESSOR_SIGBORADS) and their channels. Brief records carry the boards, detailed ones the channels too.
// The row, boards and channels change together or not at all.
class CProcessorResourceTable : public CZOLTDeviceResourceTable {
public:
    CProcessorResourceTable();

    // Rewrites the processor in place, keeping its group; a processor without a row is created in the group
    // it would have (the root group). A name that belongs to another processor answers 0x1002.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    // Never replaces another processor: a name or identifier that exists answers 0x1002 or 0x1003.
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    // With a list given, the processor as it was stored is appended to it once it is deleted.
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;

    // The row's columns and the processor's boards.
    static void ReadProcessorColumns(CppSQLite3DB& db, CppSQLite3Query& row, BASE_PROCESSOR_RESOURCE& record);

private:
    // Writes the row with the statement, then the channels and boards; a record of another class answers 0x1001.
    void WriteProcessor(CppSQLite3DB& db, const std::string& sql, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status);
};
