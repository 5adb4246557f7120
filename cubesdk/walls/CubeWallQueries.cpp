/*
 * Reads values from one cube or from every cube of the wall through named queries. QueryOperation
 * looks up the name, then takes one of three paths: it answers the synchronise-mode name from the
 * stored sync cube, sweeps the wall through QueryWall, or exchanges one request with the named
 * cube through ExchangeQuery and parses the reply with ReadAnswer. Main texts go into the query's
 * value map, keyed by the cube's row-column text. Extra named values become value records, which
 * JoinValue merges per name during the wall sweep. In the sweep, each Marrow group is asked with
 * one system request in QueryMarrowGroup, and other groups are asked cube by cube.
 */
#include "cubedrv/frames/CubeKeyText.h"
#include "cubesdk/tables/CubeOperationCodes.h"
#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubePosition.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"

#include <algorithm>

namespace {

// The driver's reading of a query's reply: a main text and further named values, stored only when it is 0.
struct QUERY_ANSWER {
    // Starts as success before the driver's parser receives it.
    RESULT_STATUS status = SdkStatus(0);
    std::string text;
    CHANNEL_PARAM_LIST values;
};

QUERY_ANSWER ReadAnswer(CProjector& cube, uint32_t code, uint16_t itemCode, const CubeBytes& reply)
{
    QUERY_ANSWER answer;
    cube.ParseOperationReply(itemCode, reply, code, answer.status, answer.text, answer.values);
    return answer;
}

// Cubes that report the same name share one value record.
void JoinValue(std::vector<CUBE_VALUE_RECORD>& records, const std::string& name, const std::string& cubeName,
    const std::string& value)
{
    // Linear search on the name, so the first record with that name is the one used.
    auto record = std::ranges::find(records, name, &CUBE_VALUE_RECORD::name);
    if (record == records.end())
        record = records.insert(records.end(), CUBE_VALUE_RECORD{name, {}});
    // A second value from the same cube under the same name replaces the first.
    record->values[cubeName] = value;
}

} // namespace

RESULT_STATUS CCubeWall::QueryOperation(CUBE_OPERATION_QUERY& operation, const std::string& cubeId,
    DEVICE_CMD_RESULT_LIST& results, std::vector<CUBE_VALUE_RECORD>& values)
{
    std::lock_guard lock(operationLock_);
    const CUBE_UNIT_PARAM* record = FindCube(cubeId);
    // An unknown or empty id is keyed by the text built from NO_CUBE for both row and column.
    const std::string cubeName = record ? FormatCubeKey(record->row, record->column) : FormatCubeKey(NO_CUBE, NO_CUBE);
    const auto found = CubeOperationLookup().find(operation.name);
    if (found == CubeOperationLookup().end()) {
        if (operation.name != SYNCHRONIZE_MODE_OPERATION)
            return SdkStatus(CUBESDK_UNKNOWN_OPERATION);
        // No cube is asked and no result record is added.
        operation.values[cubeName] = GetSyncCubeName();
        return SdkStatus(0);
    }
    // Pairs the operation code with its Marrow item code for the parsers.
    const CUBE_QUERY_CODES codes{found->second, MarrowItemCode(found->second)};
    if (cubeId.empty()) {
        // The sweep's failures go only into results; the call succeeds.
        QueryWall(codes, operation, results, values);
        return SdkStatus(0);
    }
    const CUBE_WALL_DRIVER* entry = DriverNamed(cubeId);
    if (!entry || !entry->link)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    CubeBytes reply;
    const RESULT_STATUS sent = ExchangeQuery(*entry, codes.code, reply);
    if (sent.Failed()) {
        results.push_back(MakeCubeResult(operation.name, cubeId, sent));
        return sent;
    }
    const QUERY_ANSWER answer = ReadAnswer(*entry->driver, codes.code, codes.itemCode, reply);
    // The text and values are kept only on success. Each extra value becomes its own record
    // holding this one cube, with no merging.
    if (answer.status.Succeeded()) {
        operation.values[cubeName] = answer.text;
        for (const auto& [name, value] : answer.values)
            values.push_back({name, {{cubeName, value}}});
    }
    results.push_back(MakeCubeResult(operation.name, cubeId, answer.status));
    // A failed answer is reported in results, but the call still returns success.
    return SdkStatus(0);
}

// A Marrow cube's query carries its own address with flag 0 and goes through MarrowCubeRequest
// with the system id. Any other cube's query has no address list and waits for as many replies as
// ReplyCountForOperation gives for its model and code.
RESULT_STATUS CCubeWall::ExchangeQuery(const CUBE_WALL_DRIVER& entry, uint32_t code, CubeBytes& reply)
{
    CProjector& cube = *entry.driver;
    CubeBytes request;
    if (IsMarrowCube(cube)) {
        const RESULT_STATUS built = cube.BuildOperationQuery(code, {cube.address}, 0, request);
        if (built.Failed())
            return built;
        return entry.link->MarrowCubeRequest(static_cast<uint32_t>(systemId_), cube.address, request, reply,
            CUBE_REPLY_TIMEOUT_MS);
    }
    const RESULT_STATUS built = cube.BuildOperationQuery(code, {}, 0, request);
    if (built.Failed())
        return built;
    return entry.link->SendAndReceive(
        portNumber_, request, ReplyCountForOperation(cube.model, code), reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
}

void CCubeWall::QueryWall(CUBE_QUERY_CODES codes, CUBE_OPERATION_QUERY& operation, DEVICE_CMD_RESULT_LIST& results,
    std::vector<CUBE_VALUE_RECORD>& values)
{
    // Groups by model; the first cube's family decides how the whole group is asked.
    for (const CUBE_LINK_GROUP& group : GroupByModel()) {
        if (IsMarrowCube(*group.cubes.front()->driver)) {
            QueryMarrowGroup(group, codes, operation, results);
            continue;
        }
        for (const CUBE_WALL_DRIVER* entry : group.cubes) {
            CProjector& cube = *entry->driver;
            CubeBytes reply;
            // A failed exchange skips parsing, but the cube still gets a result record with that
            // status.
            RESULT_STATUS status = ExchangeQuery(*entry, codes.code, reply);
            if (status.Succeeded()) {
                const QUERY_ANSWER answer = ReadAnswer(cube, codes.code, codes.itemCode, reply);
                status = answer.status;
                // Values are keyed by row-column text, while the result record uses the cube's
                // name.
                const std::string cubeName = FormatCubeKey(cube.row, cube.column);
                if (status.Succeeded()) {
                    operation.values[cubeName] = answer.text;
                    for (const auto& [name, value] : answer.values)
                        JoinValue(values, name, cubeName, value);
                }
            }
            results.push_back(MakeCubeResult(operation.name, cube.name, status));
        }
    }
}

void CCubeWall::QueryMarrowGroup(const CUBE_LINK_GROUP& group, CUBE_QUERY_CODES codes,
    CUBE_OPERATION_QUERY& operation, DEVICE_CMD_RESULT_LIST& results)
{
    // One request asks every cube of the group.
    CProjector& first = *group.cubes.front()->driver;
    // Addresses are gathered in group order, and the driver list is kept for failure reporting.
    CubeAddressList addresses;
    std::vector<const CProjector*> cubes;
    for (const CUBE_WALL_DRIVER* entry : group.cubes) {
        addresses.push_back(entry->driver->address);
        cubes.push_back(entry->driver.get());
    }
    CubeBytes request;
    RESULT_STATUS status = first.BuildOperationQuery(codes.code, addresses, 1, request);
    CubeReplyMap replies;
    if (status.Succeeded())
        status = group.link->MarrowSystemRequest(static_cast<uint32_t>(systemId_), request, replies, 0);
    // A failed build or request is reported through AppendFailureResults with the group's cubes,
    // and nothing is parsed.
    if (status.Failed()) {
        AppendFailureResults(status, operation.name, cubes, results);
        return;
    }
    std::map<std::string, std::string> texts;
    DEVICE_CMD_RESULT_LIST parsed;
    // The first cube's driver parses every cube's reply into texts and result records.
    first.ParseOperationReplyList(replies, codes.code, codes.itemCode, texts, parsed);
    for (const auto& [cubeName, text] : texts)
        operation.values[cubeName] = text;
    for (DEVICE_CMD_RESULT& result : parsed) {
        // The driver names each cube by row and column; the caller knows it by its id.
        result.action = operation.name;
        int32_t row = 0;
        int32_t column = 0;
        const CUBE_WALL_DRIVER* cube = nullptr;
        // The note is expected to be row-column text, e.g. "02-03" gives row 2, column 3. It must
        // parse and both numbers must lie in 0 up to NO_CUBE before they are narrowed to uint8_t.
        if (ParseCubeKey(result.note, row, column) && row >= 0 && row < NO_CUBE && column >= 0 && column < NO_CUBE)
            cube = DriverAt({static_cast<uint8_t>(row), static_cast<uint8_t>(column)});
        // A note that did not parse, or has no driver at that position, is used as the id
        // unchanged.
        result.oid = cube ? cube->driver->name : result.note;
        results.push_back(std::move(result));
    }
}
