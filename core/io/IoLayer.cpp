/*
 * Owns one process-wide io_context served by two threads. A work guard keeps run() from returning
 * while there is nothing to do. Start and stop share one mutex, so a second init only answers.
 */
#include "core/io/IoLayer.h"

#include "core/io/IoService.h"
#include "platform/DebugOutput.h"
#include "platform/ProgramThread.h"

#include <asio/executor_work_guard.hpp>

#include <mutex>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kIoThreads = 2;

struct IO_LAYER {
    asio::io_context context;
    std::mutex mutex;
    bool started = false;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<CProgramThread> threads;

    ~IO_LAYER() { Stop(); }

    void Stop()
    {
        // The threads are moved out under the lock and joined after it is released, so no join
        // waits while holding the mutex.
        std::vector<CProgramThread> running;
        {
            std::lock_guard lock(mutex);
            // Dropping the guard and stopping the context make run() return in every I/O thread.
            work.reset();
            context.stop();
            running.swap(threads);
        }
        for (CProgramThread& thread : running)
            thread.join();
    }
};

IO_LAYER& Layer()
{
    static IO_LAYER layer;
    return layer;
}

// An exception out of a completion ends only that completion; the thread goes on serving the others.
void RunIoThread(asio::io_context& context)
{
    for (;;) {
        try {
            // A normal return means the context was stopped or ran out of work. After a caught
            // exception, run() is entered again.
            context.run();
            return;
        } catch (const std::exception& error) {
            OutputDebugString(std::string("\nI/O completion failed: ") + error.what());
        }
    }
}

} // namespace

RESULT_STATUS IoStatus(uint32_t code)
{
    return RESULT_STATUS(MODULE_IO, code);
}

RESULT_STATUS IoSystemStatus(const std::error_code& error)
{
    // The errno value becomes the code under MODULE_IO_SYSTEM.
    return RESULT_STATUS(MODULE_IO_SYSTEM, static_cast<uint32_t>(error.value()));
}

asio::io_context& IoContext()
{
    return Layer().context;
}

RESULT_STATUS IoLayerInit()
{
    IO_LAYER& layer = Layer();
    std::lock_guard lock(layer.mutex);
    if (layer.started)
        return IoStatus(0);
    try {
        // The guard is set before any thread starts, so no thread finds the context without work
        // and returns at once.
        layer.work.emplace(layer.context.get_executor());
        for (int i = 0; i < kIoThreads; ++i)
            layer.threads.emplace_back([&context = layer.context] { RunIoThread(context); });
    } catch (const std::system_error& error) {
        layer.work.reset();
        return IoSystemStatus(error.code());
    }
    layer.started = true;
    return IoStatus(0);
}

void IoLayerShutdown()
{
    Layer().Stop();
}
