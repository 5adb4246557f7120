/*
 * Maps the SDK's numeric operation codes onto this family's builders and parsers. RunOperation
 * handles set requests, BuildOperationQuery handles queries, RunOperationMap handles batches of
 * settings, and ParseOperationReply decodes the answer to a query. A code must lead to matching
 * builder and parser branches, and the ranges used by each side differ slightly. Builder refusals
 * become driver statuses through Refusal, except where a case ignores its builder's result. Both
 * Run methods set the 30-second reply timeout before choosing any branch, so it is set even for
 * codes that are not served.
 */
#include "cubedrv/drivers/ProjectorQOV2.h"

#include "cubedrv/frames/ConfiguredDelay.h"
#include "cubedrv/frames/DriverStatus.h"

namespace {

constexpr uint32_t REPLY_TIMEOUT_MS = 30000;
// Returned when a query builder answers false. Codes that match no branch get QUERY_NOT_SERVED
// instead.
constexpr uint32_t BUILDER_REFUSED = 1;
constexpr uint32_t TEST_PATTERN_REFUSED = 0x1010;
constexpr uint32_t SETTING_REFUSED = 0x1030;

// Both ends are inclusive, so In(23, 20, 27) and In(27, 20, 27) are true.
constexpr bool In(uint32_t code, uint32_t first, uint32_t last)
{
    return code >= first && code <= last;
}

RESULT_STATUS Refusal(bool built, uint32_t code)
{
    // Status 0 when the builder handled the call, otherwise the given refusal code.
    return DriverStatus(built ? 0 : code);
}

} // namespace

RESULT_STATUS CProjectorQOV2::RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
    uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs)
{
    timeoutMs = REPLY_TIMEOUT_MS;
    switch (code) {
    case 0:
        return Refusal(BuildPower(addresses, value, allCubes, req), POWER_REFUSED);
    // Codes 12, 13, 14, 44, 72 and 73 ignore what their handler returns and fall through to status
    // 0.
    case 12:
        BuildInputSource(addresses, value, allCubes, req);
        break;
    case 13:
        BuildSet13(addresses, value, allCubes, req);
        break;
    case 14:
        BuildSet14(addresses, value, allCubes, req);
        break;
    case 17:
        return Refusal(BuildOsdKey(addresses, value, allCubes, req), OSD_KEY_REFUSED);
    case 18:
        return Refusal(BuildSet18(addresses, value, allCubes, req), TEST_PATTERN_REFUSED);
    case 19:
        return Refusal(BuildSet19(addresses, value, allCubes, req), SETTING_REFUSED);
    case 30:
        // Code 30 always builds the broadcast form and code 916 the single-cube form; the caller's
        // allCubes is ignored for both.
        return Refusal(BuildSet30(addresses, value, 1, req), SETTING_REFUSED);
    case 44:
    case 72:
    case 73:
        RunCodeOperation(code, addresses, value, allCubes, req);
        break;
    case 916:
        return Refusal(BuildSet30(addresses, value, 0, req), SETTING_REFUSED);
    default:
        return DriverStatus(OPERATION_NOT_SERVED);
    }
    return DriverStatus(0);
}

RESULT_STATUS CProjectorQOV2::BuildOperationQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
    CubeBytes& req)
{
    RESULT_STATUS status = DriverStatus(0);
    bool built = false;
    // The tests run in order, and the first match picks the builder.
    if (code == 0)
        built = BuildPowerQuery(addresses, allCubes, req);
    else if (code == 12)
        built = BuildInputSourceQuery(addresses, allCubes, req);
    else if (code == 13)
        built = BuildQuery13(addresses, allCubes, req);
    else if (code == 18)
        built = BuildQuery18(addresses, allCubes, req);
    else if (code == 19 || code == 304 || code == 305)
        built = BuildEngineQuery(addresses, allCubes, req);
    else if (In(code, 20, 27))
        built = BuildGroupQuery(addresses, allCubes, code <= 23 ? 0 : 1, req);
    else if (In(code, 30, 71) || In(code, 902, 915)) {
        // A failed range status is passed back as it is, and no delay is waited. On success the
        // query counts as built without any check that req grew.
        status = BuildRangeQuery(code, addresses, allCubes, req);
        if (status.Failed())
            return status;
        built = true;
    } else if (code == 101 || In(code, 104, 106) || code == 302)
        built = BuildItemQuery(addresses, allCubes, req);
    else if (code == 405 || code == 803 || code == 917)
        built = BuildQuery405(addresses, allCubes, req);
    else if (In(code, 605, 608) || In(code, 709, 712))
        built = BuildQuery605(addresses, allCubes, req);
    else
        return DriverStatus(QUERY_NOT_SERVED);
    if (!built)
        return DriverStatus(BUILDER_REFUSED);
    // The delay is waited only after a successful build; refusals and unserved codes return before
    // reaching it.
    WaitConfiguredDelay("SendCmdDelay", 1);
    return status;
}

RESULT_STATUS CProjectorQOV2::RunOperationMap(const CubeOperationMap& operations, const CubeAddressList&,
    uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs)
{
    timeoutMs = REPLY_TIMEOUT_MS;
    // The key of the first entry alone picks the handler, and the whole map goes to it. An empty
    // map gives 0, which no branch serves.
    const uint32_t smallest = operations.empty() ? 0 : operations.begin()->first;
    // Only RunRangeMap's status is passed on; the flags of the other map handlers are dropped, and
    // status 0 is returned.
    if (In(smallest, 20, 27))
        RunGroupMap(operations, allCubes, req, smallest <= 23 ? 0 : 1);
    else if (In(smallest, 31, 37))
        RunMap31(operations, allCubes, req);
    else if (In(smallest, 38, 40))
        RunMap38(operations, allCubes, req);
    else if (In(smallest, 41, 43))
        RunMap41(operations, allCubes, req);
    else if (In(smallest, 45, 71))
        return RunRangeMap(smallest, operations, allCubes, req);
    else
        return DriverStatus(OPERATION_NOT_SERVED);
    return DriverStatus(0);
}

// itemCode is not used; code alone picks the parser.
bool CProjectorQOV2::ParseOperationReply(uint32_t, const CubeBytes& reply, uint32_t code, RESULT_STATUS& status,
    std::string& value, CHANNEL_PARAM_LIST& values)
{
    // An empty answer is rejected before any parser sees it.
    if (reply.empty()) {
        status = DriverStatus(EMPTY_REPLY);
        return false;
    }
    if (code == 0)
        return ParsePowerReply(code, reply, status, value, values);
    if (code == 12) {
        std::array<uint8_t, 2> data{};
        // The second of the two bytes read is the input source, so data {1, 5} yields "5".
        status = ReadReplyBytes2(frameClass, reply, data);
        if (status.Failed())
            return false;
        value = std::to_string(data[1]);
        return true;
    }
    if (code == 13)
        return ParseReply13(code, reply, status, value, values);
    if (code == 18)
        return ParseReply18(code, reply, status, value, values);
    if (code == 19 || code == 304)
        return ParseEngineCode(code, reply, status, value, values);
    if (In(code, 20, 27))
        return ParseGroupReply(code <= 23 ? code - 20 : code - 24, code <= 23 ? 0 : 1, reply, status, value, values);
    // Only 908 to 915 go to the range parser here, while BuildOperationQuery sends 902 to 915 to
    // the range builder; 902 to 907 are decoded by ParseReply902 below.
    if (In(code, 30, 71) || In(code, 908, 915)) {
        status = ParseRangeReply(code, reply, value, values);
        return status.Succeeded();
    }
    if (code == 101 || In(code, 104, 106) || code == 302)
        return ParseItemReply(code, reply, status, value, values);
    // Codes 19, 304 and 305 are all queried through BuildEngineQuery, but only 305 is converted to
    // a model name.
    if (code == 305)
        return ParseModelName(code, reply, status, value, values);
    if (code == 405 || code == 803 || code == 917)
        return ParseReply405(code, reply, status, value, values);
    if (In(code, 605, 608) || In(code, 709, 712))
        return ParseReply605(code, reply, status, value, values);
    if (In(code, 902, 907))
        return ParseReply902(code, reply, status, value, values);
    // An unmatched code returns false and leaves status as the caller passed it.
    return false;
}
