#pragma once

#include "cubesdk/tables/AutoScreenProtectTable.h"
#include "platform/Event.h"
#include "platform/ProgramThread.h"

#include <atomic>
#include <memory>
#include <mutex>

// What a cube wall keeps of its screen protection: its record of the settings table, the protection thread
// with its stop event (both absent while no thread was started), and the lock under which these two change.
// The thread takes neither this lock nor the wall's, so stopping it under the lock cannot deadlock.
struct WALL_SCREEN_PROTECT {
    AUTO_SCREEN_PROTECT_PTR record;
    CProgramThread thread;
    std::shared_ptr<CEvent> stopEvent;
    // Set while the thread works; cleared by the thread before it announces its end.
    std::atomic<bool> running{false};
    std::mutex lock;
};

// Under the wall's lock: signals the stop event, waits for the thread without a time-out and drops both.
// Nothing happens when there is neither.
void StopScreenProtect(WALL_SCREEN_PROTECT& wall);
