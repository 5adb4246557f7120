#pragma once

#include "devices/scripts/MatrixScriptNumbers.h"
#include "devices/scripts/MatrixScriptPrint.h"
#include "devices/scripts/MatrixScriptWatch.h"
#include "devices/scripts/MatrixSwitchPlan.h"
#include "devices/scripts/MatrixWorkerProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace AngelScript {
class asIScriptContext;
class asIScriptEngine;
class asIScriptFunction;
class asIScriptModule;
class asITypeInfo;
class CScriptArray;
struct asSMessageInfo;
} // namespace AngelScript

// The script engine of the matrix-script worker: compiles one script at a time and runs its make_code for switch
// plans, under the limits of CMatrixScriptWatch. Its answers carry the debugger lines of what went wrong.
class CMatrixScriptEngine {
public:
    // hostCheck is called every few milliseconds while a script runs.
    explicit CMatrixScriptEngine(std::function<void()> hostCheck);
    ~CMatrixScriptEngine();
    CMatrixScriptEngine(const CMatrixScriptEngine&) = delete;
    CMatrixScriptEngine& operator=(const CMatrixScriptEngine&) = delete;

    // False when the engine could not be made.
    bool Ready() const { return engine_ && context_; }

    // Replaces the script, runs its global initialisers watched and reads its globals, the numbers as the script
    // wrote them. It does not compile when it does not build (the lines then hold the engine's messages: place, kind
    // and text), an initialiser fails or passes a limit, a number is neither int nor uint or its initialiser gives
    // no number when evaluated anew, or it has no make_code; nothing runs then until the next script compiles.
    // Evaluating the numbers' initialisers anew, and running the initialisers again after it, are stages of their
    // own: nextStage is called before each.
    MATRIX_COMPILE_REPLY Compile(std::string_view script, const std::function<void()>& nextStage);
    // Runs make_code with the plan's inputs and output lists; unfinished when the script did not finish or went
    // past one of its limits.
    MATRIX_RUN_REPLY MakeCode(const SWITCH_PLAN& plan);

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

    // How script code runs under the watch.
    struct WATCHED {
        const std::string* produced = nullptr;        // the command text it makes, when it makes one
        CMatrixScriptWatch::LINE_OBSERVER observer{}; // what else is told of each of its lines
        bool heard = true;                            // whether what it prints is heard
    };

    // Runs script code under the watch with a new print run; answers what run answered.
    int RunWatched(const std::function<int()>& run, WATCHED watched);
    // Runs the global initialisers watched; false when one fails or passes a limit, with the limit's line.
    bool InitGlobals(AngelScript::asIScriptModule& module, std::string& lines, WATCHED watched);
    void OnMessage(const AngelScript::asSMessageInfo* message);
    // Reads sp and the numbers as their globals hold them; empty, or the lines of numbers declared with a type they
    // cannot have.
    std::string ReadGlobals(AngelScript::asIScriptModule& module, std::string_view script, MATRIX_COMPILE_REPLY& reply);
    // The expression's value as a double in the module's scope, run watched and not heard; none when it does not
    // compile or run.
    std::optional<double> Evaluate(AngelScript::asIScriptModule& module, const std::string& expression);
    bool BuildScriptArgs(const SWITCH_PLAN& plan);
    std::string DescribeUnfinished(int result) const;

    CMatrixScriptWatch watch_;
    CMatrixScriptPrint print_{stdout};
    // What the engine said while the current script was added and built.
    std::string messages_;
    CMatrixScriptNumbers numbers_;
    // Declared so that the arrays go first, then the context, then the engine.
    std::unique_ptr<AngelScript::asIScriptEngine, EngineRelease> engine_;
    std::unique_ptr<AngelScript::asIScriptContext, ContextRelease> context_;
    ArrayPtr outputs_;
    ArrayPtr inputs_;
    AngelScript::asIScriptFunction* entry_ = nullptr;
    AngelScript::asITypeInfo* inputsType_ = nullptr;
    AngelScript::asITypeInfo* outputsType_ = nullptr;
};
