/*
 * Sets RLIMIT_DATA to the given bytes, both the soft limit and the hard limit.
 */
#include "platform/DataSegmentLimit.h"

#include <sys/resource.h>

bool LimitDataSegment(size_t bytes)
{
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_DATA, &limit) == 0;
}
