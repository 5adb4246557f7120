/*
 * Compiles one script into the engine's single module and runs its make_code entry for a switch
 * plan; every piece of script code runs through RunWatched, which arms the watch and starts a new
 * print run first. Compile clears the entry and cached types before anything else. It then builds
 * the script and runs the global initialisers while numbers_ records where each one starts. Next
 * it reads sp and the numbers, and when a number has an initialiser it evaluates that anew and
 * reruns the initialisers unheard. MakeCode depends on a successful Compile, and all of these
 * share the one context_.
 */
#include "devices/scripts/MatrixScriptEngine.h"

#include "devices/scripts/MatrixScriptFunctions.h"
#include "devices/scripts/MatrixScriptNumbers.h"
#include "devices/scripts/MatrixWorkerMemory.h"

#include <angelscript.h>
#include <scriptarray.h>

namespace {

// Matched exactly by GetFunctionByDecl: make_code gets the plan's inputs and, at the same index,
// each input's output list, and writes the command text into code.
constexpr const char* kEntryDeclaration
    = "void make_code( const array<uint> &in, const array<array<uint>> &in, string &out code)";

} // namespace

void CMatrixScriptEngine::EngineRelease::operator()(AngelScript::asIScriptEngine* engine) const
{
    // The deleter of engine_: the engine is shut down and released in one call when the owner
    // goes.
    engine->ShutDownAndRelease();
}

void CMatrixScriptEngine::ContextRelease::operator()(AngelScript::asIScriptContext* context) const
{
    context->Release();
}

void CMatrixScriptEngine::ArrayRelease::operator()(AngelScript::CScriptArray* array) const
{
    array->Release();
}

CMatrixScriptEngine::CMatrixScriptEngine(std::function<void()> hostCheck)
    : watch_(std::move(hostCheck)), engine_(AngelScript::asCreateScriptEngine())
{
    // asMETHOD names the library's method-pointer maker unqualified.
    using namespace AngelScript;
    // Any failed step drops the engine and leaves context_ unmade, which Ready() reports as false;
    // nothing of a partly set up engine is kept.
    if (!engine_ || !RegisterMatrixScriptFunctions(engine_.get(), print_)
        || !CMatrixScriptWatch::SetEngineLimits(*engine_)
        || engine_->SetMessageCallback(asMETHOD(CMatrixScriptEngine, OnMessage), this, asCALL_THISCALL) < 0) {
        engine_.reset();
        return;
    }
    // The one context used by the initialisers, by Evaluate and by every make_code run.
    context_.reset(engine_->CreateContext());
}

CMatrixScriptEngine::~CMatrixScriptEngine() = default;

MATRIX_COMPILE_REPLY CMatrixScriptEngine::Compile(std::string_view script, const std::function<void()>& nextStage)
{
    // Cleared first so that a compile failing at any later step leaves BuildScriptArgs nothing to
    // run.
    entry_ = nullptr;
    inputsType_ = nullptr;
    outputsType_ = nullptr;
    MATRIX_COMPILE_REPLY reply;
    // messages_ collects OnMessage output for this script only; numbers_ drops the previous
    // script's starts and initialisers.
    messages_.clear();
    numbers_.Clear();
    // asGM_ALWAYS_CREATE discards the module of the same name, so each compile replaces the
    // previous script.
    AngelScript::asIScriptModule* module = engine_->GetModule(nullptr, AngelScript::asGM_ALWAYS_CREATE);
    if (!module || module->AddScriptSection("script", script.data(), script.size()) < 0) {
        reply.lines = "\nAddScriptSection() failed.\n";
        return reply;
    }
    if (module->Build() < 0) {
        reply.lines = "\nBuild() failed.\n" + messages_;
        return reply;
    }
    // Called for each line the initialisers run, so numbers_ can note where own-namespace
    // initialisers start.
    const auto initialiserLine = [this](AngelScript::asIScriptContext& context) {
        numbers_.OnInitialiserLine(context);
    };
    if (!InitGlobals(*module, reply.lines, {.observer = initialiserLine})) {
        reply.lines += "\nBuild() failed.\n";
        return reply;
    }
    // Non-empty only when a number is declared with a type other than int or uint.
    if (std::string lines = ReadGlobals(*module, script, reply); !lines.empty()) {
        reply.lines = std::move(lines);
        return reply;
    }
    // Only when ReadHeld found an initialiser for at least one number.
    if (numbers_.EvaluatesAnew()) {
        nextStage();
        if (std::string lines = numbers_.ReadWritten(
                [&](const std::string& expression) { return Evaluate(*module, expression); }, reply);
            !lines.empty()) {
            reply.lines = std::move(lines);
            return reply;
        }
        // What the initialisers evaluated anew did to the other globals is undone: make_code sees what the
        // initialisers made. What they print was heard the first time.
        nextStage();
        // Run unheard and without the line observer, so prints are not repeated and starts_ gains
        // nothing.
        if (!InitGlobals(*module, reply.lines, {.heard = false})) {
            reply.lines += "\nBuild() failed.\n";
            return reply;
        }
    }
    // A separator past the text limit could not travel in a reply.
    if (reply.sp.size() > CMatrixScriptLimits::kMaxTextBytes) {
        reply.sp.clear();
        reply.lines = CMatrixScriptLimits::Describe(CMatrixScriptLimits::LIMIT::TextSize) + "\nBuild() failed.\n";
        return reply;
    }
    // Looked up only after every earlier step succeeded, so entry_ stays null on any failure.
    entry_ = module->GetFunctionByDecl(kEntryDeclaration);
    if (!entry_) {
        reply.lines = "\nThe function 'float calc(float, float)' was not found.\n";
        return reply;
    }
    // Cached so BuildScriptArgs can tell whether its kept arrays still have the engine's types.
    inputsType_ = engine_->GetTypeInfoByDecl("array<uint>");
    outputsType_ = engine_->GetTypeInfoByDecl("array<array<uint>>");
    reply.compiled = true;
    return reply;
}

// Each message becomes one line such as "script (3, 5) : ERR  : text", made from section, row,
// column, kind and text.
void CMatrixScriptEngine::OnMessage(const AngelScript::asSMessageInfo* message)
{
    // What a reply can carry of them is enough.
    if (messages_.size() >= kMaxReplyLineBytes)
        return;
    // "ERR " and "WARN" are both four characters wide, so the kinds line up.
    const char* kind = message->type == AngelScript::asMSGTYPE_ERROR ? "ERR "
        : message->type == AngelScript::asMSGTYPE_WARNING            ? "WARN"
                                                                     : "INFO";
    messages_ += std::string(message->section ? message->section : "") + " (" + std::to_string(message->row) + ", "
        + std::to_string(message->col) + ") : " + kind + " : " + message->message + "\n";
}

// The watch is armed with the text to check and the line observer, and the print run is started
// with its heard flag, all before run() is called; running is held until run() returns.
int CMatrixScriptEngine::RunWatched(const std::function<int()>& run, WATCHED watched)
{
    watch_.Watch(*context_, watched.produced, std::move(watched.observer));
    print_.NewRun(watched.heard);
    const CScriptRunning running;
    return run();
}

bool CMatrixScriptEngine::InitGlobals(AngelScript::asIScriptModule& module, std::string& lines, WATCHED watched)
{
    // ResetGlobalVars runs every initialiser on context_ and answers a negative code when one
    // fails.
    const int result = RunWatched([&] { return module.ResetGlobalVars(context_.get()); }, std::move(watched));
    // Describe answers empty for LIMIT::None, so lines only grows when a limit was passed.
    lines += CMatrixScriptLimits::Describe(watch_.Exceeded(result, *context_));
    return result >= 0;
}

std::string CMatrixScriptEngine::ReadGlobals(AngelScript::asIScriptModule& module, std::string_view script,
                                             MATRIX_COMPILE_REPLY& reply)
{
    // sp is copied only when it is a global of type string; otherwise reply.sp keeps what it had.
    const int spIndex = module.GetGlobalVarIndexByName("sp");
    int typeId = 0;
    if (spIndex >= 0 && module.GetGlobalVar(spIndex, nullptr, nullptr, &typeId) >= 0
        && typeId == engine_->GetTypeIdByDecl("string"))
        reply.sp = *static_cast<const std::string*>(module.GetAddressOfGlobalVar(spIndex));
    return numbers_.ReadHeld(module, script, reply);
}

std::optional<double> CMatrixScriptEngine::Evaluate(AngelScript::asIScriptModule& module, const std::string& expression)
{
    AngelScript::asIScriptFunction* function = nullptr;
    // On a line of its own, as a comment may end the expression.
    const std::string code = "double written() { return " + expression + "\n; }";
    // With flags 0 the function is compiled in the module's scope, so it sees its globals, but it
    // is not added to the module.
    if (module.CompileFunction("written", code.c_str(), 0, 0, &function) < 0)
        return std::nullopt;
    const int prepared = context_->Prepare(function);
    // The reference CompileFunction handed out is released whether Prepare succeeded or not.
    function->Release();
    if (prepared < 0)
        return std::nullopt;
    // An exception, an abort or a passed limit all answer none; unheard, so the initialiser's
    // prints are not repeated.
    if (RunWatched([&] { return context_->Execute(); }, {.heard = false}) != AngelScript::asEXECUTION_FINISHED)
        return std::nullopt;
    return context_->GetReturnDouble();
}

bool CMatrixScriptEngine::BuildScriptArgs(const SWITCH_PLAN& plan)
{
    // Only a successful Compile sets all three.
    if (!entry_ || !inputsType_ || !outputsType_)
        return false;
    // The arrays are kept between runs and remade only when missing or of another type than the
    // cached one.
    if (!inputs_ || inputs_->GetArrayObjectType() != inputsType_)
        inputs_.reset(AngelScript::CScriptArray::Create(inputsType_));
    if (!outputs_ || outputs_->GetArrayObjectType() != outputsType_)
        outputs_.reset(AngelScript::CScriptArray::Create(outputsType_));
    if (!inputs_ || !outputs_)
        return false;
    // Emptied so that nothing of the previous plan remains.
    inputs_->Resize(0);
    outputs_->Resize(0);

    // For example, a plan {1: [2, 3], 4: []} gives inputs [1, 4] and outputs [[2, 3], []].
    for (const auto& [input, outputs] : plan) {
        uint32_t value = input;
        inputs_->InsertLast(&value);
        // Created at its full size, so each At(i) already exists to be written; list releases its
        // own reference when the iteration ends.
        const ArrayPtr list(
            AngelScript::CScriptArray::Create(inputsType_, static_cast<AngelScript::asUINT>(outputs.size())));
        if (!list)
            return false;
        for (AngelScript::asUINT i = 0; i < outputs.size(); ++i)
            *static_cast<uint32_t*>(list->At(i)) = outputs[i];
        // The outer array keeps a copy of the list.
        outputs_->InsertLast(list.get());
    }
    return true;
}

MATRIX_RUN_REPLY CMatrixScriptEngine::MakeCode(const SWITCH_PLAN& plan)
{
    MATRIX_RUN_REPLY reply;
    if (!BuildScriptArgs(plan)) {
        reply.lines = "The script's arguments could not be made.\n";
        return reply;
    }
    // Prepare sets the context up for entry_ again, since Evaluate and the initialisers share it.
    if (context_->Prepare(entry_) < 0) {
        reply.lines = "\nFailed to prepare the context.\n";
        return reply;
    }
    std::string produced;
    context_->SetArgAddress(0, inputs_.get());
    context_->SetArgAddress(1, outputs_.get());
    context_->SetArgAddress(2, &produced);
    // produced is handed to the watch so it can check the text's size while the script runs.
    const int result = RunWatched([&] { return context_->Execute(); }, {.produced = &produced});
    const CMatrixScriptLimits::LIMIT limit = watch_.Exceeded(result, *context_);
    reply.lines = CMatrixScriptLimits::Describe(limit);
    // The text limit's line says why the run was stopped; a guess at a time-out would contradict it.
    if (result != AngelScript::asEXECUTION_FINISHED && limit != CMatrixScriptLimits::LIMIT::TextSize)
        reply.lines += DescribeUnfinished(result);
    // Finished only when there is neither a limit line nor an unfinished line; the code is kept
    // only then.
    reply.finished = reply.lines.empty();
    if (reply.finished)
        reply.code = std::move(produced);
    return reply;
}

std::string CMatrixScriptEngine::DescribeUnfinished(int result) const
{
    // Results other than abort and exception are given with their number.
    if (result == AngelScript::asEXECUTION_ABORTED)
        return CMatrixScriptLimits::kAbortedLine;
    if (result != AngelScript::asEXECUTION_EXCEPTION)
        return "The script ended for some unforeseen reason (" + std::to_string(result) + ").\n";
    std::string text = "The script ended with an exception.\n";
    // Without an exception function, only the line and the description are given.
    if (const AngelScript::asIScriptFunction* function = context_->GetExceptionFunction()) {
        text += std::string("func: ") + function->GetDeclaration() + "\n";
        text += std::string("modl: ") + (function->GetModuleName() ? function->GetModuleName() : "") + "\n";
        text += std::string("sect: ") + (function->GetScriptSectionName() ? function->GetScriptSectionName() : "")
            + "\n";
    }
    text += "line: " + std::to_string(context_->GetExceptionLineNumber()) + "\n";
    text += std::string("desc: ") + context_->GetExceptionString() + "\n";
    return text;
}
