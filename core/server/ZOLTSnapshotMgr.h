#pragma once

#include "model/records/SceneRecords.h"
#include "platform/Singleton.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

// The snapshot of the windows on every wall, written to a file after each window-open request and applied
// again when the last processor of a pending set has reported in; the restore also starts the request
// server. The manager is built finished (state 2): captures and restores do nothing, and nothing fills the
// pending set, so the request server is never started.
class CZOLTSnapshotMgr : public CSingleton<CZOLTSnapshotMgr> {
public:
    static constexpr int32_t kFinishedState = 2;

    virtual ~CZOLTSnapshotMgr() = default;

    // Writes the walls' windows, and one window set with an empty wall identifier holding the matrix-device
    // windows, to the snapshot file as a "response" document whose "record" is the detailed scene form.
    void Capture();
    // A processor reported in; the last one of the pending set restores the snapshot unless held.
    void OnProcessorReady(const std::string& processorId);

protected:
    // Called with the lock held: applies a non-empty snapshot, empties it and the pending set, and starts the
    // request server; answers the result (-1 until a restore ran, then 0).
    int32_t Restore();
    // The request dispatcher's listeners, building the dispatcher if needed.
    virtual void StartRequestServer();

    std::mutex lock_;
    int32_t result_ = -1;
    std::string filePath_;
    MODE_RESOURCE snapshot_;
    std::set<std::string> pending_;
    bool restoreHold_ = false;
    int32_t state_ = kFinishedState;
};
