#pragma once

#include "core/io/IoRef.h"
#include "platform/ResultStatus.h"

#include <cstddef>
#include <deque>
#include <mutex>

// What the I/O layer keeps for one handle besides the handle: the writes waiting behind the one in flight.
// Writes on one connection go out one after the other, whole and in the order asked for.
class CIOContext : public TRefCounted<IRef> {
public:
    // More replies than this waiting on one connection close it: 64 MiB unless set otherwise.
    static size_t MaxWaitingBytes();
    static void SetMaxWaitingBytes(size_t bytes);

    // Sends the buffer now, or after the writes already asked for.
    RESULT_STATUS Write(IBuffer& buffer);

    // Closes the handle under the handle lock; true when it was open.
    virtual bool CloseHandle() = 0;

protected:
    // Starts sending one buffer; the write's completion asks for the next one.
    virtual RESULT_STATUS SendNow(CRefPtr<IBuffer> buffer) = 0;
    // After a buffer went out whole: the next waiting one, or none, which leaves the connection idle.
    CRefPtr<IBuffer> TakeNextWrite();

    // Guards the handle: every use of it and its closing happen under this lock.
    std::mutex handleLock_;

private:
    std::mutex writeLock_;
    std::deque<CRefPtr<IBuffer>> waiting_;
    size_t waitingBytes_ = 0;
    bool writing_ = false;
};
