#pragma once

#include "model/records/WallRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// Walls (type 7, KOLM_VWALL): grid and sizes, and the members that tile and drive them (cubes, processor areas,
// boards). Brief records carry grid and sizes only. The row and its members change together or not at all.
// Deleting a wall leaves the operators' wall areas to the rights table.
class CWallResourceTable : public CZOLTResourceTable {
public:
    CWallResourceTable();

    // Rewrites the wall and its members; the group stays. A wall without a row answers 0x1001 and gets no members.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    std::string SelectPrefix() const override;

    static void ReadWallColumns(CppSQLite3Query& row, BASE_WALL_RESOURCE& record);
    // The columns, the sync start (NULL reads -1) and the members.
    static void ReadWallDetail(CppSQLite3DB& db, CppSQLite3Query& row, WALL_RESOURCE& record);
};
