/*
 * Holds the identity and hardware texts of one cube and answers the driver's frame-building and
 * reply-parsing calls, mostly without producing bytes. The constructor records the board types and
 * those version texts that parse, and GetHardwareInfo later reads them back by key. SwitchInner is
 * the only call that keeps channel state: it remembers the input type of each sub-index for
 * GetInputChannel. Most other builders and parsers ignore their arguments and report success,
 * leaving their outputs untouched. The operation runners set a 30-second timeout and return a zero
 * status.
 */
#include "cubedrv/drivers/Projector.h"

#include "cubedrv/frames/VersionText.h"

#include <utility>

namespace {

// The version text is kept only when it parses.
void StoreVersion(std::map<std::string, std::string>& info, const char* key, const std::string& text,
    VersionBytes& bytes)
{
    // An empty text skips parsing, and a text that ParseVersion3 rejects stays out of the map, so
    // GetHardwareInfo reports either one as missing.
    if (!text.empty() && ParseVersion3(text, bytes))
        info[key] = text;
}

} // namespace

CProjector::CProjector(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
    const CUBE_HARDWARE_TEXTS& hardware)
    : row(cubeRow), column(cubeColumn), name(std::move(cubeName)), model(std::move(cubeModel))
{
    // Board-type keys are added only for non-empty texts, so asking for an absent type answers
    // false rather than giving an empty text.
    if (!hardware.mainBoardType.empty())
        hardwareInfo["BoardType_Main"] = hardware.mainBoardType;
    StoreVersion(hardwareInfo, "softwareVersion_MainMCU", hardware.mainVersion, mainVersion);
    StoreVersion(hardwareInfo, "softwareVersion_procMcu", hardware.procVersion, procVersion);
    if (!hardware.procBoardType.empty()) {
        // The proc board type is kept in its own member as well as in the info map.
        procBoardType = hardware.procBoardType;
        hardwareInfo["BoardType_Proc"] = hardware.procBoardType;
    }
}

CProjector::~CProjector() = default;

bool CProjector::SwitchInner(uint16_t, uint32_t, uint32_t subIndex, uint32_t inputType, uint8_t, uint8_t&,
    CubeBytes& req)
{
    // A repeated sub-index overwrites the earlier input type, and the request comes back empty, so
    // there are no bytes to send.
    inputChannelMap[subIndex] = inputType;
    req.clear();
    return true;
}

// Accepts the loop switch and writes none of its outputs; the caller's values stay as given.
bool CProjector::SwitchLoop(uint16_t, uint32_t, uint32_t, uint8_t&, CubeBytes&, uint32_t&) { return true; }

bool CProjector::SetInputSignal(uint16_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint8_t&,
    CubeBytes&, uint32_t&)
{
    return true;
}

bool CProjector::SetInputSource(uint16_t, uint32_t, uint32_t, uint8_t&, CubeBytes&, uint32_t&) { return true; }

bool CProjector::OpenWindow(uint16_t, CUBE_DRIVER_WND_RECORD&, uint8_t&, CubeBytes&, uint32_t&) { return true; }

bool CProjector::OpenWindows(uint16_t, const CUBE_DRIVER_WND_RECORD&, uint8_t&, CubeBytes&) { return true; }

bool CProjector::CloseWindow(uint16_t, uint32_t, uint8_t&, CubeBytes&, uint32_t&) { return true; }

bool CProjector::CloseAllWindows(uint16_t, uint8_t&, CubeBytes&, uint32_t&) { return true; }

// Reports success while writing no query bytes; the output frame keeps whatever it already held.
bool CProjector::BuildChannelParamQuery(uint16_t, uint32_t, uint8_t, uint8_t&, CubeBytes&, uint32_t&)
{
    return true;
}

bool CProjector::LoadChannelParam(uint16_t, uint32_t, uint8_t, const CHANNEL_PARAM_LIST&, uint8_t&, CubeBytes&,
    uint32_t&)
{
    return true;
}

bool CProjector::SetChannelParam(uint16_t, uint32_t, uint8_t, const CHANNEL_PARAM_LIST&, uint8_t&, CubeBytes&,
    uint32_t&)
{
    return true;
}

bool CProjector::BuildChannelQueryStep(uint16_t, uint32_t, uint8_t&, CubeBytes&) { return true; }

bool CProjector::BuildChannelQueryStep2(uint16_t, uint8_t&, CubeBytes&) { return true; }

bool CProjector::BuildChannelQueryStep3(uint16_t, uint8_t&, CubeBytes&) { return true; }

bool CProjector::WinImageCommand(uint16_t, uint32_t, uint32_t, uint8_t&, CubeBytes&, uint32_t&) { return true; }

bool CProjector::BuildSynchronize(uint16_t, uint32_t, int32_t, uint8_t, uint8_t&, CubeBytes&) { return true; }

// The one channel call that answers false: no list query is built for any request.
bool CProjector::BuildChannelParamListQuery(const std::string&, uint16_t, uint32_t, uint8_t, uint8_t&, CubeBytes&)
{
    return false;
}

// Answers true without writing the text, so the caller's text stays as it was.
bool CProjector::ParseChannelParamList(uint32_t, uint8_t, const CubeBytes&, const CubeAnswerMap&, std::string&)
{
    return true;
}

bool CProjector::ParseChannelParam(uint32_t, uint8_t, const CubeBytes&, CHANNEL_PARAM_LIST&) { return true; }

RESULT_STATUS CProjector::RunOperation(uint32_t, const CubeAddressList&, const std::string&, uint8_t, CubeBytes&,
    uint32_t& timeoutMs)
{
    // The timeout is set even though no request bytes are produced; the status carries the SDK
    // module with code 0.
    timeoutMs = 30000;
    return {MODULE_CUBESDK, 0};
}

RESULT_STATUS CProjector::BuildOperationQuery(uint32_t, const CubeAddressList&, uint8_t, CubeBytes&)
{
    return {MODULE_CUBESDK, 0};
}

RESULT_STATUS CProjector::RunOperationMap(const CubeOperationMap&, const CubeAddressList&, uint8_t, CubeBytes&,
    uint32_t& timeoutMs)
{
    // Same 30-second timeout and zero status as RunOperation, here for a whole map of operations.
    timeoutMs = 30000;
    return {MODULE_CUBESDK, 0};
}

bool CProjector::BuildPower(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return true; }

bool CProjector::BuildPowerQuery(const CubeAddressList&, uint8_t, CubeBytes&) { return true; }

bool CProjector::BuildQuery25(const CubeAddressList&, uint8_t, uint32_t, CubeBytes&) { return true; }

bool CProjector::BuildSet26(const CubeAddressList&, const std::string&, uint8_t, uint32_t, CubeBytes&)
{
    return true;
}

bool CProjector::BuildQuery27(const CubeAddressList&, uint8_t, uint32_t, CubeBytes&) { return true; }

bool CProjector::BuildSet28(const CubeAddressList&, const std::string&, uint8_t, uint32_t, CubeBytes&)
{
    return true;
}

bool CProjector::BuildInputSourceQuery(const CubeAddressList&, uint8_t, CubeBytes&) { return true; }

bool CProjector::BuildInputSource(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return true; }

bool CProjector::BuildQuery31(const CubeAddressList&, uint8_t, uint32_t, CubeBytes&) { return true; }

bool CProjector::BuildSet32(const CubeAddressList&, const std::string&, uint8_t, uint32_t, CubeBytes&)
{
    return true;
}

bool CProjector::BuildQuery33(const CubeAddressList&, uint8_t, uint32_t, CubeBytes&) { return true; }

// Reports success without touching the status or text it is given; ParseReply36 behaves the same.
bool CProjector::ParseReply34(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&) { return true; }

bool CProjector::BuildQuery35(const CubeAddressList&, uint8_t, uint32_t, CubeBytes&) { return true; }

bool CProjector::ParseReply36(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&) { return true; }

bool CProjector::BuildQuery37(const CubeAddressList&, uint8_t, uint32_t, CubeBytes&) { return true; }

bool CProjector::BuildLoopConfiguration(uint8_t, CubeBytes&) { return true; }

// Leaves the result map and the command list as given and answers true for any reply map.
bool CProjector::ParseOperationReplyList(const CubeReplyMap&, uint32_t, uint32_t,
    std::map<std::string, std::string>&, std::list<DEVICE_CMD_RESULT>&)
{
    return true;
}

bool CProjector::ParseStatusReplyMap(const CubeReplyMap&, uint32_t, CubeStatusMap&) { return true; }

bool CProjector::CheckReply(uint32_t, const CubeBytes&, RESULT_STATUS&) { return true; }

bool CProjector::ParseChannelReply(const CubeBytes&, uint8_t, RESULT_STATUS&, uint32_t&, uint32_t&) { return true; }

bool CProjector::ParseCommitReply(const CubeKeyedReplyMap&, CubeCommitResultMap&) { return true; }

bool CProjector::ParseSyncReply(const CubeReplyMap&, CubeStatusMap&) { return true; }

bool CProjector::ParseOperationReply(uint32_t, const CubeBytes&, uint32_t, RESULT_STATUS&, std::string&,
    CHANNEL_PARAM_LIST&)
{
    return true;
}

bool CProjector::ParseVersionReply(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&) { return true; }

bool CProjector::GetInputChannel(uint32_t key, uint32_t& value) const
{
    // Answers only for sub-indexes that SwitchInner has recorded; on false the value is left
    // untouched.
    const auto found = inputChannelMap.find(key);
    if (found == inputChannelMap.end())
        return false;
    value = found->second;
    return true;
}

bool CProjector::GetHardwareInfo(const std::string& infoName, std::string& text) const
{
    const auto found = hardwareInfo.find(infoName);
    if (found == hardwareInfo.end())
        return false;
    // The text is written only when the key is found, and the emptiness check then decides the
    // answer.
    text = found->second;
    return !text.empty();
}

bool CProjector::SetWallSize(uint8_t rows, uint8_t columns)
{
    // Stores the wall size without checking it, so zero rows or columns are accepted too.
    wallRows = rows;
    wallColumns = columns;
    return true;
}
