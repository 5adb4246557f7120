#include "core/io/IoBuffers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

CIOBuffer::CIOBuffer(size_t capacity)
{
    Reallocate(capacity);
}

CRefPtr<CIOBuffer> CIOBuffer::Copy(const uint8_t* bytes, size_t size)
{
    auto copy = CRefPtr<CIOBuffer>::Adopt(new CIOBuffer(size));
    if (size > 0)
        std::memcpy(copy->data_.get(), bytes, size);
    copy->length_ = size;
    return copy;
}

void CIOBuffer::Reallocate(size_t capacity)
{
    // realloc may move large blocks by remapping their pages rather than copying them; counted as a copy all the same.
    auto* grown = static_cast<uint8_t*>(std::realloc(data_.get(), std::max<size_t>(capacity, 1)));
    if (!grown)
        throw std::bad_alloc();
    static_cast<void>(data_.release());
    data_.reset(grown);
    capacity_ = capacity;
}

void CIOBuffer::Consume(size_t bytes)
{
    const size_t consumed = std::min(length_, bytes);
    if (consumed == 0)
        return;
    // What stays is the start of a frame still arriving; it moves once, and stays put until the frame is whole.
    length_ -= consumed;
    if (length_ > 0) {
        std::memmove(data_.get(), data_.get() + consumed, length_);
        copied_ += length_;
    }
}

void CIOBuffer::MakeRoom()
{
    if (length_ == 0 && capacity_ > kIdleCapacity) {
        data_.reset();
        Reallocate(kReadSpace);
        return;
    }
    if (FreeBytes() >= kReadSpace)
        return;
    // Doubling keeps the copies of a growing frame to about its own size in all.
    copied_ += length_;
    Reallocate(length_ + std::max(kReadSpace, length_));
}

CHeartBuffer& CHeartBuffer::Instance()
{
    // Never destroyed: an I/O thread may still be sending it while the process exits.
    static CHeartBuffer& heart = *new CHeartBuffer;
    return heart;
}

namespace {

// Eight little-endian words; word 1 is the heartbeat code.
constexpr std::array<uint8_t, 32> kHeartFrame{0, 0, 0, 0, 1};

} // namespace

size_t CHeartBuffer::Size() const
{
    return kHeartFrame.size();
}

const uint8_t* CHeartBuffer::Data() const
{
    return kHeartFrame.data();
}
