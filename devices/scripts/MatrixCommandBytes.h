#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CCommBase;

// Where the pattern first lies wholly inside the buffer; none for an empty pattern.
std::optional<size_t> FindBytes(const uint8_t* buffer, size_t length, const uint8_t* pattern, size_t patternLength);

// Cuts a script's code at each separator into commands and writes them to the port. A command followed by a
// separator is written repeat times (once when repeat is below 2), each write followed by a wait of delay ms when
// delay is positive, except when repeat is below 1; the piece after the last separator is written once, without a
// wait. An empty separator makes the whole code one command written once. While offline-debug is on nothing is
// written. When the controllers' debug log is on, each write is logged with its bytes. After a write that the port
// does not take, the port is not tried again: the rest of the writes are logged as failed and not sent, and no more
// waits are taken. Answers the line that says how many writes did not go out, empty when every one did (or there
// was nothing to send). The caller holds the waits to their bound first (RunWaitsPastBound).
std::string SendCommandBytes(CCommBase& port, std::string_view code, std::string_view separator, bool release,
                             int32_t repeat, int32_t delay);

// The line of a code whose commands, sent as SendCommandBytes sends them, would wait past
// CMatrixScriptLimits::kMaxRunWaitsMs in all; empty when they keep within it.
std::string RunWaitsPastBound(std::string_view code, std::string_view separator, int32_t repeat, int32_t delay);
