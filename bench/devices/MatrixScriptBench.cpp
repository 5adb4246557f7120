// A matrix switch through the script worker against the time one 16-byte frame takes on a 9600-baud line: the
// worker's round trip and the script must never be the slower part of a switch. Each seeded script, compiled once,
// makes the bytes of switches of one input to four outputs; for two models also the whole switch: make_code, then
// cutting the code into commands and writing them to a port that takes every byte, with the clock's waits skipped.
// Apart: the round trip alone (a make_code that makes nothing) and a new runner's first switch, which starts its
// worker.
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "bench/support/NonSleepingClock.h"
#include "devices/ports/CommBase.h"
#include "devices/scripts/MatrixScriptRunner.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::string> SeededScripts()
{
    CBenchResourceDb fixture;
    std::map<std::string, std::string> byModel;
    for (CppSQLite3Query query = fixture.Db().execQuery("SELECT MODEL, SCRIPT FROM MATRIX_SCRIPT;"); !query.eof();
         query.nextRow())
        byModel[query.getStringField(0)] = query.getStringField(1);
    return byModel;
}

// Inputs and outputs of a 16 x 16 matrix, which every seeded model can address.
std::vector<SWITCH_PLAN> Switches(int64_t count)
{
    std::vector<SWITCH_PLAN> switches;
    for (int64_t i = 0; i < count; ++i) {
        std::vector<uint32_t> outputs;
        for (int64_t output = 0; output < 4; ++output)
            outputs.push_back(static_cast<uint32_t>((i + output) % 16 + 1));
        switches.push_back({{static_cast<uint32_t>(i % 16 + 1), outputs}});
    }
    return switches;
}

// The models whose switches are also timed with their writes.
const char* const RUN_MODELS[] = {"EXTRON", "KeDi 96x96++"};

// A make_code that makes nothing: what is left is the round trip to the worker.
const std::string EMPTY_SCRIPT
    = "void make_code(const array<uint> &in inputs, const array<array<uint>> &in outputs_array, string &out code) {}";

// A port that takes every byte and keeps only their count.
class NullPort final : public CCommBase {
public:
    bool Open(std::string_view) override { return true; }
    bool Send(const uint8_t*, size_t length) override
    {
        written += length;
        return true;
    }
    std::string Address() const override { return "null"; }

    size_t written = 0;
};

void Compile(CMatrixScriptRunner& runner, const std::string& script)
{
    if (!runner.Compile(script))
        throw std::runtime_error("the script does not compile");
}

// A switch through the worker, at least ten times as fast as a frame on the wire.
BENCH_ROW SwitchRow(const std::string& name, BENCH_FUNCTION project, std::vector<int64_t> sizes = {1000, 10000})
{
    return {.name = name + " vs 9600-baud frame", .project = std::move(project),
        .baseline = FixedCostPerItem(SERIAL_FRAME_SECONDS_9600), .sizes = std::move(sizes), .minRatio = 10,
        .perItem = "switch", .manualBaseline = true, .wallTime = true};
}

BENCH_ROW ScriptRow(const std::string& name, const std::string& script)
{
    return SwitchRow(name, [script](benchmark::State& state) {
        CMatrixScriptRunner runner;
        Compile(runner, script);
        const std::vector<SWITCH_PLAN> switches = Switches(state.range(0));
        std::string code;
        for (auto _ : state) {
            for (const SWITCH_PLAN& plan : switches) {
                if (!runner.MakeCode(plan, code))
                    throw std::runtime_error("make_code did not finish");
            }
        }
    });
}

BENCH_ROW RunRow(const std::string& model, const std::string& script)
{
    return SwitchRow("matrix switch and send " + model, [script](benchmark::State& state) {
        CNonSleepingClock clock;
        CMatrixScriptRunner runner;
        Compile(runner, script);
        const std::vector<SWITCH_PLAN> switches = Switches(state.range(0));
        NullPort port;
        for (auto _ : state) {
            for (const SWITCH_PLAN& plan : switches) {
                int32_t delay = 0;
                runner.Run(port, plan, &delay, false);
            }
        }
        if (port.written == 0)
            throw std::runtime_error("no command was written");
    });
}

// A new runner's first switch: its worker starts, compiles the script and runs it; no goal, a figure to know.
BENCH_ROW FreshWorkerRow(const std::string& model, const std::string& script)
{
    BENCH_ROW row = SwitchRow("matrix fresh worker, first switch " + model, [script](benchmark::State& state) {
        const std::vector<SWITCH_PLAN> switches = Switches(state.range(0));
        std::string code;
        for (auto _ : state) {
            for (const SWITCH_PLAN& plan : switches) {
                CMatrixScriptRunner runner;
                Compile(runner, script);
                if (!runner.MakeCode(plan, code))
                    throw std::runtime_error("make_code did not finish");
            }
        }
    }, {10, 20});
    row.minRatio = 0;
    return row;
}

std::vector<BENCH_ROW> ScriptRows()
{
    std::vector<BENCH_ROW> rows{ScriptRow("matrix worker round trip", EMPTY_SCRIPT)};
    const std::map<std::string, std::string> scripts = SeededScripts();
    for (const auto& [model, script] : scripts)
        rows.push_back(ScriptRow("matrix " + model, script));
    for (const char* model : RUN_MODELS)
        rows.push_back(RunRow(model, scripts.at(model)));
    rows.push_back(FreshWorkerRow(RUN_MODELS[0], scripts.at(RUN_MODELS[0])));
    return rows;
}

} // namespace

KORVANEL_BENCH_ROWS(ScriptRows);
