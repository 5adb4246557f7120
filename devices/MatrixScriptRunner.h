#pragma once

#include "devices/MatrixScriptLimits.h"
#include "devices/MatrixSwitchPlan.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace AngelScript {
class asIScriptContext;
class asIScriptEngine;
class asIScriptFunction;
class asIScriptModule;
class asITypeInfo;
class CScriptArray;
} // namespace AngelScript

class CCommBase;

// Compiles the switch script of a matrix model and runs its make_code for a switch plan. Not thread-safe:
// its owner serialises the calls.
class CMatrixScriptRunner {
public:
    CMatrixScriptRunner();
    ~CMatrixScriptRunner();
    CMatrixScriptRunner(const CMatrixScriptRunner&) = delete;
    CMatrixScriptRunner& operator=(const CMatrixScriptRunner&) = delete;

    // Replaces the script, runs its global initialisers under the limits of a run and reads its globals; false
    // when it does not build, an initialiser fails or passes a limit, or it has no make_code, with the reason on
    // the debugger output. After a failure nothing runs until the next successful compile.
    bool Compile(std::string_view script);

    // Drops the compiled script: nothing runs until the next successful compile.
    void Forget();

    // Runs make_code with the plan's inputs and output lists; false when the script did not finish or went past
    // one of its limits (MatrixScriptLimits.h), with the reason on the debugger output; the code is then untouched.
    bool MakeCode(const SWITCH_PLAN& plan, std::string& code);

    // One request: make_code, then its command bytes to the port (SendCommandBytes), then the script's switch
    // delay into switchDelay when given. A script that does not finish sends nothing and reports no delay.
    void Run(CCommBase& port, const SWITCH_PLAN& plan, int32_t* switchDelay, bool release);

    // The script's globals "sp", "nCmdDelay", "nSwitchDelay" and "nRepeat", or their defaults.
    const std::string& Separator() const { return sp_; }
    int32_t CmdDelay() const { return nCmdDelay_; }
    int32_t SwitchDelay() const { return nSwitchDelay_; }
    int32_t Repeat() const { return nRepeat_; }

private:
    struct EngineRelease {
        void operator()(AngelScript::asIScriptEngine* engine) const;
    };
    struct ContextRelease {
        void operator()(AngelScript::asIScriptContext* context) const;
    };
    struct ArrayRelease {
        void operator()(AngelScript::CScriptArray* array) const;
    };
    using ArrayPtr = std::unique_ptr<AngelScript::CScriptArray, ArrayRelease>;

    void CreateScriptEngine();
    // Runs the script's global initialisers under the limits of a run; false when one fails or passes a limit,
    // with the limit's line on the debugger output.
    bool InitGlobals(AngelScript::asIScriptModule& module);
    void ReadGlobals(AngelScript::asIScriptModule& module);
    bool BuildScriptArgs(const SWITCH_PLAN& plan);
    void ReportUnfinished(int result);

    std::string sp_;
    int32_t nCmdDelay_ = 0;
    int32_t nSwitchDelay_ = 0;
    int32_t nRepeat_ = 1;

    // Declared so that the arrays go first, then the context, then the engine.
    std::unique_ptr<AngelScript::asIScriptEngine, EngineRelease> engine_;
    std::unique_ptr<AngelScript::asIScriptContext, ContextRelease> context_;
    ArrayPtr outputs_;
    ArrayPtr inputs_;
    CMatrixScriptLimits limits_;
    AngelScript::asIScriptFunction* entry_ = nullptr;
    AngelScript::asITypeInfo* inputsType_ = nullptr;
    AngelScript::asITypeInfo* outputsType_ = nullptr;
};
