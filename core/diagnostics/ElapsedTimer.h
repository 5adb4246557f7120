#pragma once

#include <chrono>
#include <ostream>
#include <string_view>

// Writes a text when created and " elapsed time=<seconds>s. " plus the separator when ended,
// the seconds with six significant digits, measured on the steady clock.
class CElapsedTimer {
public:
    CElapsedTimer(std::ostream& out, std::string_view text, char separator = ' ');
    void End();

private:
    std::ostream& out_;
    char separator_;
    std::chrono::steady_clock::time_point start_;
};
