#pragma once

#include "platform/CppSQLite3.h"
#include "store/rows/AuxiliaryData.h"

#include <string_view>

// Replaces the pairs by the rows that a statement over their first texts finds: head holds the condition for
// the first text and term is appended for every further one, each with one "?". Every row whose column 0 is
// not NULL becomes a pair of its columns 0 and 1 (NULL as empty text). Errors reach the caller; the list then
// holds the rows read before them.
void ReplaceByRows(CppSQLite3DB& db, std::string_view head, std::string_view term, TEXT_PAIR_LIST& pairs);
