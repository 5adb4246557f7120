/*
 * Builds an INSERT that updates the listed columns of the existing row when the OID clashes.
 */
#include "store/rows/OidUpsert.h"

std::string UpsertOnOid(std::string_view insert, std::initializer_list<std::string_view> updatedColumns)
{
    std::string sql = std::string(insert) + " ON CONFLICT(OID) DO UPDATE SET ";
    const char* separator = "";
    // For the columns {NAME, MODEL} the statement ends "DO UPDATE SET NAME = excluded.NAME, MODEL
    // = excluded.MODEL;".
    for (std::string_view column : updatedColumns) {
        sql += separator + std::string(column) + " = excluded." + std::string(column);
        separator = ", ";
    }
    return sql + ";";
}
