/*
 * Runs one query per distinct non-empty name found in the caller's value records and writes the
 * answers back into those records. The names come from a std::set, so they run in sorted order and
 * a repeated name is asked only once. Each record returned by QueryOperation is tagged with the
 * name and counted for the summary.
 */
#include "cubesdk/links/SerialPort.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"

#include <set>

namespace {

// A query of a panel fails with code 3 when the panel did not answer within the serial time-out: it is not asked
// the remaining names, each of which would wait as long again.
constexpr uint32_t kNoAnswerInTime = qov2::SERIAL_TIMED_OUT;

} // namespace

RESULT_STATUS CCubeWall::QueryOperationList(
    const std::string& cubeId, DEVICE_CMD_RESULT_LIST& results, std::vector<CUBE_VALUE_RECORD>& values)
{
    std::lock_guard lock(operationLock_);
    std::set<std::string> names;
    for (const CUBE_VALUE_RECORD& record : values) {
        if (!record.name.empty())
            names.insert(record.name);
    }
    const CUBE_WALL_DRIVER* cube = DriverNamed(cubeId);
    // An empty or unknown id is never treated as a panel, so a time-out then does not stop the
    // list.
    const bool panel = cube && (Is08LCDCube(*cube->driver) || IsQYRLCDCube(*cube->driver));
    CCubeOutcomeCount outcomes;
    for (const std::string& name : names) {
        CUBE_OPERATION_QUERY query{name, {}};
        DEVICE_CMD_RESULT_LIST queried;
        std::vector<CUBE_VALUE_RECORD> reported;
        const RESULT_STATUS status = QueryOperation(query, cubeId, queried, reported);
        if (status.Failed()) {
            results.push_back(MakeCubeResult(name, cubeId, status));
            outcomes.Count(status);
            if (status.code == kNoAnswerInTime && panel)
                break;
            continue;
        }
        for (DEVICE_CMD_RESULT& result : queried) {
            result.action = name;
            outcomes.Count(result.status);
            results.push_back(std::move(result));
        }
        // With no reported values, a placeholder that has the name and no values clears that
        // name's records below.
        if (reported.empty())
            reported.push_back({name, {}});
        for (const CUBE_VALUE_RECORD& answer : reported) {
            for (CUBE_VALUE_RECORD& record : values) {
                // Every record with the name is overwritten, so duplicate records all get the same
                // values.
                if (record.name == answer.name)
                    record.values = answer.values;
            }
        }
    }
    return outcomes.Summary();
}
