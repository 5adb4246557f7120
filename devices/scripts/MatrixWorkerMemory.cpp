#include "devices/scripts/MatrixWorkerMemory.h"

#include "devices/scripts/MatrixScriptLimits.h"
#include "devices/scripts/MatrixWorkerProtocol.h"
#include "platform/DataSegmentLimit.h"

#include <angelscript.h>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kCountsItsMemory = true;
#else
constexpr bool kCountsItsMemory = false;
#endif

// A text within the limit holds at most this much while it grows: its length and the reserve that doubling gives.
constexpr size_t kMaxTextBlock = 2 * CMatrixScriptLimits::kMaxTextBytes + 1;

// The worker runs scripts on its one thread.
size_t held = 0;
bool scriptRunning = false;

bool PastTheCeiling(size_t size)
{
    const size_t before = held;
    return before > CMatrixScriptLimits::kMaxMemoryBytes || size > CMatrixScriptLimits::kMaxMemoryBytes - before;
}

} // namespace

bool LimitWorkerMemory()
{
    AngelScript::asSetGlobalMemoryFunctions(WorkerAllocate, WorkerFree);
    return kCountsItsMemory || LimitDataSegment(CMatrixScriptLimits::kMaxMemoryBytes);
}

void* WorkerAllocate(size_t size)
{
    if (kCountsItsMemory && PastTheCeiling(size))
        std::_Exit(kWorkerExitMemory);
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        std::_Exit(kWorkerExitMemory);
    if (kCountsItsMemory)
        held += malloc_usable_size(block);
    return block;
}

void* WorkerNew(size_t size)
{
    if (scriptRunning && size > kMaxTextBlock)
        std::_Exit(kWorkerExitTextSize);
    return WorkerAllocate(size);
}

void WorkerFree(void* block)
{
    // A block from before the count began may go too; the count never drops below nothing.
    if (kCountsItsMemory && block) {
        held -= std::min(held, malloc_usable_size(block));
    }
    std::free(block);
}

CScriptRunning::CScriptRunning()
{
    scriptRunning = true;
}

CScriptRunning::~CScriptRunning()
{
    scriptRunning = false;
}
