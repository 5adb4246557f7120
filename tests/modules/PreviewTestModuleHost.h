#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the test preview module answers, and its calls in order: "DllInitHalvoran 0",
// "DllStartPreview <road list>", "DllStopPreview <url>", "DllUnInitHalvoran", and "unload" when the module
// leaves the process. The test program owns the record, so it outlives the module, and exports it by name.
struct PREVIEW_TEST_MODULE_HOST {
    int initAnswer = 0;
    // 0x10001:0.
    uint64_t startAnswer = 0x0001000100000000ull;
    // Written into the caller's buffer as far as it fits; the NUL only when there is room for it.
    std::string url = "rtsp://127.0.0.1:554/x";
    std::vector<std::string> calls;
};

inline constexpr const char* kPreviewTestModuleHostExport = "PreviewTestModuleHost";
using PreviewTestModuleHostFunc = PREVIEW_TEST_MODULE_HOST*();
