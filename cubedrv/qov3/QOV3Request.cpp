/*
 * Serialises the three request kinds of the newer engines into the caller's byte buffer, after
 * whatever it already holds. AppendHead writes the shared header with any number of u32
 * parameters, and AppendEntry writes one cube's address, length and item bytes. The three public
 * writers differ only in kind, parameters and whether a batch key precedes each entry.
 */
#include "cubedrv/qov3/QOV3Request.h"

#include "cubedrv/frames/ByteOrder.h"

#include <initializer_list>

namespace {

constexpr uint32_t KIND_COMMAND = 20;
constexpr uint32_t KIND_COMMAND_NO_WAIT = 30;
constexpr uint32_t KIND_POWER = 21;
constexpr uint32_t KIND_BATCH = 22;

// Example: one parameter gives a 4 + 2 + 4 + 4 + 4 = 18-byte header; a 6-byte item then adds an
// entry of 2 + 4 + 6 = 12 bytes, 30 bytes in all.
void AppendHead(CubeBytes& req, uint32_t systemId, uint32_t kind, std::initializer_list<uint32_t> parameters,
    size_t entryCount)
{
    AppendBigEndian(req, systemId, 4);
    AppendBigEndian(req, 0, 2);
    AppendBigEndian(req, kind, 4);
    for (const uint32_t parameter : parameters)
        AppendBigEndian(req, parameter, 4);
    AppendBigEndian(req, entryCount, 4);
}

void AppendEntry(CubeBytes& req, uint16_t address, const CubeBytes& item)
{
    AppendBigEndian(req, address, 2);
    AppendBigEndian(req, item.size(), 4);
    req.insert(req.end(), item.begin(), item.end());
}

void AppendEntries(CubeBytes& req, const QOV3ItemMap& items)
{
    for (const auto& [address, item] : items)
        AppendEntry(req, address, item);
}

} // namespace

bool SendQOV3Command(CubeBytes& req, uint32_t systemId, uint32_t waitMs, const QOV3ItemMap& items)
{
    // A wait of exactly 1 changes the kind to 30 and is still sent as the wait parameter.
    AppendHead(req, systemId, waitMs == 1 ? KIND_COMMAND_NO_WAIT : KIND_COMMAND, {waitMs}, items.size());
    AppendEntries(req, items);
    // Each writer always returns true.
    return true;
}

bool WriteQOV3PowerRequest(CubeBytes& req, uint32_t systemId, uint32_t pacing, const QOV3ItemMap& items)
{
    AppendHead(req, systemId, KIND_POWER, {pacing, QOV3_WAIT_MS}, items.size());
    AppendEntries(req, items);
    return true;
}

bool BuildQOV3Request(CubeBytes& req, uint32_t systemId, uint32_t waitMs, const QOV3KeyedItemMap& items)
{
    AppendHead(req, systemId, KIND_BATCH, {waitMs}, items.size());
    // The entries follow the map order: by batch key, then by address.
    for (const auto& [key, item] : items) {
        AppendBigEndian(req, key.first, 4);
        AppendEntry(req, key.second, item);
    }
    return true;
}
