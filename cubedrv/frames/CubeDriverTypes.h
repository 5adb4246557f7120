#pragma once

#include "platform/ResultStatus.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Request and answer bytes. Drivers append requests; they never send.
using CubeBytes = std::vector<uint8_t>;
// Cube addresses of one request: the cube's own address, or empty when one request serves all cubes.
using CubeAddressList = std::vector<uint16_t>;
// Operation code -> value text.
using CubeOperationMap = std::map<uint32_t, std::string>;
// Answers of the cube-management service: one body per cube address (for batches per key and address).
using CubeReplyMap = std::map<uint16_t, CubeBytes>;
using CubeKeyedReplyMap = std::map<std::pair<uint32_t, uint16_t>, CubeBytes>;
using CubeStatusMap = std::map<uint16_t, RESULT_STATUS>;
// One cube's result in a batch commit, under the same key and address as its reply.
struct CUBE_COMMIT_RESULT {
    uint16_t address = 0;
    RESULT_STATUS status;
};
using CubeCommitResultMap = std::map<std::pair<uint32_t, uint16_t>, CUBE_COMMIT_RESULT>;
// Property name -> the answer bytes of its query.
using CubeAnswerMap = std::map<std::string, CubeBytes>;

// The property values of one input channel of one cube, in order; a name may repeat.
using CHANNEL_PARAM_LIST = std::vector<std::pair<std::string, std::string>>;

// Kind of a cube's service URL, and so of the link that carries its requests.
enum class CubeLinkKind : int32_t {
    Marrow = 0, // the cube-management service
    Tavik = 1,  // the serial bridge
    None = 255,
};

inline constexpr uint32_t CUBE_SIGNAL_ATTRIBUTE_NOT_GIVEN = 0x80000000;

// One window as the cube SDK hands it to a driver. For a window that covers whole cubes the first two
// placement values are the covered cube rows and columns and the other two are 0.
struct CUBE_DRIVER_WND_RECORD {
    uint32_t windowId = 0;
    uint32_t source = 0;
    std::array<int32_t, 4> placement{};
    uint32_t signalAttribute = CUBE_SIGNAL_ATTRIBUTE_NOT_GIVEN;
    uint8_t flag = 0;
    uint32_t displayMode = 0;
};

// The hardware texts of a cube record, each empty when unknown.
struct CUBE_HARDWARE_TEXTS {
    std::string mainBoardType;
    std::string mainVersion; // "a.b.c"
    std::string procVersion; // "a.b.c"
    std::string procBoardType;
};
