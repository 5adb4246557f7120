/*
 * Maps operation codes to request bytes for settings and queries. RunOperation looks a code up in
 * the setting table, takes its wait as the timeout, and hands the code to a dedicated builder or
 * to WriteSetting. A failure becomes the setting's refusal status. BuildOperationQuery maps code
 * ranges to the query builders. Every request ends in WriteValueItem. For one cube it appends a
 * bare item. For all cubes it builds a per-address item map and wraps it in a command carrying
 * SystemId and the wait. AppendWhole removes a partial append if memory runs out.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/frames/DriverStatus.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubedrv/qov3/QOV3Queries.h"
#include "cubedrv/qov3/QOV3Request.h"
#include "cubedrv/qov3/QOV3Settings.h"

#include <new>

namespace {

constexpr uint32_t QOV3_OPERATION_NOT_SERVED = 0x1027;
constexpr uint32_t QOV3_QUERY_NOT_SERVED = 0x1026;
// These are the pacing values handed to the all-cubes power request when switching on and when
// switching off.
constexpr uint32_t PACING_SWITCHING_ON = 50;
constexpr uint32_t PACING_SWITCHING_OFF = 2;

// The writers fail only when memory runs out; the request then loses what this call appended and keeps
// what the caller had put there before.
template <class WRITE>
bool AppendWhole(CubeBytes& req, WRITE write)
{
    // The size at entry is the point that a failed write rolls back to.
    const size_t sizeAtEntry = req.size();
    try {
        return write();
    } catch (const std::bad_alloc&) {
        req.resize(sizeAtEntry);
        return false;
    }
}

} // namespace

uint32_t CProjectorQOV3::SystemId() const
{
    // This is the member extra, read as 32 bits.
    return static_cast<uint32_t>(extra);
}

bool CProjectorQOV3::WriteValueItem(const CubeAddressList& addresses, uint8_t allCubes, uint16_t itemCode,
    const QOV3_ITEM_VALUE& value, uint32_t waitMs, CubeBytes& req) const
{
    return AppendWhole(req, [&] {
        // With allCubes at zero, the addresses are not used and one item is appended as is.
        if (!allCubes) {
            AppendQOV3Item(req, itemCode, value);
            return true;
        }
        QOV3ItemMap items;
        // A payload of width 0 carries no value, so it is sent as a query map rather than an item
        // map.
        if (value.width == 0)
            FillQOV3QueryMap(itemCode, addresses, items);
        else
            FillQOV3ItemMap(value, itemCode, addresses, items);
        return SendQOV3Command(req, SystemId(), waitMs, items);
    });
}

bool CProjectorQOV3::WriteSetting(uint32_t operation, const CubeAddressList& addresses, const std::string& value,
    uint8_t allCubes, CubeBytes& req) const
{
    // The operation must be in the setting table, because the entry found is used without a check.
    // RunOperation checks the code first, and the builders pass fixed numbers.
    const QOV3_SETTING* setting = FindQOV3Setting(operation);
    // Encoders get customLightLevel as read by ParseLightMode. A value that does not encode
    // returns false before any byte is written.
    const std::optional<QOV3_ITEM_VALUE> payload = setting->encode(value, customLightLevel);
    return payload && WriteValueItem(addresses, allCubes, setting->itemCode, *payload, setting->waitMs, req);
}

bool CProjectorQOV3::WriteQuery(uint32_t first, uint32_t count, uint32_t index, const CubeAddressList& addresses,
    uint8_t allCubes, CubeBytes& req) const
{
    // An index outside 1..count is refused. For example, count 3 accepts 1..3 only.
    if (index < 1 || index > count)
        return false;
    // For example, first 201 with index 2 asks query 202.
    const std::optional<QOV3_QUERY> query = FindQOV3Query(first - 1 + index);
    // A query marked single-cube is written as a bare item even when all cubes were asked.
    return query && WriteValueItem(addresses, query->singleCubeOnly ? 0 : allCubes, query->itemCode, query->payload,
                        QOV3_WAIT_MS, req);
}

RESULT_STATUS CProjectorQOV3::RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
    uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs)
{
    // The default wait is set before the lookup, so an unserved code still reports a timeout.
    timeoutMs = QOV3_WAIT_MS;
    const QOV3_SETTING* setting = FindQOV3Setting(code);
    if (!setting)
        return DriverStatus(QOV3_OPERATION_NOT_SERVED);
    timeoutMs = setting->waitMs;
    bool built = false;
    switch (code) {
    case 0: built = BuildPower(addresses, value, allCubes, req); break;
    case 1: built = BuildSet26(addresses, value, allCubes, 0, req); break;
    case 2:
    // Codes 2 and 3 become indices 1 and 2, which BuildSet28 turns back into settings 2 and 3.
    case 3: built = BuildSet28(addresses, value, allCubes, code - 1, req); break;
    case 4: built = BuildSet32(addresses, value, allCubes, 0, req); break;
    case 12: built = BuildInputSource(addresses, value, allCubes, req); break;
    case 15: built = BuildSet51(addresses, value, allCubes, req); break;
    default: built = WriteSetting(code, addresses, value, allCubes, req); break;
    }
    // Status 0 on success, otherwise the refusal code that the setting's table entry carries.
    return DriverStatus(built ? 0 : setting->refusal);
}

RESULT_STATUS CProjectorQOV3::BuildOperationQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
    CubeBytes& req)
{
    const auto within = [code](uint32_t first, uint32_t last) { return code >= first && code <= last; };
    // Only the lookup decides the status. The builders' return values are not consulted, so any
    // code found reports status 0.
    if (!FindQOV3Query(code))
        return DriverStatus(QOV3_QUERY_NOT_SERVED);
    if (code == 0)
        BuildPowerQuery(addresses, allCubes, req);
    else if (code == 1)
        BuildQuery25(addresses, allCubes, 0, req);
    else if (code == 15)
        BuildQuery50(addresses, allCubes, req);
    else if (code == 2 || code == 3)
        BuildQuery27(addresses, allCubes, code - 1, req);
    else if (code == 4)
        BuildQuery31(addresses, allCubes, 0, req);
    else if (code == 12)
        BuildInputSourceQuery(addresses, allCubes, req);
    else if (within(101, 103))
        BuildQuery33(addresses, allCubes, code - 100, req);
    else if (within(201, 203))
        BuildQuery37(addresses, allCubes, code - 200, req);
    else if (within(301, 304))
        BuildQuery35(addresses, allCubes, code - 300, req);
    else
        WriteQuery(code, 1, 1, addresses, allCubes, req);
    return DriverStatus(0);
}

bool CProjectorQOV3::BuildPower(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
    CubeBytes& req)
{
    const QOV3_SETTING* power = FindQOV3Setting(0);
    const std::optional<QOV3_ITEM_VALUE> payload = power->encode(value, customLightLevel);
    if (!payload)
        return false;
    // For one cube this writes the same request as WriteSetting would.
    if (!allCubes)
        return WriteValueItem(addresses, allCubes, power->itemCode, *payload, power->waitMs, req);
    return AppendWhole(req, [&] {
        QOV3ItemMap items;
        FillQOV3ItemMap(*payload, power->itemCode, addresses, items);
        // Only the exact text "ON" selects the switching-on pacing; any other value gets the
        // switching-off pacing.
        const bool on = value == "ON";
        return WriteQOV3PowerRequest(req, SystemId(), on ? PACING_SWITCHING_ON : PACING_SWITCHING_OFF, items);
    });
}
