#pragma once

#include <string>

// A shared module of another maker, loaded by its absolute path only (the loader's own search path is never
// used) and closed with the object.
class CLoadableModule {
public:
    CLoadableModule() = default;
    ~CLoadableModule();
    CLoadableModule(const CLoadableModule&) = delete;
    CLoadableModule& operator=(const CLoadableModule&) = delete;

    // False, with the loader's reason in error, for a relative path or a file that does not load.
    bool Open(const std::string& absolutePath, std::string& error);
    // Null when the module is closed or does not export the name.
    void* Find(const char* name) const;
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
};
