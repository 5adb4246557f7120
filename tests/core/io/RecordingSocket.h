/*
 * Test doubles for the socket I/O layer. The connection counts connect and close callbacks and
 * copies every buffer it is handed. The listener creates one such connection per accepted peer and
 * keeps it in a list. Each records its change under a mutex and then notifies a condition
 * variable, so a test thread can block for up to ten seconds in WaitUntil or WaitForConnection
 * while I/O callbacks arrive. The listener's destructor closes the handle of each connection it
 * kept.
 */
#pragma once

#include "core/io/SocketOps.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// A connection that records what the I/O layer tells it and consumes nothing it reads.
class CRecordingConnection : public CVSocketIO {
public:
    struct READ {
        std::string bytes;
        size_t capacity;
    };

    void OnConnected(int, int) override { Note([this] { ++connected; }); }
    size_t OnRead(CIOBuffer& buffer) override
    {
        // Copies the bytes and the capacity as they are at the call, so later changes to the
        // buffer do not alter the record.
        Note([&] { reads.push_back({std::string(reinterpret_cast<const char*>(buffer.Data()), buffer.Size()), buffer.Capacity()}); });
        return 0;
    }
    void OnClosed() override { Note([this] { ++closed; }); }

    template <class Predicate>
    bool WaitUntil(Predicate predicate)
    {
        std::unique_lock lock(mutex);
        // Answers false if the predicate still fails after ten seconds. The predicate runs with
        // the mutex held, so it may read the public fields directly.
        return changed.wait_for(lock, std::chrono::seconds(10), predicate);
    }

    // Public so tests can read reads, connected and closed; outside WaitUntil, take this mutex
    // before reading them.
    std::mutex mutex;
    std::vector<READ> reads;
    int connected = 0;
    int closed = 0;

private:
    template <class Change>
    void Note(Change change)
    {
        {
            std::lock_guard lock(mutex);
            change();
        }
        // Notifies after the lock is released, so a woken waiter can take the mutex at once.
        changed.notify_all();
    }

    std::condition_variable changed;
};

// A listener whose accepted peers become recording connections, which it keeps.
class CRecordingListener : public CVSocketIO {
public:
    CVSocketIO* OnAccept(const std::string&, uint16_t) override
    {
        auto* connection = new CRecordingConnection;
        {
            std::lock_guard lock(mutex_);
            accepted_.emplace_back(connection);
        }
        changed_.notify_all();
        return connection;
    }

    CRefPtr<CRecordingConnection> WaitForConnection()
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !accepted_.empty(); });
        // On timeout this answers an empty pointer; otherwise it answers the first accepted
        // connection, even if more have arrived since.
        return accepted_.empty() ? CRefPtr<CRecordingConnection>() : accepted_.front();
    }

    ~CRecordingListener() override
    {
        for (const auto& connection : accepted_)
            connection->Context().CloseHandle();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<CRefPtr<CRecordingConnection>> accepted_;
};
