#pragma once

#include "cubedrv/qov3/QOV3Item.h"

#include <cstdint>
#include <map>
#include <utility>

// Requests of the newer engines to a list of cubes, sent by the cube SDK to the cube-management service.
// Headers and entries are big-endian; the items inside stay little-endian. The writers only append.

// The SDK's batch key, then the cube address.
using QOV3KeyedItemMap = std::map<std::pair<uint32_t, uint16_t>, CubeBytes>;

// The wait parameter of most requests, in milliseconds; slow operations wait 180000.
inline constexpr uint32_t QOV3_WAIT_MS = 30000;
inline constexpr uint32_t QOV3_SLOW_WAIT_MS = 180000;

// Kind 20 (30 exactly when the wait parameter is 1): u32 system id, u16 0, u32 kind, u32 wait, u32 N, then
// per cube u16 address, u32 item length and the item.
bool SendQOV3Command(CubeBytes& req, uint32_t systemId, uint32_t waitMs, const QOV3ItemMap& items);
// Kind 21: the pacing parameter (2 switching off, 50 switching on), then 30000, then the entries.
bool WriteQOV3PowerRequest(CubeBytes& req, uint32_t systemId, uint32_t pacing, const QOV3ItemMap& items);
// Kind 22, for a batch commit: the entries carry u32 key, u16 address, u32 item length and the item.
bool BuildQOV3Request(CubeBytes& req, uint32_t systemId, uint32_t waitMs, const QOV3KeyedItemMap& items);
