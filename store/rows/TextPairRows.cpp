/*
 * Looks up the first text of each pair and replaces the list with the rows found.
 */
#include "store/rows/TextPairRows.h"

#include "store/rows/ParameterChunks.h"

#include <vector>

void ReplaceByRows(CppSQLite3DB& db, std::string_view head, std::string_view term, TEXT_PAIR_LIST& pairs)
{
    // The keys are copied before clear because the same list receives the rows. Empty input leaves
    // an empty list and runs no statement.
    std::vector<std::string> keys;
    for (const TEXT_PAIR& pair : pairs)
        keys.push_back(pair.first);
    pairs.clear();
    ForEachIdListStatement(db, head, term, keys, [&](CppSQLite3Statement& statement) {
        for (CppSQLite3Query row = statement.execQuery(); !row.eof(); row.nextRow()) {
            // A row with NULL in column 0 is skipped rather than turned into a pair.
            if (!row.fieldIsNull(0))
                pairs.emplace_back(row.getStringField(0), row.getStringField(1));
        }
    });
}
