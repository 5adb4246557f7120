// Each seeded matrix script, compiled once, making the bytes of switches of one input to four outputs, beside
// the model's own command delay: the engine must never be the slower part. A model that states no delay is
// held to 1 ms, the smallest delay a script can state.
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "devices/MatrixScriptRunner.h"

#include <algorithm>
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

BENCH_ROW ScriptRow(const std::string& model, const std::string& script)
{
    CMatrixScriptRunner runner;
    if (!runner.Compile(script))
        throw std::runtime_error("the script of " + model + " does not compile");
    const double delaySeconds = std::max(runner.CmdDelay(), 1) / 1000.0;
    const auto project = [script](benchmark::State& state) {
        CMatrixScriptRunner runner;
        runner.Compile(script);
        const std::vector<SWITCH_PLAN> switches = Switches(state.range(0));
        std::string code;
        for (auto _ : state) {
            for (const SWITCH_PLAN& plan : switches) {
                if (!runner.MakeCode(plan, code))
                    throw std::runtime_error("make_code did not finish");
            }
        }
    };
    const auto delay = [delaySeconds](benchmark::State& state) {
        for (auto _ : state)
            state.SetIterationTime(delaySeconds * static_cast<double>(state.range(0)));
    };
    return {.name = "matrix " + model, .project = project, .baseline = delay, .minRatio = 1, .perItem = "switch",
        .manualBaseline = true};
}

std::vector<BENCH_ROW> ScriptRows()
{
    std::vector<BENCH_ROW> rows;
    for (const auto& [model, script] : SeededScripts())
        rows.push_back(ScriptRow(model, script));
    return rows;
}

} // namespace

KORVANEL_BENCH_ROWS(ScriptRows);
