/*
 * Handles decoders as matrices with one addition: the decollator layout, written after the
 * matrix's own side rows, deleted before them and read into the detailed record.
 */
#include "store/tables/NDecollatorResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/DecollatorLayout.h"

CNDecollatorResourceTable::CNDecollatorResourceTable() : CMatrixResourceTable(RT_NDECOLLATOR)
{
}

const MDEVICE_RESOURCE* CNDecollatorResourceTable::WritableDevice(const ZOLT_RESOURCE& resource) const
{
    // Yields null for any record that is not an NDECOLLATOR_RESOURCE.
    return dynamic_cast<const NDECOLLATOR_RESOURCE*>(&resource);
}

void CNDecollatorResourceTable::WriteDeviceSideRows(CppSQLite3DB& db, const MDEVICE_RESOURCE& device)
{
    CMatrixResourceTable::WriteDeviceSideRows(db, device);
    WriteDecollatorLayout(db, device.oid, dynamic_cast<const NDECOLLATOR_RESOURCE&>(device).decollator);
}

void CNDecollatorResourceTable::DeleteDeviceSideRows(CppSQLite3DB& db, const std::string& deviceId)
{
    // Deletion runs in the reverse order of WriteDeviceSideRows: the layout first, then the matrix
    // rows.
    DeleteDecollatorLayout(db, deviceId);
    CMatrixResourceTable::DeleteDeviceSideRows(db, deviceId);
}

ZOLT_RESOURCE_PTR CNDecollatorResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<NDECOLLATOR_RESOURCE>(row);
    ReadMatrixFamilyDetail(db, row, *record);
    ReadDecollatorLayout(db, record->oid, record->decollator);
    return record;
}
