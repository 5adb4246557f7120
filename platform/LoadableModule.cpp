/*
 * Keeps at most one dlopen handle, which Close, a new Open and the destructor each release.
 */
#include "platform/LoadableModule.h"

#include <dlfcn.h>

CLoadableModule::~CLoadableModule()
{
    Close();
}

bool CLoadableModule::Open(const std::string& absolutePath, std::string& error)
{
    // The earlier module is dropped even when the new path is then refused.
    Close();
    if (absolutePath.empty() || absolutePath.front() != '/') {
        error = "not an absolute path";
        return false;
    }
    // With RTLD_NOW, an unresolved symbol fails the load here rather than at its first use.
    handle_ = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error = reason ? reason : "the module does not load";
    }
    return handle_ != nullptr;
}

void* CLoadableModule::Find(const char* name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

void CLoadableModule::Close()
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}
