/*
 * Reduces per-item statuses to one list status: OK when all items succeeded or the list is empty,
 * partial when only some succeeded, and otherwise the first item's status.
 */
#include "store/manager/ResourceOpResult.h"

#include <algorithm>

RESULT_STATUS ListStatus(const std::vector<RESULT_STATUS>& items)
{
    const auto succeeded = std::count_if(items.begin(), items.end(), [](const RESULT_STATUS& s) { return s.Succeeded(); });
    if (static_cast<size_t>(succeeded) == items.size())
        return ResMgrStatus(RESMGR_OK);
    if (succeeded > 0)
        return ResMgrStatus(RESMGR_PARTIAL);
    return items.front();
}
