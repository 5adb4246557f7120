/*
 * Writes the current wall layout to the snapshot file. Once every pending processor has reported
 * in, it applies the stored snapshot and then starts the request server.
 */
#include "core/server/ZOLTSnapshotMgr.h"

#include "core/server/RequestWalls.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "model/archive/XmlArchive.h"
#include "model/forms/SceneItemXml.h"
#include "platform/DebugOutput.h"

void CZOLTSnapshotMgr::Capture()
{
    // The state is checked before locking, so a finished manager never waits on the lock.
    if (state_ == kFinishedState)
        return;
    std::lock_guard lock(lock_);
    const std::shared_ptr<IRequestWalls> walls = GetRequestWalls();
    MODE_RESOURCE mode;
    walls->CaptureMode(mode);
    walls->CopyMatrixDeviceWindows(mode.slave_mode.emplace_back().window);

    CXmlArchive document(XmlTag::Response);
    document.SerializeChild(MakeXmlNvp(XmlTag::Record, mode), SaveSceneItem);
    // A failed write is only logged, and the request that triggered the capture is unaffected.
    if (!document.SaveFile(filePath_))
        OutputDebugString("the wall-state snapshot could not be written to " + filePath_ + "\n");
}

void CZOLTSnapshotMgr::OnProcessorReady(const std::string& processorId)
{
    std::lock_guard lock(lock_);
    // An empty pending set means no restore is awaited, so late reports change nothing.
    if (pending_.empty())
        return;
    pending_.erase(processorId);
    if (pending_.empty() && !restoreHold_)
        Restore();
}

int32_t CZOLTSnapshotMgr::Restore()
{
    if (state_ == kFinishedState || (snapshot_.window.empty() && snapshot_.slave_mode.empty()))
        return result_;
    GetRequestWalls()->ApplyMode(snapshot_);
    // Emptying the snapshot makes any later Restore return early.
    snapshot_.window.clear();
    snapshot_.slave_mode.clear();
    result_ = 0;
    pending_.clear();
    StartRequestServer();
    return result_;
}

void CZOLTSnapshotMgr::StartRequestServer()
{
    CZOLTReqDispatcher::GetInstance().StartListening();
}
