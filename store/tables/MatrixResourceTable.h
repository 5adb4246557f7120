#pragma once

#include "store/tables/MDeviceResourceTable.h"

// Matrices (type 0x1001, KOLM_MATRIX) and the base of the DVS, decoder, distributor and label-box tables:
// a managed device that also keeps its "NORMAL" outputs. A change rewrites the outputs and drops output
// rows of any other type.
class CMatrixResourceTable : public CMDeviceResourceTable {
public:
    CMatrixResourceTable();

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;

protected:
    explicit CMatrixResourceTable(int type);

    const MDEVICE_RESOURCE* WritableDevice(const ZOLT_RESOURCE& resource) const override;
    void WriteDeviceSideRows(CppSQLite3DB& db, const MDEVICE_RESOURCE& device) override;
    void DeleteDeviceSideRows(CppSQLite3DB& db, const std::string& deviceId) override;

    // The device columns, the inputs and the "NORMAL" outputs, each counted.
    static void ReadMatrixFamilyDetail(CppSQLite3DB& db, CppSQLite3Query& row, MATRIX_RESOURCE& record);

    // A detail record of the table's own class.
    template <class Record>
    ZOLT_RESOURCE_PTR ReadMatrixFamilyRecord(CppSQLite3DB& db, CppSQLite3Query& row) const
    {
        auto record = NewRecord<Record>(row);
        ReadMatrixFamilyDetail(db, row, *record);
        return record;
    }
};

// A table of the matrix family that reads its rows into a record class of its own.
template <class Record, int TableType>
class CMatrixKindResourceTable : public CMatrixResourceTable {
public:
    CMatrixKindResourceTable() : CMatrixResourceTable(TableType) {}

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override
    {
        return ReadMatrixFamilyRecord<Record>(db, row);
    }
};
