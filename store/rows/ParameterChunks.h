#pragma once

#include "platform/CppSQLite3.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Statements over long lists of values, each within SQLite's limit of 999 host parameters.

// Runs one statement per chunk of values, each binding the fixed values first and at most 999 parameters.
template <class RunChunk>
void ForEachChunk(const std::vector<std::string>& values, size_t fixedParameters, RunChunk&& runChunk)
{
    const size_t chunkSize = CPPSQLITE_MAX_PARAMETERS - fixedParameters;
    for (size_t start = 0; start < values.size(); start += chunkSize) {
        const size_t count = std::min(chunkSize, values.size() - start);
        runChunk(values.begin() + static_cast<std::ptrdiff_t>(start), count);
    }
}

// A statement over many ids: head holds the condition for the first id ("... WHERE GROUPID = ?") and term is
// appended once for every further id (" OR GROUPID = ?"), each "?" bound to its id in order; run gets each
// chunk's bound statement. An empty list runs nothing. Errors of the wrapper reach the caller.
void ForEachIdListStatement(CppSQLite3DB& db, std::string_view head, std::string_view term,
    const std::vector<std::string>& ids, const std::function<void(CppSQLite3Statement&)>& run);
// A statement over many values of one column: head ends with the column ("... WHERE GROUPID"), followed by
// " IN (?, ?, ...)" with each "?" bound to its id in order. Where rows are scanned, each row is looked up in the
// list once instead of being compared with every id in turn, as an OR chain does.
void ForEachIdInListStatement(CppSQLite3DB& db, std::string_view head, const std::vector<std::string>& ids,
    const std::function<void(CppSQLite3Statement&)>& run);
// The same over terms of two values each (head "... WHERE (MODEL = ? AND TYPE = ?)"), each pair bound first then
// second.
void ForEachPairListStatement(CppSQLite3DB& db, std::string_view head, std::string_view term,
    const std::vector<std::pair<std::string, std::string>>& pairs,
    const std::function<void(CppSQLite3Statement&)>& run);
