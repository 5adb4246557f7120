// Each seeded matrix script, compiled once, making the bytes of switches of one input to four outputs, beside
// the model's own command delay: the engine must never be the slower part. A model that states no delay is
// held to 1 ms, the smallest delay a script can state. For two models also the whole run of a switch: make_code,
// then cutting the code into commands and writing them to a port that takes every byte, with the clock's waits
// skipped.
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "bench/support/NonSleepingClock.h"
#include "devices/CommBase.h"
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

// The models whose switches are also timed with their writes.
const char* const RUN_MODELS[] = {"EXTRON", "KeDi 96x96++"};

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

// The model's command delay in ms.
int32_t CommandDelay(const std::string& model, const std::string& script)
{
    CMatrixScriptRunner runner;
    if (!runner.Compile(script))
        throw std::runtime_error("the script of " + model + " does not compile");
    return runner.CmdDelay();
}

// The baseline of a model's switch: its command delay, at least 1 ms.
BENCH_FUNCTION CommandDelayPerSwitch(int32_t delay)
{
    return FixedCostPerItem(std::max(delay, 1) / 1000.0);
}

BENCH_ROW RunRow(const std::string& model, const std::string& script)
{
    const auto project = [script](benchmark::State& state) {
        CNonSleepingClock clock;
        CMatrixScriptRunner runner;
        runner.Compile(script);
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
    };
    const int32_t delay = CommandDelay(model, script);
    return {.name = "matrix switch and send " + model + " (nCmdDelay " + std::to_string(delay) + ")",
        .project = project, .baseline = CommandDelayPerSwitch(delay), .minRatio = 1, .perItem = "switch",
        .manualBaseline = true};
}

BENCH_ROW ScriptRow(const std::string& model, const std::string& script)
{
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
    return {.name = "matrix " + model, .project = project, .baseline = CommandDelayPerSwitch(CommandDelay(model, script)),
        .minRatio = 1, .perItem = "switch", .manualBaseline = true};
}

std::vector<BENCH_ROW> ScriptRows()
{
    std::vector<BENCH_ROW> rows;
    const std::map<std::string, std::string> scripts = SeededScripts();
    for (const auto& [model, script] : scripts)
        rows.push_back(ScriptRow(model, script));
    for (const char* model : RUN_MODELS)
        rows.push_back(RunRow(model, scripts.at(model)));
    return rows;
}

} // namespace

KORVANEL_BENCH_ROWS(ScriptRows);
