/*
 * Splits long value lists into as many statements as SQLite's parameter limit requires. Each
 * statement is a head, one repeated term per further value group, and an optional tail, bound in
 * order and passed to run. Exceptions from compiling, binding or run reach the caller; statements
 * that ran before stay run.
 */
#include "store/rows/ParameterChunks.h"

namespace {

// The first term is always written, so count is at least 1 here; callers only pass counts from a
// non-empty chunk.
std::string JoinConditions(size_t count, std::string_view first, std::string_view further, std::string_view tail)
{
    std::string text(first);
    for (size_t i = 1; i < count; ++i)
        text += further;
    text += tail;
    return text;
}

// Terms of width values each, as many to a statement as 999 parameters hold, the last one followed by tail.
void ForEachTermListStatement(CppSQLite3DB& db, std::string_view head, std::string_view term, std::string_view tail,
    size_t width, const std::vector<std::string>& values, const std::function<void(CppSQLite3Statement&)>& run)
{
    // With width 2, 999 / 2 gives 499 terms per statement. 600 pairs (1200 values) then run as
    // statements of 499 and 101 terms.
    const size_t termsPerStatement = CPPSQLITE_MAX_PARAMETERS / width;
    // Integer division drops a trailing incomplete term. The pair variant always supplies an even
    // count, and width 1 drops nothing.
    const size_t terms = values.size() / width;
    // An empty list gives zero terms, so no statement is compiled and run is never called.
    for (size_t start = 0; start < terms; start += termsPerStatement) {
        const size_t count = std::min(termsPerStatement, terms - start);
        CppSQLite3Statement statement = db.compileStatement(JoinConditions(count, head, term, tail));
        for (size_t i = 0; i < count * width; ++i)
            statement.bind(static_cast<int>(i + 1), values[start * width + i]);
        run(statement);
    }
}

} // namespace

void ForEachIdListStatement(CppSQLite3DB& db, std::string_view head, std::string_view term,
    const std::vector<std::string>& ids, const std::function<void(CppSQLite3Statement&)>& run)
{
    // Width 1 and no tail: the OR chain of the header ends with the last term.
    ForEachTermListStatement(db, head, term, {}, 1, ids, run);
}

void ForEachIdInListStatement(CppSQLite3DB& db, std::string_view head, const std::vector<std::string>& ids,
    const std::function<void(CppSQLite3Statement&)>& run)
{
    // For three ids this compiles "<head> IN (?, ?, ?)", the closing parenthesis coming from the
    // tail.
    ForEachTermListStatement(db, std::string(head) + " IN (?", ", ?", ")", 1, ids, run);
}

void ForEachPairListStatement(CppSQLite3DB& db, std::string_view head, std::string_view term,
    const std::vector<std::pair<std::string, std::string>>& pairs,
    const std::function<void(CppSQLite3Statement&)>& run)
{
    // Flattened as first, second for each pair, so each two-parameter term binds its pair in that
    // order.
    std::vector<std::string> values;
    values.reserve(pairs.size() * 2);
    for (const auto& [first, second] : pairs) {
        values.push_back(first);
        values.push_back(second);
    }
    ForEachTermListStatement(db, head, term, {}, 2, values, run);
}
