#pragma once

#include "cubedrv/drivers/Projector.h"

#include <cstdint>
#include <list>
#include <map>
#include <string_view>
#include <vector>

// Per-cube results of the SDK's wall operations: the command name, the cube id as detail, the status and the
// cube's resource type.
DEVICE_CMD_RESULT MakeCubeResult(std::string_view command, const std::string& cubeId, RESULT_STATUS status);

// Counts the outcomes of a list operation's cube results for its summary.
class CCubeOutcomeCount {
public:
    void Count(RESULT_STATUS status) { ++(status.Succeeded() ? succeeded_ : failed_); }
    // 0x30001 with 0 when all succeeded, 1 when some did, 2 when none did, 3 when nothing was run.
    RESULT_STATUS Summary() const;

private:
    size_t succeeded_ = 0;
    size_t failed_ = 0;
};

// One result per cube with the status.
void AppendFailureResults(RESULT_STATUS status, std::string_view command, const std::vector<const CProjector*>& cubes,
    std::list<DEVICE_CMD_RESULT>& results);
// One result per cube with its reply entry (by cube address), or 0x30001:0x1011 when the reply has none.
void AppendReplyResults(std::string_view command, const std::vector<const CProjector*>& cubes,
    const CubeStatusMap& entries, std::list<DEVICE_CMD_RESULT>& results);
// Sets the status of the record of each listed sequence number that is known.
void SetSequenceResults(const std::map<uint32_t, DEVICE_CMD_RESULT*>& records, const std::vector<uint32_t>& sequences,
    RESULT_STATUS status);
