#pragma once

#include <cstddef>

// How the matrix-script worker takes memory. All it allocates goes through these functions: AngelScript's memory
// functions and, in the worker program, operator new. A block that cannot be had ends the worker with
// kWorkerExitMemory, so nothing runs on after the memory ran out and no caller ever sees a null block. The ceiling
// is the operating system's limit of the worker's data; where the sanitisers' shadow memory keeps that limit from
// applying, the worker counts what it holds against the same ceiling itself.

// Puts the worker under its ceiling and makes AngelScript allocate through WorkerAllocate; false when the system
// refused the limit.
bool LimitWorkerMemory();

void* WorkerAllocate(size_t size);
// For operator new. While a script runs, every such block is for a text (AngelScript's own blocks and arrays come
// through WorkerAllocate): one of more than a text within the limit may reserve as it grows ends the worker with
// kWorkerExitTextSize before it is made.
void* WorkerNew(size_t size);
void WorkerFree(void* block);

// Marks the time a script runs, for WorkerNew.
class CScriptRunning {
public:
    CScriptRunning();
    ~CScriptRunning();
    CScriptRunning(const CScriptRunning&) = delete;
    CScriptRunning& operator=(const CScriptRunning&) = delete;
};
