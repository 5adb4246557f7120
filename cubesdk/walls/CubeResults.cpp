/*
 * Builds the per-cube result records for wall operations and folds their statuses into one
 * summary. CCubeOutcomeCount tallies successes and failures, and Summary picks the code from the
 * two counts. The Append functions add one record per cube, and SetSequenceResults updates records
 * the caller already holds through pointers.
 */
#include "cubesdk/walls/CubeResults.h"

#include "cubesdk/tables/CubeSdkStatus.h"
#include "model/vocabulary/ResourceTypes.h"

DEVICE_CMD_RESULT MakeCubeResult(std::string_view command, const std::string& cubeId, RESULT_STATUS status)
{
    DEVICE_CMD_RESULT result;
    result.action = command;
    result.oid = cubeId;
    result.status = status;
    result.type = RT_UNIT;
    return result;
}

RESULT_STATUS CCubeOutcomeCount::Summary() const
{
    // The empty case is tested first, because zero failures would otherwise report success.
    if (succeeded_ + failed_ == 0)
        return RESULT_STATUS(MODULE_CUBESDK, 3);
    if (failed_ == 0)
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    // For example, 2 successes and 1 failure give CUBESDK_PARTLY_FAILED, and 0 successes with 3
    // failures give 2.
    return RESULT_STATUS(MODULE_CUBESDK, succeeded_ == 0 ? 2 : CUBESDK_PARTLY_FAILED);
}

void AppendFailureResults(RESULT_STATUS status, std::string_view command, const std::vector<const CProjector*>& cubes,
    std::list<DEVICE_CMD_RESULT>& results)
{
    for (const CProjector* cube : cubes)
        results.push_back(MakeCubeResult(command, cube->name, status));
}

void AppendReplyResults(std::string_view command, const std::vector<const CProjector*>& cubes,
    const CubeStatusMap& entries, std::list<DEVICE_CMD_RESULT>& results)
{
    for (const CProjector* cube : cubes) {
        // The reply is keyed by cube address, but each record names the cube.
        const auto entry = entries.find(cube->address);
        results.push_back(MakeCubeResult(command, cube->name,
            entry == entries.end() ? RESULT_STATUS(MODULE_CUBESDK, CUBESDK_CUBE_NOT_IN_REPLY) : entry->second));
    }
}

void SetSequenceResults(const std::map<uint32_t, DEVICE_CMD_RESULT*>& records, const std::vector<uint32_t>& sequences,
    RESULT_STATUS status)
{
    for (const uint32_t sequence : sequences) {
        const auto record = records.find(sequence);
        // Unknown sequence numbers are skipped. The mapped pointers are written through, so they
        // must still be valid.
        if (record != records.end())
            record->second->status = status;
    }
}
