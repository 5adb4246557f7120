/*
 * Keeps parameter files in the auxiliary tables through ChangeAuxiliary and ReadAuxiliary. Each
 * change hands over two lambdas: one does the SQL on a connection, and one writes the data of its
 * change document. StoreParamFile writes the file's document for a key together with the signal's
 * file. RemoveParamFile drops both kinds of rows of a file, and ListParamFiles reads the file
 * names back.
 */
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/database/AuxiliaryFrame.h"
#include "store/database/ParamDocument.h"
#include "store/database/ZOLTDB.h"
#include "store/rows/ResourceSavepoint.h"

// PARAM_TABLE holds the parameter documents of each file by device, type, channel, signal output and model;
// SIGNAL_PARAM_FILE names the file that each signal uses. The rows of one change are kept or undone together.

void CZOLTDB::StoreParamFile(CppSQLite3DB* db, const std::string& fileName, const std::string& signalId,
    const PARAM_FILE_KEY& key, const PARAM_LIST& params, RESULT_STATUS& status)
{
    // Set before the empty-name check, so that return leaves this status without any SQL and
    // without a change document.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    if (fileName.empty())
        return;
    ChangeAuxiliary(
        db, status, "UpdateSignalParm",
        [&](CppSQLite3DB& connection) {
            // Built before the savepoint. On a writing failure the text stays empty, and an empty
            // PARAM_XML is stored.
            std::string document;
            BuildParamDocument(params, document);
            CResourceSavepoint savepoint(connection);
            // Type and output are stored as their names, which is what the look-ups in GetParamXml
            // compare against.
            ExecuteBound(connection,
                "REPLACE INTO PARAM_TABLE ( PARAM_FILE, DEVICE_ID, DEVICE_TYPE, CHANNEL, "
                "SIGNAL_OUTPUT, PARAM_XML, MODEL ) VALUES ( ?, ?, ?, ?, ?, ?, ? );",
                fileName, key.deviceid, ResourceTypeTable().GetName(static_cast<uint32_t>(key.type)), key.channel,
                GetSignalTypeName(static_cast<uint32_t>(key.output)), document, key.model);
            ExecuteBound(connection, "REPLACE INTO SIGNAL_PARAM_FILE ( SIGNAL_ID, PARAM_FILE ) VALUES ( ?, ? );",
                signalId, fileName);
            // Only this keeps both rows. An exception from either statement leaves the lambda
            // before reaching it.
            savepoint.Release();
        },
        [&](CXmlArchive& document) {
            AppendXmlChildText(document, XmlTag::FileName, fileName);
            AppendXmlChildText(document, XmlTag::Oid, signalId);
            // The key element leaves out the use-default flag, which StoreParamFile does not store
            // in the table either.
            document.SerializeChild(MakeKeyNvp(key), SaveParamFileKey);
            document.SerializeChildItemList(MakeXmlNvp(XmlTag::ParamList, params), SaveXmlOidValue);
        });
}

void CZOLTDB::RemoveParamFile(CppSQLite3DB* db, const std::string& fileName, RESULT_STATUS& status)
{
    ChangeAuxiliary(
        db, status, "DeleteParamFile",
        [&](CppSQLite3DB& connection) {
            CResourceSavepoint savepoint(connection);
            ExecuteBound(connection, "DELETE FROM PARAM_TABLE WHERE PARAM_FILE = ?1;", fileName);
            ExecuteBound(connection, "DELETE FROM SIGNAL_PARAM_FILE WHERE PARAM_FILE = ?1;", fileName);
            savepoint.Release();
        },
        [&](CXmlArchive& document) { AppendXmlChildText(document, XmlTag::FileName, fileName); });
}

RESULT_STATUS CZOLTDB::ListParamFiles(CppSQLite3DB* db, std::list<std::string>& fileNames)
{
    return ReadAuxiliary(db, [&](CppSQLite3DB& connection) {
        // DISTINCT is needed because one file has one row per key. The default file is left out of
        // the list.
        CppSQLite3Statement statement = CompileBound(
            connection, "SELECT DISTINCT PARAM_FILE FROM PARAM_TABLE WHERE PARAM_FILE != ?;", DEFAULT_PARAM_FILE);
        for (CppSQLite3Query row = statement.execQuery(); !row.eof(); row.nextRow()) {
            if (!row.fieldIsNull(0))
                fileNames.push_back(row.getStringField(0));
        }
    });
}
