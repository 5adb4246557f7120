#pragma once

#include "devices/processors/ProcessorDriverTable.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

// One call of the test processor driver: its slot and its arguments as texts (rectangles "l,t,r,b", maps
// "{k=v,...}", item lists "[(a,b),...]", number lists "[1,2]", a pair "(a,b)", a style pointer its value).
struct DRIVER_CALL {
    int slot = 0;
    std::vector<std::string> args;
};

// What the test processor driver answers.
struct PROCESSOR_TEST_DRIVER_ANSWERS {
    // Read when the module fills its table.
    std::string driverName = "TestProc";
    bool fillAnswer = true;
    std::set<int> nullSlots;
    // Read at every call.
    RESULT_STATUS status{MODULE_SERVER, 0};
    int32_t batchAnswer = 0;
    PROCESSOR_TEXT_LIST commands;
    std::string channelCounts;
    // Written into the note of every result record the driver gets.
    std::string resultNote;
};

// The test program owns the answers and the calls, so the record outlives the module, and exports them by name;
// the module finds them when it fills its table. Answers are set before the calls they are for.
struct PROCESSOR_TEST_DRIVER_HOST {
    PROCESSOR_TEST_DRIVER_ANSWERS answers;

    void Reset()
    {
        std::lock_guard guard(lock_);
        answers = {};
        calls_.clear();
    }
    void Record(int slot, std::vector<std::string> args)
    {
        std::lock_guard guard(lock_);
        calls_.push_back({slot, std::move(args)});
    }
    std::vector<DRIVER_CALL> Calls()
    {
        std::lock_guard guard(lock_);
        return calls_;
    }
    std::vector<DRIVER_CALL> CallsOf(int slot)
    {
        std::vector<DRIVER_CALL> found;
        for (DRIVER_CALL& call : Calls())
            if (call.slot == slot)
                found.push_back(std::move(call));
        return found;
    }

private:
    std::mutex lock_;
    std::vector<DRIVER_CALL> calls_;
};

inline constexpr const char* kProcessorTestDriverHostExport = "ProcessorTestDriverHost";
using ProcessorTestDriverHostFunc = PROCESSOR_TEST_DRIVER_HOST*();
// The record, in ProcessorTestDriverHostRecord.cpp: a test program that loads the driver compiles it in and exports
// it.
extern "C" PROCESSOR_TEST_DRIVER_HOST* ProcessorTestDriverHost();
