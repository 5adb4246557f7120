#pragma once

#include "model/records/DeviceRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// Device layouts (type 0x100C, KOLM_MDEVICE_LAYOUT): a named grid on which managed devices are placed, each
// on a rectangle of cells (MDEVICE_POSITION). Brief and detailed records alike carry the placements. The layout
// row and its placements change together or not at all.
class CMDeviceLayoutResourceTable : public CZOLTResourceTable {
public:
    CMDeviceLayoutResourceTable();

    // Rewrites name, grid and placements; the group stays. A layout without a row answers 0x1001.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    std::string SelectPrefix() const override;

private:
    // Replaces the placements; one listed twice is stored once. Errors pass on.
    static void WritePlacements(CppSQLite3DB& db, const MDEVICE_LAYOUT_RESOURCE& layout);
    static void DeletePlacements(CppSQLite3DB& db, const std::string& layoutId);
    // Placements without a device are left out; a database error keeps what was read.
    static void ReadPlacements(CppSQLite3DB& db, MDEVICE_LAYOUT_RESOURCE& layout);
};
