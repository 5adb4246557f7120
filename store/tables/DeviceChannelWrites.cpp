/*
 * Writes and deletes a device's channel rows: input channels in INCHANNELPORT and output channels
 * in OUTCHANNELPORT, separated by CHANNEL_TYPE. Input writes are full replacements. Output writes
 * only replace rows, so callers wanting a full replacement call DeleteOutputChannels first. Signal
 * types, input lists and headwater types are stored as text through the vocabulary helpers.
 */
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/rows/ResourceTextLists.h"
#include "store/tables/ZOLTDeviceResourceTable.h"

void CZOLTDeviceResourceTable::DeleteInputChannels(CppSQLite3DB& db, const std::string& deviceId)
{
    ExecuteBound(db, "DELETE FROM INCHANNELPORT WHERE OID = ?;", deviceId);
}

void CZOLTDeviceResourceTable::DeleteOutputChannels(CppSQLite3DB& db, const std::string& deviceId)
{
    ExecuteBound(db, "DELETE FROM OUTCHANNELPORT WHERE OID = ?;", deviceId);
}

void CZOLTDeviceResourceTable::DeleteAllChannels(CppSQLite3DB& db, const std::string& deviceId)
{
    // Removes output rows of every channel type, then all input rows.
    DeleteOutputChannels(db, deviceId);
    DeleteInputChannels(db, deviceId);
}

void CZOLTDeviceResourceTable::WriteInputChannels(CppSQLite3DB& db, const std::string& deviceId,
    const std::vector<SPATH_INPUT_DYNAMIC>& inputs)
{
    // Replacing, not merging: every earlier input row of the device goes first.
    DeleteInputChannels(db, deviceId);
    CppSQLite3Statement fed = db.compileStatement(
        "INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT, DESC, "
        "OUTPUTCOUNT) VALUES ( ?, ?, ?, ?, ?, ?, ?, ? );");
    // Leaves the headwater columns out, so a channel without a source still gets a row.
    CppSQLite3Statement unfed = db.compileStatement(
        "INSERT INTO INCHANNELPORT (OID, CHANNEL, OUTPUT, DESC, OUTPUTCOUNT) VALUES ( ?, ?, ?, ?, ?  );");
    for (const SPATH_INPUT_DYNAMIC& input : inputs) {
        const std::string signalTypes = SignalTypesToText(input.support);
        // One row for a channel with no headwater, otherwise one row per headwater, each repeating
        // the signal types, description and output count; two headwaters give two rows and no
        // unfed row.
        if (input.headwater.empty()) {
            BindAll(unfed, deviceId, input.logicno, signalTypes, input.desc, input.output_count);
            unfed.execDML();
        }
        for (const SPATH_HEADWATER& headwater : input.headwater) {
            // The headwater's type is stored by its name from the resource-type table, not by
            // number.
            BindAll(fed, deviceId, input.logicno, headwater.oid,
                ResourceTypeTable().GetName(static_cast<uint32_t>(headwater.type)), headwater.channel, signalTypes,
                input.desc, input.output_count);
            fed.execDML();
        }
    }
}

void CZOLTDeviceResourceTable::WriteOutputChannels(CppSQLite3DB& db, const std::string& deviceId,
    const std::string& channelType, const std::vector<SPATH_OUTPUT_STATIC>& outputs)
{
    // Nothing is deleted here: REPLACE overwrites colliding rows, and rows for channels not in
    // outputs are left alone.
    CppSQLite3Statement statement = db.compileStatement(
        "REPLACE INTO OUTCHANNELPORT (OID, CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE) VALUES ( ?, ?, ?, ?, ? );");
    for (const SPATH_OUTPUT_STATIC& output : outputs) {
        BindAll(statement, deviceId, output.logicno, SignalTypesToText(output.support),
            NumbersToText(output.availableinput), channelType);
        statement.execDML();
    }
}
