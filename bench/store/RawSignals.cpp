/*
 * Raw SQLite counterparts to the signal table for the store benchmarks. SampleSignalRows turns the
 * sample signals into the column texts the table stores, and InsertSignalRowsRaw writes them with
 * one prepared INSERT reused for each row. AddSignalsAndOperator fills a fixture through the real
 * tables and grants an operator every signal. ListSignalsRaw reads that fixture with the table's
 * list SELECT, for the administrator or for the operator.
 */
#include "bench/store/RawSignals.h"

#include "bench/support/SampleSignals.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/rows/XmlColumn.h"
#include "store/tables/SignalResourceTable.h"
#include "store/tables/UserResourceTable.h"
#include "store/tables/UserRightTable.h"

#include <stdexcept>

namespace {

// The statements that the signal table runs for these lists.
std::string ListSql(bool detail, bool admin)
{
    // The two forms differ only by a doubled space and both select every column; the raw loop
    // reads EXTRA only when detail is set.
    const std::string select = detail ? "SELECT * FROM KOLM_SIGNAL" : "SELECT *  FROM KOLM_SIGNAL";
    // A non-administrator sees only the rows joined to his grants in CLIENT_OPERABLE_RES, with his
    // id bound as the single parameter.
    const std::string rights = admin ? ""
                                     : " inner join CLIENT_OPERABLE_RES on KOLM_SIGNAL.OID = "
                                       "CLIENT_OPERABLE_RES.RESOURCEID WHERE CLIENT_OPERABLE_RES.USERID = ?";
    // StrCmpLogical must be a collation registered on the connection, or the statement fails to
    // prepare.
    return select + rights + " ORDER BY NAME COLLATE StrCmpLogical;";
}

} // namespace

std::vector<RAW_SIGNAL_ROW> SampleSignalRows(int64_t count)
{
    std::vector<RAW_SIGNAL_ROW> rows;
    for (const ZOLT_RESOURCE_PTR& resource : SampleSignals(count)) {
        // The static_cast requires that SampleSignals yields only signal resources.
        const auto& signal = static_cast<const SIGNAL_RESOURCE&>(*resource);
        // The output is stored by its type name, attachaudio by its bool name and extra as XML
        // text.
        rows.push_back({signal.oid, signal.name, GetSignalTypeName(static_cast<uint32_t>(signal.output)), signal.model,
            WriteXmlColumn(signal.extra), GetBoolName(signal.attachaudio), signal.soundchannels});
    }
    return rows;
}

void InsertSignalRowsRaw(sqlite3* db, const std::vector<RAW_SIGNAL_ROW>& rows, const std::string& groupId)
{
    const RAW_STATEMENT insert = RawPrepare(db,
        "INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL, EXTRA, GROUPID, ATTACHAUDIO, SOUNDCHANNELS) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?);");
    for (const RAW_SIGNAL_ROW& row : rows) {
        int param = 0;
        // Parameters 1 to 7 are texts in the column order of the INSERT, with the group id at 6;
        // SOUNDCHANNELS goes to 8 as an integer.
        for (const std::string* text : {&row.oid, &row.name, &row.output, &row.model, &row.extra, &groupId,
                 &row.attachaudio})
            RawBindText(insert.get(), ++param, *text);
        sqlite3_bind_int(insert.get(), ++param, row.soundchannels);
        RawRun(insert.get());
    }
}

void AddSignalsAndOperator(CBenchResourceDb& fixture, int64_t count)
{
    CppSQLite3DB& db = fixture.Db();
    CSignalResourceTable signals;
    // A single right over signals collects every inserted oid, and SetRights grants it to the
    // operator in one call.
    auto granted = std::make_shared<RESOURCE_RIGHT>();
    granted->type = RT_SIGNAL;
    RESULT_STATUS status;
    for (const ZOLT_RESOURCE_PTR& signal : SampleSignals(count)) {
        signals.Insert(db, BENCH_ADMIN, BENCH_SIGNAL_ROOT, *signal, status);
        granted->list.insert(signal->oid);
    }
    USER_RESOURCE account;
    account.oid = BENCH_OPERATOR;
    account.type = RT_CLIENT;
    account.name = "bench operator";
    account.signaloption = 1;
    // The operator is created under "KOLM_CLIENT.ROOT.ID" by the administrator.
    CUserResourceTable().Insert(db, BENCH_ADMIN, "KOLM_CLIENT.ROOT.ID", account, status);
    if (status.Failed() || CUserRightTable().SetRights(db, BENCH_OPERATOR, {granted}, {}).Failed())
        throw std::runtime_error("the operator and his grants were not written");
}

void ListSignalsRaw(benchmark::State& state, bool detail, bool admin)
{
    sqlite3* db = SharedBenchDb("signals", state.range(0), AddSignalsAndOperator).Raw();
    const std::string sql = ListSql(detail, admin);
    for (auto _ : state) {
        // The statement is prepared inside the loop, so each iteration pays for the prepare as
        // well as the reads.
        const RAW_STATEMENT select = RawPrepare(db, sql);
        if (!admin)
            sqlite3_bind_text(select.get(), 1, BENCH_OPERATOR, -1, SQLITE_STATIC);
        std::vector<RAW_SIGNAL_ROW> rows;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            // Columns are read by position in SELECT *; column 5 is never read.
            RAW_SIGNAL_ROW& row = rows.emplace_back();
            row.oid = RawColumnText(select.get(), 0);
            row.name = RawColumnText(select.get(), 1);
            row.output = RawColumnText(select.get(), 2);
            row.model = RawColumnText(select.get(), 3);
            if (detail)
                row.extra = RawColumnText(select.get(), 4);
            row.attachaudio = RawColumnText(select.get(), 6);
            row.soundchannels = sqlite3_column_int(select.get(), 7);
        }
        // Every signal is granted to the operator, so both forms must return exactly range(0)
        // rows.
        if (rows.size() != static_cast<size_t>(state.range(0)))
            throw std::runtime_error("the raw list is not complete");
        // Keeps the rows from being optimised away.
        benchmark::DoNotOptimize(rows.data());
    }
}
