#pragma once

#include "core/server/ZOLTSnapshotMgr.h"

#include <set>
#include <string>
#include <utility>

// A snapshot manager that a test can put into the working state (anything but 2) and look into.
class CSnapshotSeam : public CZOLTSnapshotMgr {
public:
    CSnapshotSeam() = default;
    CSnapshotSeam(std::string path, std::set<std::string> pending)
    {
        state_ = 0;
        filePath_ = std::move(path);
        pending_ = std::move(pending);
    }

    MODE_RESOURCE& Snapshot() { return snapshot_; }
    int32_t Result() const { return result_; }
    std::mutex& Lock() { return lock_; }
    void HoldRestore(bool hold) { restoreHold_ = hold; }

    int requestServerStarts = 0;

protected:
    void StartRequestServer() override { ++requestServerStarts; }
};
