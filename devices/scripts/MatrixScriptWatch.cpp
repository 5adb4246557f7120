/*
 * Bounds script runs inside the worker through the engine's line callback. SetEngineLimits sets
 * the call-depth limit and defers the global initialisers. Watch must be called before each run:
 * it resets the state and installs OnLine. At every line OnLine calls the host check every few
 * milliseconds, passes the line to the observer, and aborts the run once a tracked string passes
 * the text limit. After the run, Exceeded maps the result and that flag to the limit that was met.
 */
#include "devices/scripts/MatrixScriptWatch.h"

#include "platform/Clock.h"

#include <angelscript.h>

#include <cstring>

bool CMatrixScriptWatch::SetEngineLimits(AngelScript::asIScriptEngine& engine)
{
    // Turning initialisation after build off keeps the engine from running initialisers during the
    // build, where no context is watched.
    return engine.SetEngineProperty(AngelScript::asEP_MAX_CALL_STACK_SIZE, CMatrixScriptLimits::kMaxCallDepth) >= 0
        && engine.SetEngineProperty(AngelScript::asEP_INIT_GLOBAL_VARS_AFTER_BUILD, false) >= 0;
}

void CMatrixScriptWatch::Watch(AngelScript::asIScriptContext& context, const std::string* produced,
                               LINE_OBSERVER observer)
{
    // asMETHOD names the library's method-pointer maker unqualified.
    using namespace AngelScript;
    // The first host check comes one interval after Watch, not at the first line.
    nextHostCheck_ = GetClock().Now() + kHostCheckInterval;
    produced_ = produced;
    observer_ = std::move(observer);
    stringTypeId_ = context.GetEngine()->GetTypeIdByDecl("string");
    tooLong_ = false;
    context.SetLineCallback(asMETHOD(CMatrixScriptWatch, OnLine), this, asCALL_THISCALL);
}

void CMatrixScriptWatch::OnLine(AngelScript::asIScriptContext* context)
{
    if (const auto now = GetClock().Now(); now >= nextHostCheck_) {
        nextHostCheck_ = now + kHostCheckInterval;
        // The next check is counted from this one, so a slow line postpones it instead of queueing
        // checks.
        hostCheck_();
    }
    if (observer_)
        observer_(*context);
    // An aborted run's result does not say why it stopped; tooLong_ is what lets Exceeded name
    // TextSize.
    if (TextTooLong(*context)) {
        tooLong_ = true;
        context->Abort();
    }
}

// The command text, the script's global strings and every string variable that its calls hold at this moment.
bool CMatrixScriptWatch::TextTooLong(AngelScript::asIScriptContext& context) const
{
    constexpr size_t kLimit = CMatrixScriptLimits::kMaxTextBytes;
    if (produced_ && produced_->size() > kLimit)
        return true;
    // The outermost function on the call stack is the entry, and its module holds the globals to
    // scan.
    const AngelScript::asIScriptFunction* entry = context.GetFunction(context.GetCallstackSize() - 1);
    if (AngelScript::asIScriptModule* module = entry ? entry->GetModule() : nullptr) {
        for (AngelScript::asUINT var = 0; var < module->GetGlobalVarCount(); ++var) {
            int typeId = 0;
            if (module->GetGlobalVar(var, nullptr, nullptr, &typeId) < 0 || typeId != stringTypeId_)
                continue;
            const auto* text = static_cast<const std::string*>(module->GetAddressOfGlobalVar(var));
            if (text && text->size() > kLimit)
                return true;
        }
    }
    // Level 0 is the function running now, and every level up to the entry is scanned.
    for (AngelScript::asUINT level = 0; level < context.GetCallstackSize(); ++level) {
        const int count = context.GetVarCount(level);
        for (int var = 0; var < count; ++var) {
            // Only variables in scope are read, since others may not hold a live string.
            if (context.GetVarTypeId(static_cast<AngelScript::asUINT>(var), level) != stringTypeId_
                || !context.IsVarInScope(static_cast<AngelScript::asUINT>(var), level))
                continue;
            // Null for a variable that is not made yet.
            const auto* text
                = static_cast<const std::string*>(context.GetAddressOfVar(static_cast<AngelScript::asUINT>(var), level));
            if (text && text->size() > kLimit)
                return true;
        }
    }
    return false;
}

CMatrixScriptLimits::LIMIT CMatrixScriptWatch::Exceeded(int result, AngelScript::asIScriptContext& context) const
{
    using LIMIT = CMatrixScriptLimits::LIMIT;
    if (tooLong_)
        return LIMIT::TextSize;
    // The engine reports a call past its stack-size limit as this exception text.
    if (result == AngelScript::asEXECUTION_EXCEPTION
        && std::strcmp(context.GetExceptionString(), "Stack overflow") == 0)
        return LIMIT::CallDepth;
    // A text that passed the limit on the run's last line finishes without another callback, so a
    // finished run is checked once more.
    if (result == AngelScript::asEXECUTION_FINISHED && produced_
        && produced_->size() > CMatrixScriptLimits::kMaxTextBytes)
        return LIMIT::TextSize;
    return LIMIT::None;
}
