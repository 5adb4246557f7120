/*
 * Enforces the per-run limits of matrix scripts. Watch arms a deadline and a line callback on a
 * context, and OnLine uses them to abort a run that is out of time or holds an oversized string.
 * Host functions call AdmitText before they make a large text. Exceeded then names the limit that
 * ended a run, and Describe turns it into a debugger line. Memory is capped by an account that
 * counts AngelScript's allocations, and the first constructor installs it for the whole process.
 */
#include "devices/MatrixScriptLimits.h"

#include "platform/Clock.h"

#include <angelscript.h>

#include <cstring>
#include <mutex>

namespace {

// Marks the limits watching a context among its user data.
constexpr AngelScript::asPWORD kLimitsUserData = 0x4B4F4C4D;

} // namespace

CMatrixScriptLimits::CMatrixScriptLimits()
{
    // Set while no engine exists; plain malloc and free outside an account, so nothing allocated before breaks.
    static std::once_flag installed;
    // call_once makes this a single global installation, however many limit objects are built.
    std::call_once(installed, [] { AngelScript::asSetGlobalMemoryFunctions(AccountedAlloc, AccountedFree); });
}

bool CMatrixScriptLimits::SetEngineLimits(AngelScript::asIScriptEngine& engine)
{
    // Both properties must be accepted; a negative return from either one makes the whole call
    // false.
    return engine.SetEngineProperty(AngelScript::asEP_MAX_CALL_STACK_SIZE, kMaxCallDepth) >= 0
        && engine.SetEngineProperty(AngelScript::asEP_INIT_GLOBAL_VARS_AFTER_BUILD, false) >= 0;
}

void CMatrixScriptLimits::Watch(AngelScript::asIScriptContext& context, const std::string* produced)
{
    // asMETHOD names the library's method-pointer maker unqualified.
    using namespace AngelScript;
    // Each run gets a fresh deadline and clears the previous run's hit and refused flags, so
    // Exceeded reports only on this run.
    deadline_ = GetClock().Now() + kDeadline;
    produced_ = produced;
    stringTypeId_ = context.GetEngine()->GetTypeIdByDecl("string");
    hit_ = LIMIT::None;
    memory_.ClearRefused();
    // The user data lets the static AdmitText find these limits from whatever context is active.
    context.SetUserData(this, kLimitsUserData);
    context.SetLineCallback(asMETHOD(CMatrixScriptLimits, OnLine), this, asCALL_THISCALL);
}

void CMatrixScriptLimits::OnLine(AngelScript::asIScriptContext* context)
{
    // When both checks would fail, the deadline wins; any hit aborts the run at this line.
    if (GetClock().Now() >= deadline_)
        hit_ = LIMIT::Deadline;
    else if (TextTooLong(*context))
        hit_ = LIMIT::TextSize;
    if (hit_ != LIMIT::None)
        context->Abort();
}

bool CMatrixScriptLimits::AdmitText(size_t bytes)
{
    if (bytes <= kMaxTextBytes)
        return true;
    AngelScript::asIScriptContext* context = AngelScript::asGetActiveContext();
    // Outside a script run there is nothing to stop, so the text is simply refused.
    if (!context)
        return false;
    // The run ends when the host function returns.
    if (auto* limits = static_cast<CMatrixScriptLimits*>(context->GetUserData(kLimitsUserData))) {
        limits->hit_ = LIMIT::TextSize;
        context->Abort();
    } else {
        context->SetException(Describe(LIMIT::TextSize).c_str());
    }
    return false;
}

// The command text, the script's global strings and every string variable that its calls hold at this moment.
bool CMatrixScriptLimits::TextTooLong(AngelScript::asIScriptContext& context) const
{
    if (produced_ && produced_->size() > kMaxTextBytes)
        return true;
    // Level 0 is the current call, so the call-stack size minus one is the outermost function,
    // whose module holds the globals.
    const AngelScript::asIScriptFunction* entry = context.GetFunction(context.GetCallstackSize() - 1);
    if (AngelScript::asIScriptModule* module = entry ? entry->GetModule() : nullptr) {
        for (AngelScript::asUINT var = 0; var < module->GetGlobalVarCount(); ++var) {
            int typeId = 0;
            if (module->GetGlobalVar(var, nullptr, nullptr, &typeId) < 0 || typeId != stringTypeId_)
                continue;
            const auto* text = static_cast<const std::string*>(module->GetAddressOfGlobalVar(var));
            if (text && text->size() > kMaxTextBytes)
                return true;
        }
    }
    for (AngelScript::asUINT level = 0; level < context.GetCallstackSize(); ++level) {
        const int count = context.GetVarCount(level);
        for (int var = 0; var < count; ++var) {
            // Only string variables that are in scope count; the scan walks every local at every
            // call level on each line.
            if (context.GetVarTypeId(static_cast<AngelScript::asUINT>(var), level) != stringTypeId_
                || !context.IsVarInScope(static_cast<AngelScript::asUINT>(var), level))
                continue;
            // Null for a variable that is not made yet.
            const auto* text
                = static_cast<const std::string*>(context.GetAddressOfVar(static_cast<AngelScript::asUINT>(var), level));
            if (text && text->size() > kMaxTextBytes)
                return true;
        }
    }
    return false;
}

CMatrixScriptLimits::LIMIT CMatrixScriptLimits::Exceeded(int result, AngelScript::asIScriptContext& context) const
{
    // A limit already caught by the callback or by AdmitText takes precedence over what the result
    // code says.
    if (hit_ != LIMIT::None)
        return hit_;
    // A refused allocation ends the script with an exception, unless the script caught it; it stops either way.
    if (memory_.Refused())
        return LIMIT::Memory;
    // The engine reports a call-stack overflow as an exception with exactly this text.
    if (result == AngelScript::asEXECUTION_EXCEPTION
        && std::strcmp(context.GetExceptionString(), "Stack overflow") == 0)
        return LIMIT::CallDepth;
    // The out text can still grow in the last line after the final callback, so a finished run is
    // checked once more.
    if (result == AngelScript::asEXECUTION_FINISHED && produced_ && produced_->size() > kMaxTextBytes)
        return LIMIT::TextSize;
    return LIMIT::None;
}

std::string CMatrixScriptLimits::Describe(LIMIT limit)
{
    switch (limit) {
    case LIMIT::Deadline:
        return "The script was stopped: it ran longer than " + std::to_string(kDeadline.count()) + " ms.\n";
    case LIMIT::TextSize:
        return "The script was stopped: a text it made grew past " + std::to_string(kMaxTextBytes) + " bytes.\n";
    case LIMIT::CallDepth:
        return "The script was stopped: its calls nested deeper than " + std::to_string(kMaxCallDepth) + ".\n";
    case LIMIT::Memory:
        return "The script was stopped: its engine's memory would grow past " + std::to_string(kMaxMemoryBytes)
            + " bytes.\n";
    // None has no line, so the empty string comes back.
    case LIMIT::None:
        break;
    }
    return {};
}
