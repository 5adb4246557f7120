#pragma once

#include "model/records/CubeRecords.h"
#include "store/tables/ZOLTDeviceResourceTable.h"

// Cubes (type 0x1007, KOLM_UNIT): grid, resolution, position on the wall, engine versions, parameters, and four
// channel arrays: inputs, and the "NORMAL", "Signal" and "Window" outputs. Names need not be unique. Brief
// records carry no channels. The row and its channels change together or not at all.
class CCubeResourceTable : public CZOLTDeviceResourceTable {
public:
    CCubeResourceTable();

    // Rewrites the cube in place, keeping its group; a cube without a row is created in the root group.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    // Never replaces another cube: an identifier that exists answers 0x1003.
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    // The walls that list the cube keep their row for it and stop listing it.
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;

    static void ReadCubeColumns(CppSQLite3DB& db, CppSQLite3Query& row, BASE_CUBE_RESOURCE& record);
    // The columns and the four channel arrays.
    static void ReadCubeChannels(CppSQLite3DB& db, CppSQLite3Query& row, CUBE_RESOURCE& record);

private:
    // Writes the row with the statement, then the channels; a record of another class answers 0x1001.
    void WriteCube(CppSQLite3DB& db, const std::string& sql, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status);
};
