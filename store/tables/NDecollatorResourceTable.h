#pragma once

#include "store/tables/MatrixResourceTable.h"

// Decoders (type 0x1004, KOLM_NDECOLLATOR): matrices whose output ports are split into windows; the layout
// is written and deleted with the device.
class CNDecollatorResourceTable : public CMatrixResourceTable {
public:
    CNDecollatorResourceTable();

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;

protected:
    const MDEVICE_RESOURCE* WritableDevice(const ZOLT_RESOURCE& resource) const override;
    void WriteDeviceSideRows(CppSQLite3DB& db, const MDEVICE_RESOURCE& device) override;
    void DeleteDeviceSideRows(CppSQLite3DB& db, const std::string& deviceId) override;
};
