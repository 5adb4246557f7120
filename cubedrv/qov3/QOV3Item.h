#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>

// Items of the newer engines: the unit of content of a request entry or of a single-cube exchange.
// Everything inside an item is little-endian.

// One item per cube address; written in ascending address order.
using QOV3ItemMap = std::map<uint16_t, CubeBytes>;

// The payload of a value item: none for a query, else 1, 2, 3, 4, 7 or 8 bytes.
struct QOV3_ITEM_VALUE {
    std::array<uint8_t, 8> bytes{};
    uint8_t width = 0;

    std::span<const uint8_t> Payload() const { return {bytes.data(), width}; }
};

QOV3_ITEM_VALUE QOV3Query();
QOV3_ITEM_VALUE QOV3Byte(uint8_t value);
// The value byte, then 1.
QOV3_ITEM_VALUE QOV3ByteAndOne(uint8_t value);
QOV3_ITEM_VALUE QOV3Bytes3(uint8_t first, uint8_t second, uint8_t third);
QOV3_ITEM_VALUE QOV3U32(uint32_t value);
// Three bytes, then a u32.
QOV3_ITEM_VALUE QOV3Bytes3U32(uint8_t first, uint8_t second, uint8_t third, uint32_t value);
// The u32 value, then a u32 0.
QOV3_ITEM_VALUE QOV3U32AndZero(uint32_t value);

// The head of a wrapped item: u16 code, u32 n + 2, u16 n. The caller appends the n payload bytes.
void WriteQOV3ItemHeader(uint16_t payloadLength, CubeBytes& buffer, uint16_t itemCode);
// One value item: u16 code, u32 payload length, payload.
void AppendQOV3Item(CubeBytes& req, uint16_t itemCode, const QOV3_ITEM_VALUE& value);
// Empties the map, then holds one value item per address of the list (a repeated address keeps one).
void FillQOV3ItemMap(const QOV3_ITEM_VALUE& value, uint16_t itemCode, const CubeAddressList& addresses,
    QOV3ItemMap& items);
void FillQOV3QueryMap(uint16_t itemCode, const CubeAddressList& addresses, QOV3ItemMap& items);
