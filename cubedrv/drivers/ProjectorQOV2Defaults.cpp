/*
 * Supplies this family's answers for the operations that the dispatch reaches. The flag operations
 * fall into two groups. Those returning false make the dispatch report a refusal. Those returning
 * true report success even though nothing is appended to req. The four operations that return
 * RESULT_STATUS give back a status with code 0 in the cube SDK module, and the dispatch uses that
 * status directly.
 */
#include "cubedrv/drivers/ProjectorQOV2.h"

// What this family does not serve answers false; its subclasses fill these in.

bool CProjectorQOV2::BuildItemQuery(const CubeAddressList&, uint8_t, CubeBytes&) { return false; }

RESULT_STATUS CProjectorQOV2::BuildRangeQuery(uint32_t, const CubeAddressList&, uint8_t, CubeBytes&)
{
    // BuildOperationQuery returns this status when it counts as failed. Otherwise it treats the
    // query as built and waits the configured delay, even though req is unchanged.
    return {MODULE_CUBESDK, 0};
}

RESULT_STATUS CProjectorQOV2::ParseRangeReply(uint32_t, const CubeBytes&, std::string&, CHANNEL_PARAM_LIST&)
{
    // ParseOperationReply turns this into its flag through Succeeded.
    return {MODULE_CUBESDK, 0};
}

RESULT_STATUS CProjectorQOV2::RunCodeOperation(uint32_t, const CubeAddressList&, const std::string&, uint8_t,
    CubeBytes&)
{
    // RunOperation ignores this result and always reports status 0 for codes 44, 72 and 73.
    return {MODULE_CUBESDK, 0};
}

RESULT_STATUS CProjectorQOV2::RunRangeMap(uint32_t, const CubeOperationMap&, uint8_t, CubeBytes&)
{
    // RunOperationMap returns this status unchanged for maps whose first key lies in 45 to 71.
    return {MODULE_CUBESDK, 0};
}

bool CProjectorQOV2::BuildQuery13(const CubeAddressList&, uint8_t, CubeBytes&) { return false; }

bool CProjectorQOV2::BuildSet13(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return false; }

bool CProjectorQOV2::BuildEngineQuery(const CubeAddressList&, uint8_t, CubeBytes&) { return false; }

bool CProjectorQOV2::BuildQuery405(const CubeAddressList&, uint8_t, CubeBytes&) { return false; }

bool CProjectorQOV2::BuildQuery605(const CubeAddressList&, uint8_t, CubeBytes&) { return false; }

bool CProjectorQOV2::BuildSet14(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return false; }

bool CProjectorQOV2::BuildOsdKey(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return false; }

// Because this returns true, RunOperation reports no test-pattern refusal for code 18 even though
// no frame is built.
bool CProjectorQOV2::BuildSet18(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return true; }

bool CProjectorQOV2::BuildSet19(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return true; }

// True lets BuildOperationQuery go on to the send delay for code 18 with req left as it was.
bool CProjectorQOV2::BuildQuery18(const CubeAddressList&, uint8_t, CubeBytes&) { return true; }

// False makes BuildOperationQuery answer BUILDER_REFUSED for codes 20 to 27.
bool CProjectorQOV2::BuildGroupQuery(const CubeAddressList&, uint8_t, uint8_t, CubeBytes&) { return false; }

// RunOperationMap ignores this flag, so group maps still report status 0.
bool CProjectorQOV2::RunGroupMap(const CubeOperationMap&, uint8_t, CubeBytes&, uint8_t) { return false; }

// Codes 30 and 916 therefore report success without a request.
bool CProjectorQOV2::BuildSet30(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) { return true; }

bool CProjectorQOV2::RunMap31(const CubeOperationMap&, uint8_t, CubeBytes&) { return true; }

bool CProjectorQOV2::RunMap38(const CubeOperationMap&, uint8_t, CubeBytes&) { return true; }

bool CProjectorQOV2::RunMap41(const CubeOperationMap&, uint8_t, CubeBytes&) { return true; }

// Codes 19 and 304 fail through this, and so does code 305, since ParseModelName depends on it.
bool CProjectorQOV2::ParseEngineCode(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

bool CProjectorQOV2::ParseReply18(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

bool CProjectorQOV2::ParseReply13(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

bool CProjectorQOV2::ParseItemReply(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

bool CProjectorQOV2::ParseReply902(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

bool CProjectorQOV2::ParseReply78(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

bool CProjectorQOV2::ParseReply405(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

bool CProjectorQOV2::ParseReply605(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&)
{
    return false;
}

// sent is not set, so callers see success with no request appended.
bool CProjectorQOV2::BuildAutoWhiteBalance(uint8_t&, CubeBytes&) { return true; }

bool CProjectorQOV2::ParseGroupReply(uint32_t, uint8_t, const CubeBytes&, RESULT_STATUS&, std::string&,
    CHANNEL_PARAM_LIST&)
{
    return false;
}
