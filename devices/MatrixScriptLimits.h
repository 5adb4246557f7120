#pragma once

#include "platform/MemoryAccount.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace AngelScript {
class asIScriptContext;
class asIScriptEngine;
} // namespace AngelScript

// What one run of a matrix script may use: 2 seconds, 64 KiB in the command text, in any string variable, local
// or global, and in a text that a host function makes, and 1000 nested calls; and what its engine may hold:
// 64 MiB through the engine's allocations (the engine, its compiled script and the script's arrays). A script
// past one of them is stopped and produces nothing. Strings inside arrays are bounded by the deadline only.
class CMatrixScriptLimits {
public:
    enum class LIMIT { None, Deadline, TextSize, CallDepth, Memory };

    static constexpr std::chrono::milliseconds kDeadline{2000};
    static constexpr size_t kMaxTextBytes = 64 * 1024;
    static constexpr unsigned kMaxCallDepth = 1000;
    static constexpr size_t kMaxMemoryBytes = size_t{64} << 20;

    // Makes AngelScript allocate through the process's counted allocation functions, once, before any engine.
    CMatrixScriptLimits();

    // Sets the call-stack limit on the engine, and leaves the global initialisers to the runner, which runs them
    // watched; false when the engine refuses it.
    static bool SetEngineLimits(AngelScript::asIScriptEngine& engine);
    // The account of the engine's memory: every call into the engine runs inside a scope of it.
    CMemoryAccount& Memory() { return memory_; }

    // A host function asks before it makes a text of that many bytes that the script chose; past the limit the
    // script that called it stops with the text-size line, and the answer is false.
    static bool AdmitText(size_t bytes);

    // Watches the next run of the context, from now on, at every line of the script; produced is the command
    // text of a run of make_code, none for the global initialisers.
    void Watch(AngelScript::asIScriptContext& context, const std::string* produced);
    // The limit that ended the run with this result, or that its finished text is past.
    LIMIT Exceeded(int result, AngelScript::asIScriptContext& context) const;
    // The debugger line that names the limit.
    static std::string Describe(LIMIT limit);

private:
    void OnLine(AngelScript::asIScriptContext* context);
    bool TextTooLong(AngelScript::asIScriptContext& context) const;

    std::chrono::steady_clock::time_point deadline_;
    const std::string* produced_ = nullptr;
    int stringTypeId_ = 0;
    LIMIT hit_ = LIMIT::None;
    CMemoryAccount memory_{kMaxMemoryBytes};
};
