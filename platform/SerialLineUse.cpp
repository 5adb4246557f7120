/*
 * Hands a use's line back to the serial handle table when the use is released or replaced by
 * another.
 */
#include "platform/SerialLineUse.h"

#include "platform/SerialHandleTable.h"

CSerialLineUse& CSerialLineUse::operator=(CSerialLineUse&& other) noexcept
{
    if (this != &other) {
        Release();
        line_ = std::exchange(other.line_, nullptr);
    }
    return *this;
}

bool CSerialLineUse::Release()
{
    // The pointer is cleared first, so releasing again, or destroying after a release, hands
    // nothing back twice.
    CSerialLine* line = std::exchange(line_, nullptr);
    return line && CSerialHandleTable::GetInstance().Release(*line);
}
