#include "spath/graph/SPathSets.h"

#include "spath/graph/SPathDevice.h"

namespace {

uint64_t OrderOf(const CSPathDevice* device)
{
    return device ? device->sequence : 0;
}

} // namespace

bool SPathDeviceOrder::operator()(const CSPathDevice* left, const CSPathDevice* right) const
{
    return OrderOf(left) < OrderOf(right);
}

bool SPathDeviceHandleOrder::operator()(const std::shared_ptr<CSPathDevice>& left,
                                        const std::shared_ptr<CSPathDevice>& right) const
{
    return OrderOf(left.get()) < OrderOf(right.get());
}

bool SPathPortOrder::operator()(const SPATH_DEVICE_PORT& left, const SPATH_DEVICE_PORT& right) const
{
    if (OrderOf(left.first) != OrderOf(right.first))
        return OrderOf(left.first) < OrderOf(right.first);
    return static_cast<unsigned>(left.second) < static_cast<unsigned>(right.second);
}
