#pragma once

#include "platform/SerialLine.h"

#include <utility>

// One use of a shared serial line, handed out by the serial handle table (CSerialHandleTable::Acquire). The line
// stays while a use of it lives; a device that failed is opened again by the next turn. A use that is given back
// (Release, assignment or destruction) forgets its line, so no user can reach a descriptor whose use it no longer
// holds.
class CSerialLineUse {
public:
    CSerialLineUse() = default;
    ~CSerialLineUse() { Release(); }
    CSerialLineUse(CSerialLineUse&& other) noexcept : line_(std::exchange(other.line_, nullptr)) {}
    CSerialLineUse& operator=(CSerialLineUse&& other) noexcept;
    CSerialLineUse(const CSerialLineUse&) = delete;
    CSerialLineUse& operator=(const CSerialLineUse&) = delete;

    // Whether the use holds a line.
    explicit operator bool() const { return line_ != nullptr; }
    // The line's descriptor, -1 without a line or while it is broken: to tell lines apart, not to reach the device.
    int Descriptor() const { return line_ ? line_->Descriptor() : -1; }
    // This user's turn on the line; only for a use that holds one. The turn ends before the use is given back.
    CSerialLineAccess Access() const { return CSerialLineAccess(*line_); }
    // Gives the use back: true when that closed the device.
    bool Release();

private:
    friend class CSerialHandleTable;
    explicit CSerialLineUse(CSerialLine& line) : line_(&line) {}

    CSerialLine* line_ = nullptr;
};
