#pragma once

#include <cstddef>

// Holds the calling process's data (its heap and every private writable mapping) to that many bytes from now on,
// so that an allocation past it fails; the process cannot raise the limit again. False when the system refused.
bool LimitDataSegment(size_t bytes);
