#include "cubesdk/tables/TimeActions.h"

#include "cubesdk/tables/AutoScreenProtectTable.h"

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

} // namespace

TIME_ACTION_LIST& ScreenProtectActions()
{
    static TIME_ACTION_LIST actions;
    return actions;
}

TIME_ACTION_LIST& ShowModeActions()
{
    static TIME_ACTION_LIST actions;
    return actions;
}

uint32_t ScreenProtectActionTime(uint32_t startTime, int32_t advanceNofiyTime)
{
    // A full modulo, so a notice period longer than a day (or negative) still gives a second of the day.
    const int64_t due = static_cast<int64_t>(startTime % SECONDS_PER_DAY) - advanceNofiyTime;
    return static_cast<uint32_t>(((due % SECONDS_PER_DAY) + SECONDS_PER_DAY) % SECONDS_PER_DAY);
}

void RebuildScreenProtectActions()
{
    for (const auto& [wallId, record] : AutoScreenProtectTable()) {
        if (record->forbid)
            continue;
        for (const uint32_t startTime : record->startTimes) {
            ScreenProtectActions().push_back(
                std::make_unique<ScreenProtect>(ScreenProtectActionTime(startTime, record->advanceNofiyTime), wallId));
        }
    }
}
