#include "tests/modules/PreviewTestModuleHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

// Loaded into the wall tests from a temporary work path as the preview server module: records its calls and
// answers through the test program's host record. Built a second time without DllStopPreview.

namespace {

PREVIEW_TEST_MODULE_HOST* Host()
{
    auto* find = reinterpret_cast<PreviewTestModuleHostFunc*>(dlsym(RTLD_DEFAULT, kPreviewTestModuleHostExport));
    return find ? find() : nullptr;
}

void Record(const std::string& call)
{
    if (PREVIEW_TEST_MODULE_HOST* host = Host())
        host->Record(call);
}

__attribute__((destructor)) void Unloaded()
{
    Record("unload");
}

} // namespace

extern "C" {

int DllInitHalvoran(int argument)
{
    Record("DllInitHalvoran " + std::to_string(argument));
    PREVIEW_TEST_MODULE_HOST* host = Host();
    return host ? host->answers.initAnswer : 0;
}

void DllUnInitHalvoran()
{
    Record("DllUnInitHalvoran");
}

uint64_t DllStartPreview(const char* roadsXml, char* url, size_t urlCapacity)
{
    Record(std::string("DllStartPreview ") + roadsXml);
    PREVIEW_TEST_MODULE_HOST* host = Host();
    if (!host)
        return 0x0001000100000001ull;
    const size_t length = std::min(host->answers.url.size(), urlCapacity);
    std::memcpy(url, host->answers.url.data(), length);
    if (length < urlCapacity)
        url[length] = '\0';
    return host->answers.startAnswer;
}

#ifndef PREVIEW_TEST_WITHOUT_STOP
void DllStopPreview(const char* url)
{
    Record(std::string("DllStopPreview ") + url);
}
#endif

void DllStartEcho()
{
    Record("DllStartEcho");
}
}
