/*
 * Gives the shared-pointer and (device, channel) orderings of the search sets, both built on the
 * device creation order of SPathDeviceOrder.
 */
#include "spath/graph/SPathSets.h"

#include "spath/graph/SPathDevice.h"

bool SPathDeviceHandleOrder::operator()(const std::shared_ptr<CSPathDevice>& left,
                                        const std::shared_ptr<CSPathDevice>& right) const
{
    return SPathDeviceOrder()(left.get(), right.get());
}

bool SPathPortOrder::operator()(const SPATH_DEVICE_PORT& left, const SPATH_DEVICE_PORT& right) const
{
    const SPathDeviceOrder order;
    if (order(left.first, right.first))
        return true;
    if (order(right.first, left.first))
        return false;
    // As unsigned, channel -1 becomes the largest value, so it sorts after every channel from 0
    // up.
    return static_cast<unsigned>(left.second) < static_cast<unsigned>(right.second);
}
