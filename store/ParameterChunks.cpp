/*
 * Runs a statement over a list of ids chunk by chunk. For each chunk the head and count-1 copies
 * of the term form the SQL, the ids are bound in order from parameter 1, and the caller's run gets
 * the statement.
 */
#include "store/ParameterChunks.h"

namespace {

std::string JoinConditions(size_t count, std::string_view first, std::string_view further)
{
    std::string text(first);
    // Count 3 gives head, term, term; count 1 gives the head alone.
    for (size_t i = 1; i < count; ++i)
        text += further;
    return text;
}

} // namespace

void ForEachIdListStatement(CppSQLite3DB& db, std::string_view head, std::string_view term,
    const std::vector<std::string>& ids, const std::function<void(CppSQLite3Statement&)>& run)
{
    ForEachChunk(ids, 0, [&](auto first, size_t count) {
        CppSQLite3Statement statement = db.compileStatement(JoinConditions(count, head, term));
        for (size_t i = 0; i < count; ++i)
            statement.bind(static_cast<int>(i + 1), *(first + static_cast<std::ptrdiff_t>(i)));
        run(statement);
    });
}
