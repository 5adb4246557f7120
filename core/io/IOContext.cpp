/*
 * Sends writes on a connection one at a time. The first caller marks the connection as writing and
 * sends at once. Later callers queue up to the byte limit, and each completion pulls the next
 * buffer through TakeNextWrite.
 */
#include "core/io/IOContext.h"

#include "core/io/IoLayer.h"

#include <atomic>

namespace {

std::atomic<size_t> maxWaitingBytes{size_t{64} << 20};

} // namespace

size_t CIOContext::MaxWaitingBytes()
{
    return maxWaitingBytes.load();
}

void CIOContext::SetMaxWaitingBytes(size_t bytes)
{
    maxWaitingBytes.store(bytes);
}

RESULT_STATUS CIOContext::Write(IBuffer& buffer)
{
    bool overflow = false;
    {
        std::lock_guard lock(writeLock_);
        if (!writing_) {
            writing_ = true;
        } else if (waitingBytes_ + buffer.Size() <= MaxWaitingBytes()) {
            waiting_.emplace_back(&buffer);
            waitingBytes_ += buffer.Size();
            return IoStatus(0);
        } else {
            overflow = true;
        }
    }
    if (overflow) {
        CloseHandle();
        return IoStatus(IO_CLOSED);
    }
    const RESULT_STATUS status = SendNow(CRefPtr<IBuffer>(&buffer));
    // When the send cannot start, everything queued is dropped and the connection becomes idle
    // again.
    if (status.Failed()) {
        std::lock_guard lock(writeLock_);
        writing_ = false;
        waiting_.clear();
        waitingBytes_ = 0;
    }
    return status;
}

CRefPtr<IBuffer> CIOContext::TakeNextWrite()
{
    std::lock_guard lock(writeLock_);
    if (waiting_.empty()) {
        writing_ = false;
        return {};
    }
    CRefPtr<IBuffer> next = std::move(waiting_.front());
    waiting_.pop_front();
    waitingBytes_ -= next->Size();
    return next;
}
