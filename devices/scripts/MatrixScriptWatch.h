#pragma once

#include "devices/scripts/MatrixScriptLimits.h"

#include <chrono>
#include <functional>
#include <string>

namespace AngelScript {
class asIScriptContext;
class asIScriptEngine;
} // namespace AngelScript

// Watches the runs of a script in the worker at every line: stops a run whose texts grow past the text limit, and
// now and then asks whether the program is still there. The deadline is the program's.
class CMatrixScriptWatch {
public:
    // hostCheck is called every few milliseconds while a script runs.
    explicit CMatrixScriptWatch(std::function<void()> hostCheck) : hostCheck_(std::move(hostCheck)) {}

    // Sets the call-stack limit on the engine, and leaves the global initialisers to the engine's owner, which runs
    // them watched; false when the engine refuses it.
    static bool SetEngineLimits(AngelScript::asIScriptEngine& engine);

    // What else is told of each line of a run.
    using LINE_OBSERVER = std::function<void(AngelScript::asIScriptContext&)>;

    // Watches the next run of the context, from now on; produced is the command text of a run of make_code, none
    // for the global initialisers.
    void Watch(AngelScript::asIScriptContext& context, const std::string* produced, LINE_OBSERVER observer = {});
    // The limit that ended the run with this result, or that its finished text is past.
    CMatrixScriptLimits::LIMIT Exceeded(int result, AngelScript::asIScriptContext& context) const;

private:
    static constexpr std::chrono::milliseconds kHostCheckInterval{10};

    void OnLine(AngelScript::asIScriptContext* context);
    bool TextTooLong(AngelScript::asIScriptContext& context) const;

    std::function<void()> hostCheck_;
    std::chrono::steady_clock::time_point nextHostCheck_;
    const std::string* produced_ = nullptr;
    LINE_OBSERVER observer_;
    int stringTypeId_ = 0;
    bool tooLong_ = false;
};
