#pragma once

#include "bench/support/BenchResourceDb.h"

#include <cstdint>
#include <string>
#include <vector>

// The column values of a signal row as the signal table stores them.
struct RAW_SIGNAL_ROW {
    std::string oid, name, output, model, extra, attachaudio;
    int soundchannels = 0;
};

// The rows of SampleSignals(count).
std::vector<RAW_SIGNAL_ROW> SampleSignalRows(int64_t count);
// One prepared INSERT run for each row into the group, on the caller's transaction.
void InsertSignalRowsRaw(sqlite3* db, const std::vector<RAW_SIGNAL_ROW>& rows, const std::string& groupId);

// The signals of SampleSignals(count) in the root group, and an operator who is granted every one of them.
void AddSignalsAndOperator(CBenchResourceDb& fixture, int64_t count);
// The whole signal list read by a raw loop running the table's SELECT, for the administrator or the operator.
void ListSignalsRaw(benchmark::State& state, bool detail, bool admin);
