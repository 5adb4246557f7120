#pragma once

#include <angelscript.h>

#include <atomic>
#include <cstdlib>

// Counts what AngelScript allocates in this process while it lives: a script compiled or run here, instead of in
// a worker, would count.
class InProcessScripts {
public:
    InProcessScripts() { AngelScript::asSetGlobalMemoryFunctions(Count, std::free); }
    ~InProcessScripts() { AngelScript::asResetGlobalMemoryFunctions(); }
    InProcessScripts(const InProcessScripts&) = delete;
    InProcessScripts& operator=(const InProcessScripts&) = delete;

    int Allocations() const { return allocations.load(); }

private:
    static void* Count(size_t size)
    {
        ++allocations;
        return std::malloc(size);
    }

    static inline std::atomic<int> allocations{0};
};
