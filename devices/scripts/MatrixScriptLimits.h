#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// What a matrix script may use. The program waits 2 seconds for a run (or a compile with its global initialisers)
// and then ends the script's worker. A text that a script holds (the command text, any string variable, local or
// global) or makes in one call stays within 64 KiB, and calls nest at most 1000 deep; the worker stops a script past
// them. The worker holds at most 16 MiB of data, and a script that needs more ends it. A script past a limit
// produces nothing.
class CMatrixScriptLimits {
public:
    enum class LIMIT { None, Deadline, TextSize, CallDepth, Memory };

    static constexpr std::chrono::milliseconds kDeadline{2000};
    static constexpr size_t kMaxTextBytes = 64 * 1024;
    static constexpr unsigned kMaxCallDepth = 1000;
    static constexpr size_t kMaxMemoryBytes = size_t{16} << 20;

    // The debugger line that names the limit.
    static std::string Describe(LIMIT limit);
    // How a run that was stopped ended; it follows the line of the deadline and of the text size.
    static constexpr const char* kAbortedLine
        = "The script was aborted before it could finish. Probably it timed out.\n";
};
