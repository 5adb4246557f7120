/*
 * Reads and changes XML_UI, which holds the UI description documents. Type codes become their
 * table names before any SQL, and stored names become codes again through TypeCode, which drops
 * rows whose name the type table lacks. The reads hand their identifiers to ForEachIdListStatement
 * or ForEachPairListStatement. These build the OR chains from the two fragments and pass each
 * compiled statement to the callback.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/database/AuxiliaryFrame.h"
#include "store/database/ZOLTDB.h"
#include "store/rows/ParameterChunks.h"

#include <vector>

// XML_UI: one description document per (resource type, model); the type is stored as its table name.
namespace {

std::string TypeName(int type)
{
    return ResourceTypeTable().GetName(static_cast<uint32_t>(type));
}

// The code of a stored type name, any case; 0 for a name outside the type table.
int TypeCode(const CppSQLite3Query& row)
{
    // Column 0 must be TYPE. ListXmlUiModels selects it first, and GetXmlUiRows counts on it being
    // the first column of SELECT *.
    return static_cast<int>(GetResourceTypeByName(row.getStringField(0)));
}

// Every model that has a switch script counts as a matrix model.
void ListMatrixModels(CppSQLite3DB& db, MODEL_NAME_MAP& models)
{
    // Rows with a null model are skipped, and the list is not matched against XML_UI.
    for (CppSQLite3Query row = db.execQuery("SELECT MODEL FROM MATRIX_SCRIPT;"); !row.eof(); row.nextRow()) {
        if (!row.fieldIsNull(0))
            models[RT_MATRIX].push_back(row.getStringField(0));
    }
}

} // namespace

RESULT_STATUS CZOLTDB::ListXmlUiModels(CppSQLite3DB* db, const std::set<int>& types, MODEL_NAME_MAP& models)
{
    // An empty set of types answers OK without taking a connection.
    if (types.empty())
        return ResDbStatus(RESDB_OK);
    std::vector<std::string> names;
    for (const int type : types)
        names.push_back(TypeName(type));
    // A failure of the script models does not keep the descriptions from being listed.
    RESULT_STATUS scripts = ResDbStatus(RESDB_OK);
    const RESULT_STATUS descriptions = ReadAuxiliary(db, [&](CppSQLite3DB& connection) {
        if (types.contains(RT_MATRIX))
            scripts = TryOperation([&] { ListMatrixModels(connection, models); });
        ForEachIdListStatement(connection, "SELECT TYPE, MODEL FROM XML_UI WHERE TYPE = ?", " OR TYPE = ?", names,
            [&](CppSQLite3Statement& statement) {
                for (CppSQLite3Query row = statement.execQuery(); !row.eof(); row.nextRow()) {
                    if (const int code = TypeCode(row); code != 0 && !row.fieldIsNull(1))
                        models[code].push_back(row.getStringField(1));
                }
            });
    });
    // A description failure wins. Otherwise the script status is reported, so a failed
    // MATRIX_SCRIPT read answers a failure even though the descriptions were filled in.
    return descriptions.Failed() ? descriptions : scripts;
}

RESULT_STATUS CZOLTDB::GetXmlUiRows(CppSQLite3DB* db, const TYPE_MODEL_LIST& requests, MODEL_XML_MAP& rows)
{
    if (requests.empty())
        return ResDbStatus(RESDB_OK);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [type, model] : requests)
        pairs.emplace_back(model, TypeName(type));
    return ReadAuxiliary(db, [&](CppSQLite3DB& connection) {
        ForEachPairListStatement(connection, "SELECT * FROM XML_UI WHERE (MODEL = ? AND TYPE = ?)",
            " OR (MODEL = ? AND TYPE = ?)", pairs, [&](CppSQLite3Statement& statement) {
                for (CppSQLite3Query row = statement.execQuery(); !row.eof(); row.nextRow()) {
                    // Fields 1 and 2 are read as model and document; a row where either is null is
                    // skipped.
                    if (const int code = TypeCode(row); code != 0 && !row.fieldIsNull(1) && !row.fieldIsNull(2))
                        rows[code].emplace_back(row.getStringField(1), row.getStringField(2));
                }
            });
    });
}

void CZOLTDB::ReplaceXmlUi(CppSQLite3DB* db, int type, const std::string& model, const std::string& xml,
    RESULT_STATUS& status)
{
    ChangeAuxiliary(
        db, status, "UpdateXmlUI",
        [&](CppSQLite3DB& connection) {
            ExecuteBound(connection, "REPLACE INTO XML_UI (TYPE, MODEL, XML) VALUES ( ?, ?, ? );", TypeName(type),
                model, xml);
        },
        [&](CXmlArchive& document) {
            // The change document carries the type's numeric code, while the table holds its name.
            AppendXmlChildValue(document, XmlTag::Type, static_cast<int32_t>(type));
            AppendXmlChildText(document, XmlTag::Model, model);
            AppendXmlChildText(document, XmlTag::Xml, xml);
        });
}

void CZOLTDB::DeleteXmlUi(CppSQLite3DB* db, int type, const std::string& model, RESULT_STATUS& status)
{
    ChangeAuxiliary(
        db, status, "DelXmlUI",
        [&](CppSQLite3DB& connection) {
            // The model is bound first, matching the order of the WHERE clause.
            ExecuteBound(connection, "DELETE FROM XML_UI WHERE MODEL = ? AND TYPE = ?;", model, TypeName(type));
        },
        [&](CXmlArchive& document) {
            AppendXmlChildValue(document, XmlTag::Type, static_cast<int32_t>(type));
            AppendXmlChildText(document, XmlTag::Model, model);
        });
}
