// The matrix-script worker's operator new and delete: every block goes through the worker's memory rules
// (MatrixWorkerMemory.h), and none is ever null. The aligned forms keep the library's own pair.
#include "devices/scripts/MatrixWorkerMemory.h"

#include <cstddef>
#include <new>

void* operator new(std::size_t size)
{
    return WorkerNew(size);
}

void* operator new[](std::size_t size)
{
    return WorkerNew(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return WorkerNew(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return WorkerNew(size);
}

void operator delete(void* block) noexcept
{
    WorkerFree(block);
}

void operator delete[](void* block) noexcept
{
    WorkerFree(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    WorkerFree(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    WorkerFree(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    WorkerFree(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    WorkerFree(block);
}
