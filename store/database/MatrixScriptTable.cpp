/*
 * CZOLTDB members that work on the MATRIX_SCRIPT table. The read goes through ReadAuxiliary. Both
 * changes go through ChangeAuxiliary, which runs the SQL and, on success, sends a change document
 * with the command word, the model and, for a replace, the script.
 */
#include "platform/BoundStatement.h"
#include "store/database/AuxiliaryFrame.h"
#include "store/database/ZOLTDB.h"
#include "store/rows/TextPairRows.h"

// MATRIX_SCRIPT: one switch script per matrix model.

RESULT_STATUS CZOLTDB::GetMatrixScripts(CppSQLite3DB* db, TEXT_PAIR_LIST& scripts)
{
    // An empty list asks for nothing, so no connection is opened and OK is returned.
    if (scripts.empty())
        return ResDbStatus(RESDB_OK);
    return ReadAuxiliary(db, [&](CppSQLite3DB& connection) {
        // The head carries the first MODEL condition and each further model adds the OR term, so
        // the query has one condition per key in scripts.
        ReplaceByRows(connection, "SELECT MODEL, SCRIPT FROM MATRIX_SCRIPT WHERE MODEL = ?", " OR MODEL = ?", scripts);
    });
}

void CZOLTDB::ReplaceMatrixScript(CppSQLite3DB* db, const std::string& model, const std::string& script,
    RESULT_STATUS& status)
{
    ChangeAuxiliary(
        db, status, "UpdateMatrixScript",
        [&](CppSQLite3DB& connection) {
            // REPLACE is SQLite's INSERT OR REPLACE.
            ExecuteBound(connection, "REPLACE INTO MATRIX_SCRIPT (MODEL, SCRIPT) VALUES ( ?, ? );", model, script);
        },
        [&](CXmlArchive& document) {
            // The document holds the model and the whole script, the same values the row was just
            // given.
            AppendXmlChildText(document, XmlTag::Model, model);
            AppendXmlChildText(document, XmlTag::Xml, script);
        });
}

// The command word is spelled as the sibling platform knows it.
void CZOLTDB::DeleteMatrixScript(CppSQLite3DB* db, const std::string& model, RESULT_STATUS& status)
{
    ChangeAuxiliary(
        db, status, "DelMaxtrixScript",
        [&](CppSQLite3DB& connection) {
            // Deleting a model that has no row still runs without error, so the change document is
            // sent all the same.
            ExecuteBound(connection, "DELETE FROM MATRIX_SCRIPT WHERE MODEL = ?;", model);
        },
        [&](CXmlArchive& document) { AppendXmlChildText(document, XmlTag::Model, model); });
}
