#pragma once

#include "devices/scripts/MatrixScriptLimits.h"
#include "devices/scripts/MatrixSwitchPlan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The messages between the program and its matrix-script worker, as frame bodies (MatrixWorkerFrames.h). Each body
// starts with its kind. The worker first says it is Ready; then the program sends Compile or Run and the worker
// answers Compiled or Ran, one request at a time; before Compiled it may say, at most kMaxCompileStages - 1 times,
// that it goes on with a NextStage of the compile, which has the deadline anew. Each request carries its number, and
// each reply and NextStage the number of the request it answers. Numbers are little-endian, texts their 32-bit
// length and bytes; a number global of the script travels as a double, so that what the script wrote keeps its
// value: a uint past 2^31, or a number past 32 bits.
enum class MATRIX_MESSAGE : uint8_t { Ready = 1, Compile, Run, Compiled, Ran, NextStage };

inline constexpr uint32_t kMatrixWorkerVersion = 5;
// Building with the initialisers, evaluating the numbers' initialisers anew, and running the initialisers again.
inline constexpr int kMaxCompileStages = 3;
// The program refuses a longer reply: the command text at its limit, and room for the lines and the numbers.
inline constexpr size_t kMaxReplyBytes = CMatrixScriptLimits::kMaxTextBytes + 4096;
// What the worker's debugger lines may take of a reply; the rest is cut.
inline constexpr size_t kMaxReplyLineBytes = 2048;
// The worker reads no longer request: it could not hold it.
inline constexpr size_t kMaxRequestBytes = CMatrixScriptLimits::kMaxMemoryBytes;

// How the worker ends when it cannot go on; any other end is a fault.
inline constexpr int kWorkerExitMemory = 3;
inline constexpr int kWorkerExitTextSize = 4;
inline constexpr int kWorkerExitBadRequest = 5;
// The worker could not make its script engine or take its memory limit.
inline constexpr int kWorkerExitUnready = 6;

struct MATRIX_REQUEST {
    MATRIX_MESSAGE kind = MATRIX_MESSAGE::Compile;
    std::string script; // Compile
    SWITCH_PLAN plan;   // Run
    uint32_t number = 0;
};

struct MATRIX_COMPILE_REPLY {
    bool compiled = false;
    std::string lines; // for the debugger output
    std::string sp;
    // As the script wrote them (MatrixScriptNumbers.h), before the type of their global could cut them.
    double nCmdDelay = 0;
    double nSwitchDelay = 0;
    double nRepeat = 1;
    uint32_t request = 0; // the number of the request it answers
};

struct MATRIX_RUN_REPLY {
    bool finished = false;
    std::string lines; // for the debugger output
    std::string code;
    uint32_t request = 0; // the number of the request it answers
};

std::string EncodeReady();
std::string EncodeCompileRequest(uint32_t number, std::string_view script);
std::string EncodeRunRequest(uint32_t number, const SWITCH_PLAN& plan);
// The replies cut their lines to kMaxReplyLineBytes.
std::string EncodeCompileReply(const MATRIX_COMPILE_REPLY& reply);
std::string EncodeRunReply(const MATRIX_RUN_REPLY& reply);
std::string EncodeNextStage(uint32_t request);

// None for a body that does not read whole, or whose texts are past the text limit.
bool DecodeReady(std::string_view body);
std::optional<MATRIX_REQUEST> DecodeRequest(std::string_view body);
std::optional<MATRIX_COMPILE_REPLY> DecodeCompileReply(std::string_view body);
std::optional<MATRIX_RUN_REPLY> DecodeRunReply(std::string_view body);
// The number of the request that goes on.
std::optional<uint32_t> DecodeNextStage(std::string_view body);
