#pragma once

#include "model/records/DeviceRecords.h"
#include "store/tables/ZOLTDeviceResourceTable.h"

// Managed devices (type 0x1002, KOLM_MDEVICE) and the base of the matrix family: a device row (OID, NAME,
// MODEL, CTRLSTRING, EXTRA, GROUPID) and the device's side rows, written and deleted with it in one savepoint.
// A managed device keeps only its inputs.
class CMDeviceResourceTable : public CZOLTDeviceResourceTable {
public:
    CMDeviceResourceTable();

    // A modify of an identifier without a row answers 0x1001 and writes no side rows; the group stays.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;

protected:
    explicit CMDeviceResourceTable(int type);

    // The record as this table writes it; null for a record of another class, which is refused with 0x1001.
    virtual const MDEVICE_RESOURCE* WritableDevice(const ZOLT_RESOURCE& resource) const;
    // The rows a device keeps beside its own row. Database errors pass on, so that the whole change is undone.
    virtual void WriteDeviceSideRows(CppSQLite3DB& db, const MDEVICE_RESOURCE& device);
    virtual void DeleteDeviceSideRows(CppSQLite3DB& db, const std::string& deviceId);

    // The device columns and the inputs, counted; no outputs.
    static void ReadManagedDeviceDetail(CppSQLite3DB& db, CppSQLite3Query& row, MDEVICE_RESOURCE& record);
};
