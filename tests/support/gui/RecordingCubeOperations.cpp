/*
 * Answers cube SDK calls from the fields the test set and keeps a log of operations under a mutex,
 * read back as a copy through Calls.
 */
#include "support/gui/RecordingCubeOperations.h"

RESULT_STATUS CRecordingCubeOperations::RunCubeOperation(const std::string& wallId, const std::string& cubeId,
    const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results)
{
    // Appended after what the caller's list already holds, not in place of it.
    results.insert(results.end(), cubeResults.begin(), cubeResults.end());
    RECORDED_CUBE_CALL call{wallId, cubeId, {}};
    for (const CUBE_OPERATION_ITEM& operation : operations)
        call.operations.emplace_back(operation.name, operation.value);
    // The lock covers the operation log alone, which Calls copies under the same lock.
    std::lock_guard guard(lock_);
    calls_.push_back(std::move(call));
    return answer;
}

RESULT_STATUS CRecordingCubeOperations::GetCubeChannels(
    const std::string& wallId, const GRID_INDEX& cube, CUBE_HARDWAREINFO& info)
{
    channelQueries.emplace_back(wallId, cube);
    // As the SDK adapter: the status always lands in the report, the channels only on success.
    if (answer.Succeeded()) {
        info = channels;
        info.index = cube;
    }
    info.status = answer;
    return answer;
}

RESULT_STATUS CRecordingCubeOperations::GetCubeModels(std::vector<CUBE_MODEL_ITEM>& items)
{
    // The models are handed over whatever answer says.
    items = models;
    return answer;
}

std::vector<RECORDED_CUBE_CALL> CRecordingCubeOperations::Calls() const
{
    std::lock_guard guard(lock_);
    return calls_;
}
