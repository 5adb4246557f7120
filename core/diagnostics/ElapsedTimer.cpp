/*
 * Writes a label now and, on End, the seconds since then.
 */
#include "core/diagnostics/ElapsedTimer.h"

#include "platform/Clock.h"

#include <iomanip>

CElapsedTimer::CElapsedTimer(std::ostream& out, std::string_view text, char separator)
    : out_(out), separator_(separator), start_(GetClock().Now())
{
    out_ << text;
}

void CElapsedTimer::End()
{
    const std::chrono::duration<double> seconds = GetClock().Now() - start_;
    // Six significant digits, so 0.0123456789 seconds prints as 0.0123457; the precision stays set
    // on out_ afterwards.
    out_ << " elapsed time=" << std::defaultfloat << std::setprecision(6) << seconds.count() << "s. " << separator_;
}
