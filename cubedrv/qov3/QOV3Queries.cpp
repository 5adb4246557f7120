/*
 * Maps a numeric operation to the item query that asks cubes for it, or to nothing when the
 * operation has no query. FindQOV3Query tries the single cases and ranges of PlainQuery first,
 * then the temperature table, then the fan table. A table entry turns an operation into a
 * three-byte payload: the sensor kind's first byte, then the point's two bytes. A query carries
 * its item code, its payload and the singleCubeOnly flag.
 */
#include "cubedrv/qov3/QOV3Queries.h"

#include "cubedrv/qov3/QOV3ItemCodes.h"

#include <algorithm>
#include <iterator>

namespace {

// A sensor point: the two bytes after the query's first byte.
struct SENSOR_POINT {
    uint32_t operation;
    uint8_t first;
    uint8_t second;
};

constexpr uint8_t TEMPERATURE_QUERY_BYTE = 2;
// Each operation appears once here; for example, 404 asks with payload 2, 3, 1.
constexpr SENSOR_POINT TEMPERATURE_POINTS[] = {{401, 1, 1}, {402, 1, 2}, {403, 1, 3}, {404, 3, 1}, {405, 2, 1},
    {406, 4, 1}, {407, 4, 2}, {408, 4, 3}, {450, 5, 1}, {451, 5, 2}, {452, 5, 3}, {453, 5, 4}, {454, 5, 5},
    {455, 5, 6}, {456, 6, 1}, {457, 6, 2}};

constexpr uint8_t FAN_QUERY_BYTE = 1;
// Several operations share one point, as 703 and 720 both give payload 1, 3, 1.
constexpr SENSOR_POINT FAN_POINTS[] = {{701, 1, 1}, {702, 2, 1}, {703, 3, 1}, {720, 3, 1}, {704, 3, 2}, {721, 3, 2},
    {705, 4, 1}, {706, 5, 1}, {707, 9, 1}, {718, 9, 1}, {708, 10, 1}, {719, 10, 1}, {709, 1, 2}, {710, 1, 3},
    {711, 1, 4}, {712, 1, 5}, {713, 6, 1}, {714, 12, 1}, {715, 12, 2}, {716, 12, 3}, {717, 13, 1}, {750, 14, 0},
    {751, 14, 1}, {752, 14, 2}, {753, 14, 3}};

constexpr uint32_t OPTICS_NAME_FIRST = 74;
constexpr uint32_t OPTICS_NAME_LAST = 84;

QOV3_QUERY Ask(uint16_t itemCode, const QOV3_ITEM_VALUE& payload = QOV3Query(), bool singleCubeOnly = false)
{
    return {itemCode, payload, singleCubeOnly};
}

std::optional<QOV3_QUERY> SensorQuery(uint32_t operation, uint16_t itemCode, uint8_t firstByte,
    std::span<const SENSOR_POINT> points)
{
    // This is a linear search on the operation field. An operation missing from the table gives no
    // query, so FindQOV3Query falls through to the next table.
    const auto found = std::ranges::find(points, operation, &SENSOR_POINT::operation);
    if (found == points.end())
        return std::nullopt;
    return Ask(itemCode, QOV3Bytes3(firstByte, found->first, found->second));
}

// The queries without payload, and those of one item whose payload counts the operation from a first one.
std::optional<QOV3_QUERY> PlainQuery(uint32_t operation)
{
    const auto within = [operation](uint32_t first, uint32_t last) { return operation >= first && operation <= last; };
    const auto offset = [operation](uint32_t first) { return static_cast<uint8_t>(operation - first); };
    // Some operations share an item: 1 and 15 both ask for the desktop, and 603 and 609 both ask
    // for fan state 2 with payload byte 0.
    switch (operation) {
    case 0: return Ask(QOV3_ITEM_POWER_QUERY);
    case 1:
    case 15: return Ask(QOV3_ITEM_DESKTOP_QUERY);
    case 4: return Ask(QOV3_ITEM_LAMP_WORK_MODE_QUERY);
    case 5: return Ask(QOV3_ITEM_SWITCH_5_QUERY);
    case 6: return Ask(QOV3_ITEM_OPTICS_MODE_QUERY);
    case 7: return Ask(QOV3_ITEM_LUM_CONSISTENT_ADJUST_QUERY);
    case 8: return Ask(QOV3_ITEM_SETTING_8_QUERY);
    case 9: return Ask(QOV3_ITEM_LIGHT_MODE_QUERY);
    case 10: return Ask(QOV3_ITEM_TEXT_10_QUERY);
    case 12: return Ask(QOV3_ITEM_SETTING_12_QUERY);
    case 16: return Ask(QOV3_ITEM_DOUBLE_DESKTOP_QUERY);
    case 28: return Ask(QOV3_ITEM_SETTING_28_QUERY);
    case 603:
    case 609: return Ask(QOV3_ITEM_FAN_STATE_2_QUERY, QOV3Byte(0));
    case 604:
    case 610: return Ask(QOV3_ITEM_FAN_STATE_2_QUERY, QOV3Byte(1));
    case 803: return Ask(QOV3_ITEM_TOTAL_RUNNING_HOURS_QUERY);
    case 901: return Ask(QOV3_ITEM_SHUTTER_STATE_QUERY, QOV3Bytes3(8, 1, 1));
    default: break;
    }
    // Ranges are checked after the switch. offset counts from the range's first operation, so
    // operation 3 asks the selector with 8, 1, 2.
    if (within(2, 3))
        return Ask(QOV3_ITEM_SELECTOR_QUERY, QOV3Bytes3(8, 1, offset(1)));
    // Optics mode names 74 to 84 send one byte, 0 to 10, and are the only queries flagged for a
    // single cube.
    if (within(OPTICS_NAME_FIRST, OPTICS_NAME_LAST))
        return Ask(QOV3_ITEM_OPTICS_MODE_NAME_QUERY, QOV3Byte(offset(OPTICS_NAME_FIRST)), true);
    // Software versions use odd numbers: operations 101, 102 and 103 send u32 1, 3 and 5.
    if (within(101, 103))
        return Ask(QOV3_ITEM_SOFTWARE_VERSION_QUERY, QOV3U32(2u * offset(101) + 1));
    if (within(201, 203))
        return Ask(QOV3_ITEM_HARDWARE_VERSION_QUERY, QOV3U32(offset(201)));
    if (within(301, 304))
        return Ask(QOV3_ITEM_BOARD_TYPE_QUERY, QOV3U32(offset(301)));
    if (within(501, 502))
        return Ask(QOV3_ITEM_UNIT_STATE_QUERY, QOV3Byte(offset(501)));
    if (within(601, 602))
        return Ask(QOV3_ITEM_FAN_STATE_QUERY, QOV3Byte(offset(601)));
    // The offset counts from 800, not 801, so operations 801 and 802 end their payload with 1 and
    // 2.
    if (within(801, 802))
        return Ask(QOV3_ITEM_RUNNING_HOURS_QUERY, QOV3Bytes3(8, 1, offset(800)));
    return std::nullopt;
}

} // namespace

std::optional<QOV3_QUERY> FindQOV3Query(uint32_t operation)
{
    // The operation numbers of the plain cases and the two tables do not overlap, so the order of
    // these lookups changes no result.
    if (std::optional<QOV3_QUERY> query = PlainQuery(operation))
        return query;
    if (std::optional<QOV3_QUERY> query =
            SensorQuery(operation, QOV3_ITEM_TEMPERATURE_QUERY, TEMPERATURE_QUERY_BYTE, TEMPERATURE_POINTS))
        return query;
    return SensorQuery(operation, QOV3_ITEM_FAN_SPEED_QUERY, FAN_QUERY_BYTE, FAN_POINTS);
}
