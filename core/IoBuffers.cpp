#include "core/IoBuffers.h"

#include <algorithm>
#include <array>
#include <cstring>

CIOBuffer::CIOBuffer(size_t capacity) : data_(std::make_unique_for_overwrite<uint8_t[]>(capacity)), capacity_(capacity) {}

CRefPtr<CIOBuffer> CIOBuffer::CarryRest(const CIOBuffer* previous)
{
    const size_t rest = previous ? previous->length_ - previous->consumed_ : 0;
    auto next = CRefPtr<CIOBuffer>::Adopt(new CIOBuffer(rest + std::max(kReadSpace, rest)));
    if (rest > 0)
        std::memcpy(next->data_.get(), previous->data_.get() + previous->consumed_, rest);
    next->length_ = rest;
    return next;
}

void CIOBuffer::Consume(size_t bytes)
{
    consumed_ = std::min(length_, consumed_ + bytes);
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
