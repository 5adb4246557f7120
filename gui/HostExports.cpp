#include "core/HostExports.h"

#include "platform/WorkPath.h"

// The functions that the program exports by name for the modules running in it.

extern "C" const char* GetKOLMWorkPath()
{
    static const std::string workPath = OptionWorkPathOf(ExecutablePath());
    return workPath.c_str();
}
