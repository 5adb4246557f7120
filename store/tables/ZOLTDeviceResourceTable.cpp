/*
 * Reads device rows into records: the base columns, the EXTRA column as XML, and for records that
 * are not MDEVICE_RESOURCE a channel summary counted from INCHANNELPORT and OUTCHANNELPORT. The
 * summary gives the input and output port counts and one signal type for the inputs. A database
 * error while counting is reported, not passed on, so the record still returns with what was
 * counted.
 */
#include "store/tables/ZOLTDeviceResourceTable.h"

#include "platform/BoundStatement.h"
#include "store/rows/ResourceTextLists.h"
#include "store/rows/TableErrors.h"
#include "store/rows/XmlColumn.h"

namespace {

// Columns of "SELECT * FROM" a device table.
enum DeviceColumn { DEVICE_MODEL = 2, DEVICE_CTRLSTRING, DEVICE_EXTRA };

} // namespace

std::string CZOLTDeviceResourceTable::SelectPrefix() const
{
    return "SELECT * FROM " + TableName();
}

ZOLT_RESOURCE_PTR CZOLTDeviceResourceTable::ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<ZOLT_DEVICE_RESOURCE>(row);
    ReadDeviceColumns(db, row, *record);
    return record;
}

void CZOLTDeviceResourceTable::ReadDeviceBaseColumns(CppSQLite3Query& row, BASE_DEVICE_RESOURCE& record)
{
    ReadOidAndName(row, record);
    record.model = row.getStringField(DEVICE_MODEL);
    record.ctrlstring = row.getStringField(DEVICE_CTRLSTRING);
}

void CZOLTDeviceResourceTable::ReadDeviceColumns(CppSQLite3DB& db, CppSQLite3Query& row, ZOLT_DEVICE_RESOURCE& record)
{
    ReadDeviceBaseColumns(row, record);
    ReadXmlColumn(row.getStringField(DEVICE_EXTRA), record.extra);
    // Records that are MDEVICE_RESOURCE, or derived from it, get no summary here.
    if (!dynamic_cast<MDEVICE_RESOURCE*>(&record))
        ReadChannelSummary(db, record);
}

int CZOLTDeviceResourceTable::InputSignalType(const std::set<int>& signalTypes)
{
    // Types {1, 3} give 255, an empty set gives 0, and {4} gives 4.
    if (signalTypes.size() > 1)
        return SIGNAL_TYPE_MIX;
    return signalTypes.empty() ? 0 : *signalTypes.begin();
}

void CZOLTDeviceResourceTable::ReadChannelSummary(CppSQLite3DB& db, ZOLT_DEVICE_RESOURCE& record)
{
    // The counts are zeroed first, so an error leaves zeros for whatever was not yet counted.
    record.output = 0;
    record.inportcount = 0;
    record.outportcount = 0;
    try {
        {
            CppSQLite3Statement statement = CompileBound(db,
                "SELECT COUNT(CHANNEL), COUNT(DISTINCT OUTPUT), OUTPUT FROM INCHANNELPORT WHERE OID = ?;", record.oid);
            CppSQLite3Query query = statement.execQuery();
            record.inportcount = query.getIntField(0);
            // One OUTPUT text may itself name several types.
            record.output = query.getIntField(1) > 1 ? SIGNAL_TYPE_MIX
                                                     : InputSignalType(TextToSignalTypes(query.getStringField(2)));
        }
        CppSQLite3Statement statement
            = CompileBound(db, "SELECT COUNT(CHANNEL) FROM OUTCHANNELPORT WHERE OID = ?;", record.oid);
        record.outportcount = statement.execQuery().getIntField(0);
    } catch (const std::exception& error) {
        // The error is reported and not rethrown.
        ReportDatabaseError(error);
    }
}
