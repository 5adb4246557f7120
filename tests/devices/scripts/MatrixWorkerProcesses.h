#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

// The matrix-script workers whose parent is the process, by process id; of this process by default.
std::vector<int> MatrixWorkersOf(int parent = 0);
// Whether the process is running (not waiting, not ended).
bool IsRunning(int pid);
// Waits at most the bound for a child of this process to end and reaps it; its wait status, or none.
std::optional<int> AwaitChildEnd(int pid, std::chrono::milliseconds bound);
// What this process holds in memory now.
size_t ResidentBytes();
