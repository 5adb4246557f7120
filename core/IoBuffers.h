#pragma once

#include "core/IoRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// A read buffer: the bytes received so far, of which the owner's on-read consumes a leading part.
class CIOBuffer : public TRefCounted<IBuffer> {
public:
    static constexpr size_t kReadSpace = 4096;

    explicit CIOBuffer(size_t capacity);

    // A new buffer holding the unconsumed rest of the previous one (none for the first read) at its start,
    // with room for 4096 more bytes, or as many as the rest holds when that is more, so that a frame that
    // arrives in many reads is not copied once per read.
    static CRefPtr<CIOBuffer> CarryRest(const CIOBuffer* previous);

    size_t Size() const override { return length_; }
    const uint8_t* Data() const override { return data_.get(); }
    size_t Capacity() const { return capacity_; }

    uint8_t* FreeSpace() { return data_.get() + length_; }
    size_t FreeBytes() const { return capacity_ - length_; }
    void Received(size_t bytes) { length_ += bytes; }
    // At most what the buffer holds counts.
    void Consume(size_t bytes);

private:
    std::unique_ptr<uint8_t[]> data_;
    size_t capacity_;
    size_t length_ = 0;
    size_t consumed_ = 0;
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
