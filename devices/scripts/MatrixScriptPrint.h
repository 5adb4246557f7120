#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Where a script's Print goes: the worker's standard output, which it shares with the program, so a script that
// prints in a loop would fill the program's log. One run prints at most CMatrixScriptLimits::kMaxPrintBytes; then
// one line says the rest was cut, and the run prints nothing more.
class CMatrixScriptPrint {
public:
    explicit CMatrixScriptPrint(std::FILE* out) : out_(out) {}

    // The next run prints anew; nothing of it when it is not heard.
    void NewRun(bool heard = true);
    void Print(const std::string& text);

private:
    std::FILE* out_;
    size_t printed_ = 0;
    bool cut_ = false;
    bool heard_ = true;
};
