#pragma once

#include "model/records/RoadRecords.h"
#include "platform/LoadableModule.h"
#include "platform/ResultStatus.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

// The preview server module's entries. Texts cross as UTF-8; the road list as the archive's "spathroad" item
// list. DllStartPreview writes the stream's URL NUL-terminated into the buffer and answers a 64-bit status.
using DllInitHalvoranFunc = int(int);
using DllUnInitHalvoranFunc = void();
using DllStartPreviewFunc = uint64_t(const char* roadsXml, char* url, size_t urlCapacity);
using DllStopPreviewFunc = void(const char* url);

// The module's file in the work path.
inline constexpr char kPreviewModuleFile[] = "libHalvoran.so";

// The five entries in their order (DllStartEcho is resolved but never called, and may be missing), then the
// module itself.
struct PREVIEW_MODULE {
    DllInitHalvoranFunc* initHalvoran = nullptr;
    DllUnInitHalvoranFunc* unInitHalvoran = nullptr;
    DllStartPreviewFunc* startPreview = nullptr;
    DllStopPreviewFunc* stopPreview = nullptr;
    void* startEcho = nullptr;
    CLoadableModule module;
};

// Loads the module from the absolute path and initialises it with 0. Null, the module closed again, when it
// does not load, lacks one of the first four entries or does not answer 0.
std::unique_ptr<PREVIEW_MODULE> LoadPreviewModule(const std::string& path);
// Starts the stream of the roads: the URL on success, else the module's status. A URL that does not fit the
// buffer fails with 0x10001:0x3007.
RESULT_STATUS StartPreview(PREVIEW_MODULE& module, const std::list<SPATH_ROAD>& roads, std::string& url);
