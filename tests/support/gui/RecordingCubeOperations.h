#pragma once

#include "gui/shell/seams/CubeOperations.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// One RunCubeOperation call as the SDK would have received it.
struct RECORDED_CUBE_CALL {
    std::string wallId;
    std::string cubeId;
    std::vector<std::pair<std::string, std::string>> operations;

    friend bool operator==(const RECORDED_CUBE_CALL&, const RECORDED_CUBE_CALL&) = default;
};

// A cube SDK that records every operation (from any thread) and answers the queries with what the test set,
// under the SDK's own tag: `answer` for every call, with `cubeResults` as its per-cube results for an operation,
// `channels` as the report of a successful channel query.
class CRecordingCubeOperations : public ICubeOperations {
public:
    RESULT_STATUS RunCubeOperation(const std::string& wallId, const std::string& cubeId,
        const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results) override;
    RESULT_STATUS GetCubeChannels(const std::string& wallId, const GRID_INDEX& cube, CUBE_HARDWAREINFO& info) override;
    RESULT_STATUS GetCubeModels(std::vector<CUBE_MODEL_ITEM>& models) override;

    std::vector<RECORDED_CUBE_CALL> Calls() const;

    RESULT_STATUS answer{MODULE_CUBESDK, 0};
    DEVICE_CMD_RESULT_LIST cubeResults;
    CUBE_HARDWAREINFO channels;
    // The walls and cube positions that channels were asked for.
    std::vector<std::pair<std::string, GRID_INDEX>> channelQueries;
    std::vector<CUBE_MODEL_ITEM> models;

private:
    mutable std::mutex lock_;
    std::vector<RECORDED_CUBE_CALL> calls_;
};
