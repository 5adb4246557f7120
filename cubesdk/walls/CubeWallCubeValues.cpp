/*
 * Reads named values from a cube and works out the resolution class of a signal. ReadCubeValues
 * fills each requested name from the driver's hardware info, or else through QueryOperation, and
 * stops at the first failure. ReadVersionValues requests three version names by that path.
 * GetSignalResolution starts from format 1 and class 0. For Marrow cubes it takes the class from
 * the signal type where it can; otherwise it reads the board type to decide on class 12 in format
 * 2.
 */
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"

#include <optional>

namespace {

constexpr std::string_view kMainVersion = "softwareVersion_MainMCU";
constexpr std::string_view kBoardType = "BoardType_Proc";
// Processing boards on which some signal types take class 12 in format 2.
constexpr std::string_view kBoardFMP19 = "HN86FMP19";
constexpr std::string_view kBoardYO19II = "HN86YO19II";
constexpr int32_t kBoardClass = 12;
constexpr uint8_t kBoardFormat = 2;

// The class that the signal type alone gives a Marrow cube; none when its board decides.
std::optional<int32_t> ClassOfSignalType(bool inputSide, int32_t type)
{
    // On the output side only type 11 has a fixed class (10). On the input side, for example, type
    // 21 gives 10, while type 1 gives none and leaves the choice to the board.
    if (!inputSide)
        return type == 11 ? std::optional<int32_t>(10) : std::nullopt;
    switch (type) {
    case 20:
    case 23:
        return 0;
    case 21:
    case 24:
    case 26:
        return 10;
    case 22:
    case 25:
        return 11;
    default:
        return std::nullopt;
    }
}

} // namespace

RESULT_STATUS CCubeWall::ReadCubeValues(CProjector& cube, std::map<std::string, std::string>& values)
{
    std::lock_guard lock(operationLock_);
    // The map's keys say what to read, and each value is overwritten in place.
    for (auto& [name, value] : values) {
        if (cube.GetHardwareInfo(name, value))
            continue;
        CUBE_OPERATION_QUERY query{name, {}};
        DEVICE_CMD_RESULT_LIST results;
        std::vector<CUBE_VALUE_RECORD> records;
        const RESULT_STATUS status = QueryOperation(query, cube.name, results, records);
        if (status.Failed())
            return status;
        if (query.values.empty())
            return SdkStatus(CUBESDK_VALUE_NOT_READ);
        // The first value in the query's map is taken, whatever its key.
        value = query.values.begin()->second;
    }
    return SdkStatus(0);
}

RESULT_STATUS CCubeWall::ReadVersionValues(CProjector& cube)
{
    std::map<std::string, std::string> versions{
        {"softwareVersion_procMcu", ""}, {std::string(kMainVersion), ""}, {std::string(kBoardType), ""}};
    return ReadCubeValues(cube, versions);
}

RESULT_STATUS CCubeWall::GetSignalResolution(
    CUBE_POSITION position, uint8_t inputSide, int32_t signalType, SIGNAL_RESOLUTION_INFO& info)
{
    std::lock_guard lock(operationLock_);
    CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    // These defaults stay for cubes that are not Marrow and for signals no board rule matches.
    info.format = 1;
    info.resolutionClass = 0;
    if (!IsMarrowCube(*entry->driver))
        return SdkStatus(0);
    if (const std::optional<int32_t> known = ClassOfSignalType(inputSide != 0, signalType)) {
        info.resolutionClass = *known;
        return SdkStatus(0);
    }
    std::map<std::string, std::string> values{{std::string(kMainVersion), ""}, {std::string(kBoardType), ""}};
    const RESULT_STATUS status = ReadCubeValues(*entry->driver, values);
    if (status.Failed())
        return status;
    const std::string& board = values[std::string(kBoardType)];
    // For example, an input-side type 11 on an HN86FMP19 board, or an output-side type 1 on
    // HN86YO19II, gives format 2 and class 12.
    const bool byBoard =
        (inputSide == 0 && signalType == 1 && (board == kBoardYO19II || board == kBoardFMP19)) ||
        (inputSide != 0 && signalType >= 10 && signalType <= 12 && board == kBoardFMP19);
    if (byBoard) {
        info.format = kBoardFormat;
        info.resolutionClass = kBoardClass;
    }
    return SdkStatus(0);
}
