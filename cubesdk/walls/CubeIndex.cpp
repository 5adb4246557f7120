/*
 * Keeps one process-wide map from cube id to record, behind its own mutex. Each record counts the
 * walls that hold the cube in its set of wall keys. AddCubeToIndex and RemoveWallFromCubeIndex are
 * meant to be called in pairs per wall, and the record disappears when its set empties.
 */
#include "cubesdk/walls/CubeIndex.h"

#include <map>
#include <mutex>

namespace {

// Walls change the index under the wall-map lock; readers look cubes up without it, so the index keeps a lock
// of its own, taken last.
struct CUBE_INDEX {
    std::mutex mutex;
    std::map<std::string, CUBE_INDEX_RECORD> records;
};

CUBE_INDEX& Index()
{
    // A function-local static is initialised once, on first use, even when several threads call at
    // the same time.
    static CUBE_INDEX index;
    return index;
}

} // namespace

void AddCubeToIndex(const std::string& cubeId, int32_t systemId, CUBE_POSITION position, const std::string& wallKey)
{
    std::lock_guard lock(Index().mutex);
    auto [record, added] = Index().records.try_emplace(cubeId);
    // An existing record keeps the system id and position of the wall that first added it. A later
    // wall's values are ignored.
    if (added)
        record->second = CUBE_INDEX_RECORD{cubeId, systemId, position, {}};
    // The keys form a set, so adding the same wall twice still needs only one removal.
    record->second.wallKeys.insert(wallKey);
}

void RemoveWallFromCubeIndex(const std::string& cubeId, const std::string& wallKey)
{
    std::lock_guard lock(Index().mutex);
    const auto record = Index().records.find(cubeId);
    if (record == Index().records.end())
        return;
    record->second.wallKeys.erase(wallKey);
    if (record->second.wallKeys.empty())
        Index().records.erase(record);
}

std::optional<CUBE_INDEX_RECORD> FindCubeIndexRecord(const std::string& cubeId)
{
    std::lock_guard lock(Index().mutex);
    const auto record = Index().records.find(cubeId);
    if (record == Index().records.end())
        return std::nullopt;
    // A copy is returned, so the caller can read it after the lock is released.
    return record->second;
}

void ClearCubeIndex()
{
    std::lock_guard lock(Index().mutex);
    Index().records.clear();
}
