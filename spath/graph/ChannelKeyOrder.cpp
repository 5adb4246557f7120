/*
 * Orders channel keys by name, then channel, then flag, as a strict weak ordering.
 */
#include "spath/SPathApi.h"

#include <tuple>

bool CompareChannelKey(const SPATH_CHANNEL_KEY& left, const SPATH_CHANNEL_KEY& right)
{
    return std::tie(left.name, left.channel, left.flag) < std::tie(right.name, right.channel, right.flag);
}
