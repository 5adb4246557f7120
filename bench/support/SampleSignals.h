#pragma once

#include "model/records/ResourceRecords.h"

#include <cstdint>
#include <list>

// Detailed signal records as a control room has them: unique ids and names, mixed outputs, an address and a
// port in the extra parameters. The same count always gives the same records.
std::list<ZOLT_RESOURCE_PTR> SampleSignals(int64_t count);
