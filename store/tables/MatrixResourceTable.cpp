/*
 * Extends the managed-device table with "NORMAL" output channels by overriding its hooks. Only
 * MATRIX_RESOURCE records pass the class check, the side-row writer adds outputs after the inputs,
 * and a delete clears all channels.
 */
#include "store/tables/MatrixResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"

CMatrixResourceTable::CMatrixResourceTable() : CMatrixResourceTable(RT_MATRIX)
{
}

CMatrixResourceTable::CMatrixResourceTable(int type) : CMDeviceResourceTable(type)
{
}

const MDEVICE_RESOURCE* CMatrixResourceTable::WritableDevice(const ZOLT_RESOURCE& resource) const
{
    return dynamic_cast<const MATRIX_RESOURCE*>(&resource);
}

void CMatrixResourceTable::WriteDeviceSideRows(CppSQLite3DB& db, const MDEVICE_RESOURCE& device)
{
    CMDeviceResourceTable::WriteDeviceSideRows(db, device);
    // Clears outputs of any channel type before the "NORMAL" ones are written again.
    DeleteOutputChannels(db, device.oid);
    // The reference cast relies on WritableDevice having passed only a MATRIX_RESOURCE; a failed
    // reference cast would throw std::bad_cast.
    WriteOutputChannels(db, device.oid, CHANNEL_TYPE_NORMAL, dynamic_cast<const MATRIX_RESOURCE&>(device).outport);
}

void CMatrixResourceTable::DeleteDeviceSideRows(CppSQLite3DB& db, const std::string& deviceId)
{
    // Replaces the base's input-only delete, so outputs go as well.
    DeleteAllChannels(db, deviceId);
}

void CMatrixResourceTable::ReadMatrixFamilyDetail(CppSQLite3DB& db, CppSQLite3Query& row, MATRIX_RESOURCE& record)
{
    ReadManagedDeviceDetail(db, row, record);
    ReadOutputChannels(db, record.oid, CHANNEL_TYPE_NORMAL, record.outport);
    // Counted from the rows read, like inportcount.
    record.outportcount = static_cast<int>(record.outport.size());
}

ZOLT_RESOURCE_PTR CMatrixResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    return ReadMatrixFamilyRecord<MATRIX_RESOURCE>(db, row);
}
