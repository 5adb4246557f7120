/*
 * Hosts one AngelScript engine and context for a matrix model's switch script. Compile builds the
 * module, runs its global initialisers under CMatrixScriptLimits, caches the settings globals and
 * looks up make_code. MakeCode turns a switch plan into make_code's two array arguments and
 * executes it under the same limits; Run sends the resulting text to a port. Engine work runs
 * inside a scope of the limits' memory account. A failed compile leaves no entry, so nothing runs.
 */
#include "devices/MatrixScriptRunner.h"

#include "devices/MatrixCommandBytes.h"
#include "devices/MatrixScriptFunctions.h"
#include "platform/DebugOutput.h"

#include <angelscript.h>
#include <scriptarray.h>

namespace {

constexpr const char* kEntryDeclaration
    = "void make_code( const array<uint> &in, const array<array<uint>> &in, string &out code)";

// The 32-bit globals may be declared signed or unsigned; anything else keeps the default.
void ReadNumber(AngelScript::asIScriptModule& module, const char* name, int32_t& value)
{
    // A missing name or a failed lookup leaves the caller's default untouched.
    const int index = module.GetGlobalVarIndexByName(name);
    int typeId = 0;
    if (index < 0 || module.GetGlobalVar(index, nullptr, nullptr, &typeId) < 0)
        return;
    // A uint global is read through the same 32-bit pattern, so 4294967295 arrives as -1.
    if (typeId == AngelScript::asTYPEID_INT32 || typeId == AngelScript::asTYPEID_UINT32)
        value = *static_cast<const int32_t*>(module.GetAddressOfGlobalVar(index));
}

} // namespace

void CMatrixScriptRunner::EngineRelease::operator()(AngelScript::asIScriptEngine* engine) const
{
    engine->ShutDownAndRelease();
}

void CMatrixScriptRunner::ContextRelease::operator()(AngelScript::asIScriptContext* context) const
{
    context->Release();
}

void CMatrixScriptRunner::ArrayRelease::operator()(AngelScript::CScriptArray* array) const
{
    array->Release();
}

CMatrixScriptRunner::CMatrixScriptRunner()
{
    CreateScriptEngine();
}

CMatrixScriptRunner::~CMatrixScriptRunner() = default;

void CMatrixScriptRunner::CreateScriptEngine()
{
    // The engine is created and configured inside the memory scope, so its allocations count
    // against the 64 MiB account.
    const CMemoryAccount::CScope counted(limits_.Memory());
    // The arrays and the context belong to the old engine, so they are released before it is
    // replaced.
    inputs_.reset();
    outputs_.reset();
    context_.reset();
    engine_.reset(AngelScript::asCreateScriptEngine());
    if (!engine_)
        return;
    // An engine that refuses the host functions or the limits is dropped, and the next Compile
    // tries again.
    if (!RegisterMatrixScriptFunctions(engine_.get()) || !CMatrixScriptLimits::SetEngineLimits(*engine_)) {
        engine_.reset();
        return;
    }
    context_.reset(engine_->CreateContext());
}

void CMatrixScriptRunner::Forget()
{
    entry_ = nullptr;
    inputsType_ = nullptr;
    outputsType_ = nullptr;
}

bool CMatrixScriptRunner::Compile(std::string_view script)
{
    // Forgetting first means that every early return below leaves nothing runnable.
    Forget();
    if (!engine_ || !context_)
        CreateScriptEngine();
    if (!engine_ || !context_)
        return false;
    const CMemoryAccount::CScope counted(limits_.Memory());

    // Always creating the default module throws away the previous script's module and its globals.
    AngelScript::asIScriptModule* module = engine_->GetModule(nullptr, AngelScript::asGM_ALWAYS_CREATE);
    if (!module || module->AddScriptSection("script", script.data(), script.size()) < 0) {
        OutputDebugString("\nAddScriptSection() failed.\n");
        return false;
    }
    // Build leaves the globals uninitialised because SetEngineLimits turned that off, so
    // InitGlobals runs the initialisers watched; either failure ends the compile.
    if (module->Build() < 0 || !InitGlobals(*module)) {
        OutputDebugString("\nBuild() failed.\n");
        return false;
    }
    ReadGlobals(*module);

    entry_ = module->GetFunctionByDecl(kEntryDeclaration);
    if (!entry_) {
        OutputDebugString("\nThe function 'float calc(float, float)' was not found.\n");
        return false;
    }
    // These type infos let BuildScriptArgs create arrays that match make_code's parameters.
    inputsType_ = engine_->GetTypeInfoByDecl("array<uint>");
    outputsType_ = engine_->GetTypeInfoByDecl("array<array<uint>>");
    return true;
}

bool CMatrixScriptRunner::InitGlobals(AngelScript::asIScriptModule& module)
{
    // No command text exists yet, so only strings, time, call depth and memory are watched.
    limits_.Watch(*context_, nullptr);
    const int result = module.ResetGlobalVars(context_.get());
    if (const auto limit = limits_.Exceeded(result, *context_); limit != CMatrixScriptLimits::LIMIT::None)
        OutputDebugString(CMatrixScriptLimits::Describe(limit));
    return result >= 0;
}

void CMatrixScriptRunner::ReadGlobals(AngelScript::asIScriptModule& module)
{
    // Each compile starts from the defaults, so a setting removed from the script does not linger.
    sp_.clear();
    const int spIndex = module.GetGlobalVarIndexByName("sp");
    int typeId = 0;
    // sp is taken only when it is declared as a string; any other type leaves it empty.
    if (spIndex >= 0 && module.GetGlobalVar(spIndex, nullptr, nullptr, &typeId) >= 0
        && typeId == engine_->GetTypeIdByDecl("string"))
        sp_ = *static_cast<const std::string*>(module.GetAddressOfGlobalVar(spIndex));

    nCmdDelay_ = 0;
    nSwitchDelay_ = 0;
    nRepeat_ = 1;
    ReadNumber(module, "nCmdDelay", nCmdDelay_);
    ReadNumber(module, "nSwitchDelay", nSwitchDelay_);
    ReadNumber(module, "nRepeat", nRepeat_);
}

bool CMatrixScriptRunner::BuildScriptArgs(const SWITCH_PLAN& plan)
{
    if (!entry_ || !inputsType_ || !outputsType_)
        return false;
    // The arrays are kept between runs and recreated only when missing or built for another type
    // info.
    if (!inputs_ || inputs_->GetArrayObjectType() != inputsType_)
        inputs_.reset(AngelScript::CScriptArray::Create(inputsType_));
    if (!outputs_ || outputs_->GetArrayObjectType() != outputsType_)
        outputs_.reset(AngelScript::CScriptArray::Create(outputsType_));
    if (!inputs_ || !outputs_)
        return false;
    inputs_->Resize(0);
    outputs_->Resize(0);

    // Each plan entry appends its input to the first array and its outputs as one inner list; for
    // example, entries 3→[1,2] and 5→[4] give [3,5] and [[1,2],[4]].
    for (const auto& [input, outputs] : plan) {
        uint32_t value = input;
        inputs_->InsertLast(&value);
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

bool CMatrixScriptRunner::MakeCode(const SWITCH_PLAN& plan, std::string& code)
{
    // Array creation and the run itself allocate inside the engine, so both count in the account.
    const CMemoryAccount::CScope counted(limits_.Memory());
    if (!BuildScriptArgs(plan))
        return false;
    if (context_->Prepare(entry_) < 0) {
        OutputDebugString("\nFailed to prepare the context.\n");
        return false;
    }
    // The script writes into a local string, so a failed run leaves the caller's code untouched;
    // Watch gets its address to measure it at every line.
    std::string produced;
    context_->SetArgAddress(0, inputs_.get());
    context_->SetArgAddress(1, outputs_.get());
    context_->SetArgAddress(2, &produced);
    limits_.Watch(*context_, &produced);
    const int result = context_->Execute();
    // Limits are checked first: a run stopped by one also has an unfinished result, and both
    // explanations are printed.
    if (const auto limit = limits_.Exceeded(result, *context_); limit != CMatrixScriptLimits::LIMIT::None) {
        OutputDebugString(CMatrixScriptLimits::Describe(limit));
        if (result != AngelScript::asEXECUTION_FINISHED)
            ReportUnfinished(result);
        return false;
    }
    if (result != AngelScript::asEXECUTION_FINISHED) {
        ReportUnfinished(result);
        return false;
    }
    code = std::move(produced);
    return true;
}

void CMatrixScriptRunner::Run(CCommBase& port, const SWITCH_PLAN& plan, int32_t* switchDelay, bool release)
{
    std::string code;
    if (!MakeCode(plan, code))
        return;
    // nRepeat and nCmdDelay come from the globals of the last compiled script.
    SendCommandBytes(port, code, sp_, release, nRepeat_, nCmdDelay_);
    if (switchDelay)
        *switchDelay = nSwitchDelay_;
}

void CMatrixScriptRunner::ReportUnfinished(int result)
{
    // Each branch builds a debugger text; an exception adds the function, module, section, line
    // and description when the engine names them.
    std::string text;
    if (result == AngelScript::asEXECUTION_ABORTED) {
        text = "The script was aborted before it could finish. Probably it timed out.\n";
    } else if (result == AngelScript::asEXECUTION_EXCEPTION) {
        text = "The script ended with an exception.\n";
        if (const AngelScript::asIScriptFunction* function = context_->GetExceptionFunction()) {
            text += std::string("func: ") + function->GetDeclaration() + "\n";
            text += std::string("modl: ") + (function->GetModuleName() ? function->GetModuleName() : "") + "\n";
            text += std::string("sect: ") + (function->GetScriptSectionName() ? function->GetScriptSectionName() : "")
                + "\n";
        }
        text += "line: " + std::to_string(context_->GetExceptionLineNumber()) + "\n";
        text += std::string("desc: ") + context_->GetExceptionString() + "\n";
    } else {
        text = "The script ended for some unforeseen reason (" + std::to_string(result) + ").\n";
    }
    OutputDebugString(text);
}
