/*
 * Spaces a drain's looks at its queue on the program's clock, and ends them once progress stops
 * for the bound.
 */
#include "platform/SerialStallWatch.h"

#include "platform/Clock.h"

namespace {

// At 9600 baud about two bytes leave in this time.
constexpr std::chrono::milliseconds kLookInterval{2};

} // namespace

CSerialStallWatch::CSerialStallWatch(std::chrono::milliseconds stallBound)
    : clock_(GetClock()), stallBound_(stallBound), lastProgress_(clock_.Now())
{
}

void CSerialStallWatch::Progressed()
{
    lastProgress_ = clock_.Now();
}

bool CSerialStallWatch::NextLook()
{
    // The check comes before the sleep: with a 2000 ms bound and no progress, about a thousand 2
    // ms looks pass before false.
    if (clock_.Now() - lastProgress_ >= stallBound_)
        return false;
    clock_.Sleep(kLookInterval);
    return true;
}
