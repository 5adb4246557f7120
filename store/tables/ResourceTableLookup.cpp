/*
 * Finds resources by exact name or identifier, and searches names with LIKE patterns. FindByNames
 * and FindByOids share FindBy, which lets ForEachIdListStatement build OR-chained statements over
 * the request keys. FindBy appends the rows found and leaves in the request list only the keys
 * that matched nothing. Search splits the words into chunks with ForEachChunk and runs one
 * statement per chunk, restricting non-administrators through the rights join.
 */
#include "store/rows/AdminAccount.h"
#include "store/rows/ParameterChunks.h"
#include "store/rows/TableErrors.h"
#include "store/tables/ZOLTResourceTable.h"

#include <set>

namespace {

// The terms joined by OR as a balanced tree: a flat chain of hundreds of terms under the rights condition
// would pass SQLite's limit on expression depth.
std::string BalancedOr(size_t count, std::string_view term)
{
    // Needs a count of at least 1; with 0 the halves never shrink. For 3 terms, left is 1, giving
    // " (T OR (T OR T))", so the depth grows with the logarithm of the count.
    if (count == 1)
        return std::string(term);
    const size_t left = count / 2;
    return " (" + BalancedOr(left, term) + " OR" + BalancedOr(count - left, term) + ")";
}

std::string LikePattern(int matchMode, const std::string& word)
{
    switch (matchMode) {
    // Mode 2 matches a prefix, 3 any part and 4 a suffix; for "cam" these give "cam%", "%cam%" and
    // "%cam". Any other mode passes the word as is, so only LIKE's own wildcards in it apply.
    case 2:
        return word + "%";
    case 3:
        return "%" + word + "%";
    case 4:
        return "%" + word;
    default:
        return word;
    }
}

} // namespace

RESULT_STATUS CZOLTResourceTable::FindByNames(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests,
    ZOLT_RESOURCE_LIST& out)
{
    return FindBy(db, detail, requests, out, false);
}

RESULT_STATUS CZOLTResourceTable::FindByOids(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests,
    ZOLT_RESOURCE_LIST& out)
{
    return FindBy(db, detail, requests, out, true);
}

RESULT_STATUS CZOLTResourceTable::FindBy(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests,
    ZOLT_RESOURCE_LIST& out, bool byOid)
{
    const auto key = [byOid](const ZOLT_RESOURCE& resource) -> const std::string& {
        return byOid ? resource.oid : resource.name;
    };
    std::vector<std::string> keys;
    for (const ZOLT_RESOURCE_PTR& request : requests)
        keys.push_back(key(*request));
    const std::string column = byOid ? "OID" : "NAME";

    // Collects the key of each returned row, so several requests with the same key are all settled
    // by one row.
    std::set<std::string> found;
    const RESULT_STATUS status = TryOperation([&] {
        ForEachIdListStatement(db, SelectText(detail) + " WHERE " + column + " = ?", " OR " + column + " = ?", keys,
            [&](CppSQLite3Statement& statement) {
                CppSQLite3Query query = statement.execQuery();
                ZOLT_RESOURCE_LIST rows;
                ReadRows(query, db, detail, rows);
                for (const ZOLT_RESOURCE_PTR& row : rows)
                    found.insert(key(*row));
                // Rows move into out as each statement finishes, so after a failure out keeps the
                // rows of the statements that ran.
                out.splice(out.end(), rows);
            });
    });
    // An incomplete look-up cannot tell which requests matched nothing.
    if (status.Succeeded())
        requests.remove_if([&](const ZOLT_RESOURCE_PTR& request) { return found.count(key(*request)) > 0; });
    return status;
}

RESULT_STATUS CZOLTResourceTable::Search(CppSQLite3DB& db, std::string_view userId, int matchMode, bool detail,
    const std::vector<std::string>& words, ZOLT_RESOURCE_LIST& out)
{
    // Unlike the lists, the search limits every operator but the administrator to his granted rows.
    const bool restricted = !IsAdministrator(userId);
    return TryOperation([&] {
        // The second argument is 1 exactly when the user id takes a parameter ahead of the words.
        ForEachChunk(words, restricted ? 1 : 0, [&](auto first, size_t count) {
            const std::string conditions = BalancedOr(count, " NAME LIKE ?");
            const std::string sql = restricted ? SelectText(detail) + RightsJoin() + " AND" + conditions
                                               : SelectText(detail) + " WHERE" + conditions;
            // Each chunk is ordered by name on its own; the rows of later chunks are appended
            // after those of earlier ones.
            CppSQLite3Statement statement = db.compileStatement(sql + " ORDER BY NAME COLLATE StrCmpLogical;");
            int param = 0;
            // The user id sits in the join's WHERE, so it is bound first; the patterns follow in
            // word order.
            if (restricted)
                statement.bind(++param, userId);
            for (size_t i = 0; i < count; ++i)
                statement.bind(++param, LikePattern(matchMode, *(first + static_cast<std::ptrdiff_t>(i))));
            CppSQLite3Query query = statement.execQuery();
            ReadRows(query, db, detail, out);
        });
    });
}
