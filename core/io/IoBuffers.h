#pragma once

#include "core/io/IoRef.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// The read buffer of one connection, reused by every read on it: the bytes received and not yet consumed, at
// its start, then free space for the next read. A frame that arrives in many small reads stays where it is;
// each received byte is copied at most a few times (when the buffer grows, and once to the start after the
// frames before it were consumed), whatever the sizes of the reads.
class CIOBuffer : public TRefCounted<IBuffer> {
public:
    static constexpr size_t kReadSpace = 4096;
    // An empty buffer larger than this goes back to kReadSpace, so an idle connection holds little.
    static constexpr size_t kIdleCapacity = 64 * 1024;

    explicit CIOBuffer(size_t capacity = kReadSpace);
    // A buffer of its own holding these bytes, for work that outlives the read.
    static CRefPtr<CIOBuffer> Copy(const uint8_t* bytes, size_t size);

    size_t Size() const override { return length_; }
    const uint8_t* Data() const override { return data_.get(); }
    size_t Capacity() const { return capacity_; }

    uint8_t* FreeSpace() { return data_.get() + length_; }
    size_t FreeBytes() const { return capacity_ - length_; }
    void Received(size_t bytes) { length_ += bytes; }
    // Drops that many bytes from the start (at most what the buffer holds); the rest moves to the start.
    void Consume(size_t bytes);
    // Room for the next read: 4096 free bytes at least, or as many as the buffer holds when it grows.
    void MakeRoom();

    // The bytes copied inside the buffer since it was made (growing and moving the rest to the start).
    uint64_t CopiedBytes() const { return copied_; }

private:
    struct FREE {
        void operator()(uint8_t* data) const { std::free(data); }
    };
    void Reallocate(size_t capacity);

    std::unique_ptr<uint8_t, FREE> data_;
    size_t capacity_ = 0;
    size_t length_ = 0;
    uint64_t copied_ = 0;
};

// The heartbeat frame, the words 0, 1, 0, 0, 0, 0, 0, 0: one static object whose references count nothing.
class CHeartBuffer : public IBuffer {
public:
    static CHeartBuffer& Instance();

    void AddRef() override {}
    void Release() override {}
    size_t Size() const override;
    const uint8_t* Data() const override;

private:
    CHeartBuffer() = default;
};

// A reply frame: its header and body bytes.
class CStringStreamBuffer : public TRefCounted<IBuffer> {
public:
    explicit CStringStreamBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

    size_t Size() const override { return bytes_.size(); }
    const uint8_t* Data() const override { return reinterpret_cast<const uint8_t*>(bytes_.data()); }

private:
    std::string bytes_;
};
