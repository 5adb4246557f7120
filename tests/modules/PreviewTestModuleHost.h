#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// What the test preview module answers, and its calls in order: "DllInitHalvoran 0",
// "DllStartPreview <road list>", "DllStopPreview <url>", "DllUnInitHalvoran", and "unload" when the module
// leaves the process. The test program owns the record, so it outlives the module, and exports it by name.
// Answers are set before the calls they are for; calls may come from several threads.
struct PREVIEW_TEST_MODULE_ANSWERS {
    int initAnswer = 0;
    // 0x10001:0.
    uint64_t startAnswer = 0x0001000100000000ull;
    // Written into the caller's buffer as far as it fits; the NUL only when there is room for it.
    std::string url = "rtsp://127.0.0.1:554/x";
};

struct PREVIEW_TEST_MODULE_HOST {
    PREVIEW_TEST_MODULE_ANSWERS answers;
    std::vector<std::string> calls;
    std::mutex lock;

    void Record(const std::string& call)
    {
        std::lock_guard guard(lock);
        calls.push_back(call);
    }
    void Reset()
    {
        std::lock_guard guard(lock);
        answers = {};
        calls.clear();
    }
};

inline constexpr const char* kPreviewTestModuleHostExport = "PreviewTestModuleHost";
using PreviewTestModuleHostFunc = PREVIEW_TEST_MODULE_HOST*();
