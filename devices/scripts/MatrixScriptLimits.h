#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

// What a matrix script may use. The program waits 2 seconds for a run (or a compile with its global initialisers)
// and then ends the script's worker; a compile that evaluates its numbers' initialisers anew (below) has 2 seconds
// more for that, and 2 more for running its initialisers again. A text that a script holds (the command text, any
// string variable, local or global) or makes in one call stays within 64 KiB, and calls nest at most 1000 deep; the
// worker stops a script past them. The worker holds at most 16 MiB of data, and a script that needs more ends it. A
// script past a limit produces nothing.
//
// The waits that a script asks of the thread that switches (the window's) are bounded too: its globals nRepeat,
// nCmdDelay and nSwitchDelay of its own namespace, int or uint, at most 10, 1000 ms and 1000 ms as the script wrote
// them (a number past what the global holds is not read cut), else it does not compile; and at most 10 s of waits
// between the commands of one run, else the run sends nothing. What one run prints stays within 64 KiB; the rest is
// cut.
class CMatrixScriptLimits {
public:
    enum class LIMIT { None, Deadline, TextSize, CallDepth, Memory };

    static constexpr std::chrono::milliseconds kDeadline{2000};
    static constexpr size_t kMaxTextBytes = 64 * 1024;
    static constexpr unsigned kMaxCallDepth = 1000;
    static constexpr size_t kMaxMemoryBytes = size_t{16} << 20;

    // The seeded scripts send each command once and wait at most 500 ms after it and after a switch; a command of
    // theirs takes at most 17 ms on a 9600-baud line. Twice their largest wait, and a few repeats for a lossy line,
    // serve every matrix they name; a 16-output switch at their slowest waits 8 s.
    static constexpr int32_t kMaxRepeat = 10;
    static constexpr int32_t kMaxCmdDelayMs = 1000;
    static constexpr int32_t kMaxSwitchDelayMs = 1000;
    static constexpr int64_t kMaxRunWaitsMs = 10000;
    static constexpr size_t kMaxPrintBytes = 64 * 1024;

    // The debugger line that names the limit.
    static std::string Describe(LIMIT limit);
    // How a run that was stopped ended; it follows the line of the deadline, never that of the text size, which
    // says why itself.
    static constexpr const char* kAbortedLine
        = "The script was aborted before it could finish. Probably it timed out.\n";

    // A line for each of the globals past its bound, with its value as the script wrote it; empty when none is.
    static std::string GlobalsPastBounds(double nRepeat, double nCmdDelay, double nSwitchDelay);
    // The line of a run whose commands would wait past the bound: waitMs after each of the commands.
    static std::string DescribeRunWaits(int64_t waitMs, size_t commands);
};
