#pragma once

#include <cstdint>

// The signal-output codes that AP processors expect in place of the signal types. Filled once by the run step
// before the server starts, read-only afterwards.
void BuildSignalPairTable();
// Replaces the code by its AP counterpart when the table holds it; leaves it otherwise.
void ConvertAPSignalOut(uint32_t& signalOut);
