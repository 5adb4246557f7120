/*
 * Builds item values as byte payloads with a running width, and writes items as a 2-byte item
 * code, a 4-byte length and the payload, all little-endian. FillQOV3ItemMap puts the same item
 * under each address and replaces whatever the map held.
 */
#include "cubedrv/qov3/QOV3Item.h"

#include "cubedrv/frames/ByteOrder.h"

namespace {

QOV3_ITEM_VALUE ValueOf(const CubeBytes& bytes)
{
    QOV3_ITEM_VALUE value;
    for (const uint8_t byte : bytes)
        value.bytes[value.width++] = byte;
    return value;
}

QOV3_ITEM_VALUE WithU32(CubeBytes head, uint32_t number)
{
    AppendLittleEndian(head, number, 4);
    return ValueOf(head);
}

} // namespace

QOV3_ITEM_VALUE QOV3Query()
{
    return {};
}

QOV3_ITEM_VALUE QOV3Byte(uint8_t value)
{
    return ValueOf({value});
}

QOV3_ITEM_VALUE QOV3ByteAndOne(uint8_t value)
{
    return ValueOf({value, 1});
}

QOV3_ITEM_VALUE QOV3Bytes3(uint8_t first, uint8_t second, uint8_t third)
{
    return ValueOf({first, second, third});
}

QOV3_ITEM_VALUE QOV3U32(uint32_t value)
{
    return WithU32({}, value);
}

QOV3_ITEM_VALUE QOV3Bytes3U32(uint8_t first, uint8_t second, uint8_t third, uint32_t value)
{
    // Example: QOV3Bytes3U32(1, 2, 3, 0x100) gives the bytes 01 02 03 00 01 00 00, width 7.
    return WithU32({first, second, third}, value);
}

QOV3_ITEM_VALUE QOV3U32AndZero(uint32_t value)
{
    CubeBytes bytes;
    AppendLittleEndian(bytes, value, 4);
    // The value comes first and a 4-byte zero follows, 8 bytes in all.
    return WithU32(bytes, 0);
}

void WriteQOV3ItemHeader(uint16_t payloadLength, CubeBytes& buffer, uint16_t itemCode)
{
    AppendLittleEndian(buffer, itemCode, 2);
    // The 4-byte length counts the 2-byte payload length that follows plus the payload, so a
    // payload of 10 gives 12.
    AppendLittleEndian(buffer, uint32_t{payloadLength} + 2, 4);
    AppendLittleEndian(buffer, payloadLength, 2);
}

void AppendQOV3Item(CubeBytes& req, uint16_t itemCode, const QOV3_ITEM_VALUE& value)
{
    AppendLittleEndian(req, itemCode, 2);
    AppendLittleEndian(req, value.width, 4);
    const std::span<const uint8_t> payload = value.Payload();
    req.insert(req.end(), payload.begin(), payload.end());
}

void FillQOV3ItemMap(const QOV3_ITEM_VALUE& value, uint16_t itemCode, const CubeAddressList& addresses,
    QOV3ItemMap& items)
{
    items.clear();
    for (const uint16_t address : addresses) {
        CubeBytes item;
        AppendQOV3Item(item, itemCode, value);
        // A repeated address overwrites its earlier entry, so the map can hold fewer items than
        // the list.
        items[address] = std::move(item);
    }
}

void FillQOV3QueryMap(uint16_t itemCode, const CubeAddressList& addresses, QOV3ItemMap& items)
{
    FillQOV3ItemMap(QOV3Query(), itemCode, addresses, items);
}
