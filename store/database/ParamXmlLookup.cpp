/*
 * Works out which stored parameter document applies. GetParamXml takes the caller's file name, or
 * else the signal's file from SIGNAL_PARAM_FILE, and queries PARAM_TABLE by key. For some handles
 * it widens the query, and it can fall back to the default document. Each query reads only its
 * first row through ReadFirstDocument, which empties the parameters first, so an empty list after
 * a query is the sign to try the next one.
 */
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/database/AuxiliaryFrame.h"
#include "store/database/ParamDocument.h"
#include "store/database/ZOLTDB.h"

// Which parameters apply to a signal on a device channel.
namespace {

std::string DeviceTypeName(const PARAM_FILE_KEY& key)
{
    return ResourceTypeTable().GetName(static_cast<uint32_t>(key.type));
}

std::string OutputName(const PARAM_FILE_KEY& key)
{
    return GetSignalTypeName(static_cast<uint32_t>(key.output));
}

// The first row's document read into the parameters, which start empty.
void ReadFirstDocument(CppSQLite3Statement& statement, PARAM_LIST& params)
{
    // Cleared first so that a query without a row gives an empty list rather than the previous
    // attempt's parameters.
    params.clear();
    CppSQLite3Query row = statement.execQuery();
    if (!row.eof() && !row.fieldIsNull(0))
        ReadParamDocument(row.getStringField(0), params);
}

void GetSignalParamFile(CppSQLite3DB& db, const std::string& signalId, std::string& fileName)
{
    CppSQLite3Statement statement
        = CompileBound(db, "SELECT PARAM_FILE FROM SIGNAL_PARAM_FILE WHERE SIGNAL_ID = ?", signalId);
    CppSQLite3Query row = statement.execQuery();
    // Without a row the name stays as it was; GetParamXml only calls this while the name is empty.
    if (!row.eof())
        fileName = row.getStringField(0);
}

// The document of the file for the key. An empty file name or device id matches any non-empty one; a channel
// of -1 any channel.
void QueryParamXml(const PARAM_FILE_KEY& key, const std::string& fileName, CppSQLite3DB& db, PARAM_LIST& params)
{
    std::string sql = "SELECT PARAM_XML FROM PARAM_TABLE WHERE DEVICE_TYPE = ? AND SIGNAL_OUTPUT = ? AND MODEL = ?";
    sql += fileName.empty() ? " AND PARAM_FILE != ?" : " AND PARAM_FILE == ?";
    sql += key.deviceid.empty() ? " AND DEVICE_ID != ?" : " AND DEVICE_ID == ?";
    if (key.channel != -1)
        sql += " AND CHANNEL == ?";
    sql += ";";
    // Five values are always bound, so file name and device id keep positions 4 and 5 in either
    // form of their clause, and the channel is bound sixth only when its clause was added. For
    // channel 3 and an empty device id the text ends "DEVICE_ID != ? AND CHANNEL == ?;" and is
    // bound to type, output, model, file, "" and 3.
    CppSQLite3Statement statement
        = CompileBound(db, sql, DeviceTypeName(key), OutputName(key), key.model, fileName, key.deviceid);
    if (key.channel != -1)
        statement.bind(6, key.channel);
    ReadFirstDocument(statement, params);
}

void QueryDefaultParamXml(const PARAM_FILE_KEY& key, CppSQLite3DB& db, PARAM_LIST& params)
{
    CppSQLite3Statement statement = CompileBound(db,
        "SELECT PARAM_XML FROM PARAM_TABLE "
        "WHERE DEVICE_TYPE = ? AND SIGNAL_OUTPUT = ? AND PARAM_FILE = ? AND MODEL = ?;",
        DeviceTypeName(key), OutputName(key), DEFAULT_PARAM_FILE, key.model);
    ReadFirstDocument(statement, params);
}

} // namespace

RESULT_STATUS CZOLTDB::GetParamXml(CppSQLite3DB* db, const std::string& signalId, const PARAM_FILE_KEY& key,
    std::string& fileName, PARAM_LIST& params)
{
    return ReadAuxiliary(db, [&](CppSQLite3DB& connection) {
        if (fileName.empty() && !signalId.empty())
            GetSignalParamFile(connection, signalId, fileName);
        if (!fileName.empty()) {
            QueryParamXml(key, fileName, connection, params);
            // Handles 1 and 2 widen the look-up to any channel of the device, then to any device.
            if (key.handle == 1 || key.handle == 2) {
                PARAM_FILE_KEY wider = key;
                wider.channel = -1;
                if (params.empty())
                    QueryParamXml(wider, fileName, connection, params);
                // The channel stays -1 here, so this last try takes any channel of any device with
                // a non-empty id.
                wider.deviceid.clear();
                if (params.empty())
                    QueryParamXml(wider, fileName, connection, params);
            }
        }
        // A given or found file name that matched no row leaves the list empty. The default is
        // read only when no file name came through at all.
        if (key.usedefault && fileName.empty() && params.empty())
            QueryDefaultParamXml(key, connection, params);
    });
}
