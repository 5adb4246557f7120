/*
 * Reads and changes CUSTOM_PIXELDATA rows. GetPixelData lets ReplaceByRows turn the requested
 * identifiers into one query with a fragment per identifier. The changes go through
 * ChangeAuxiliary, carrying the identifier, and for a replacement also the data, in their change
 * documents.
 */
#include "platform/BoundStatement.h"
#include "store/database/AuxiliaryFrame.h"
#include "store/database/ZOLTDB.h"
#include "store/rows/TextPairRows.h"

// CUSTOM_PIXELDATA: custom data by identifier. The identifiers compare case-sensitively, a containing match
// (LIKE) without regard to case, and LIKE wildcards in an identifier keep acting as wildcards.

RESULT_STATUS CZOLTDB::GetPixelData(CppSQLite3DB* db, TEXT_PAIR_LIST& rows, bool exact)
{
    // Nothing requested answers OK without taking a connection.
    if (rows.empty())
        return ResDbStatus(RESDB_OK);
    return ReadAuxiliary(db, [&](CppSQLite3DB& connection) {
        // The first fragment serves the first identifier and the second serves each further one,
        // so each takes exactly one placeholder. Without exact, an identifier "ab" is bound inside
        // '%' || ? || '%' and matches "xABy".
        if (exact)
            ReplaceByRows(connection, "SELECT OID, DATA FROM CUSTOM_PIXELDATA WHERE OID = ?", " OR OID = ?", rows);
        else
            ReplaceByRows(connection, "SELECT OID, DATA FROM CUSTOM_PIXELDATA WHERE OID LIKE '%' || ? || '%'",
                " OR OID LIKE '%' || ? || '%'", rows);
    });
}

void CZOLTDB::ReplacePixelData(CppSQLite3DB* db, const std::string& oid, const std::string& data, RESULT_STATUS& status)
{
    ChangeAuxiliary(
        db, status, "UpdateCustomData",
        [&](CppSQLite3DB& connection) {
            ExecuteBound(connection, "REPLACE INTO CUSTOM_PIXELDATA (OID, DATA) VALUES ( ?, ? );", oid, data);
        },
        [&](CXmlArchive& document) {
            AppendXmlChildText(document, XmlTag::Oid, oid);
            AppendXmlChildText(document, XmlTag::Data, data);
        });
}

void CZOLTDB::DeletePixelData(CppSQLite3DB* db, const std::string& oid, RESULT_STATUS& status)
{
    ChangeAuxiliary(
        db, status, "DelCustomData",
        [&](CppSQLite3DB& connection) {
            ExecuteBound(connection, "DELETE FROM CUSTOM_PIXELDATA WHERE OID = ?;", oid);
        },
        [&](CXmlArchive& document) { AppendXmlChildText(document, XmlTag::Oid, oid); });
}
