#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

// An export of this program, found by name as a module finds it.
template <class Function>
Function& ProgramExport(const char* name)
{
    auto* function = reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
    if (!function)
        throw std::runtime_error(std::string("no export ") + name);
    return *function;
}
