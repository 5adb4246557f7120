/*
 * Keeps one batch per calling thread. BeginBatch opens an empty batch under the thread's id, and
 * QueueBatchItem adds frames to it by kind while it is open. CommitBatch removes the batch, runs
 * its stages in CUBE_BATCH_COMMIT_ORDER, and can then synchronise the cubes the stages gathered.
 * batchMutex_ guards the map of batches, and operationLock_ keeps beginning and committing in step
 * with the wall's other operations.
 */
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeWall.h"

RESULT_STATUS CCubeWall::BeginBatch(bool replace)
{
    std::lock_guard operation(operationLock_);
    std::lock_guard lock(batchMutex_);
    // operator[] creates an empty slot for a thread that has no batch, so the test below sees null
    // in that case.
    std::unique_ptr<CUBE_BATCH>& batch = batches_[std::this_thread::get_id()];
    // An open batch is kept unless replace is set; replacing it throws away the items already
    // queued.
    if (batch && !replace)
        return RESULT_STATUS(MODULE_CUBESDK, CUBESDK_BATCH_OPEN);
    batch = std::make_unique<CUBE_BATCH>();
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CCubeWall::CommitBatch(bool synchronise, std::set<CUBE_POSITION>& cubes)
{
    std::lock_guard operation(operationLock_);
    std::unique_ptr<CUBE_BATCH> batch;
    {
        std::lock_guard lock(batchMutex_);
        // extract takes the batch out under batchMutex_, so any QueueBatchItem call made while the
        // stages run finds no batch and returns false.
        if (auto node = batches_.extract(std::this_thread::get_id()))
            batch = std::move(node.mapped());
    }
    if (!batch)
        return RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NO_BATCH);
    for (const CUBE_BATCH_KIND kind : CUBE_BATCH_COMMIT_ORDER)
        RunBatchStage(*batch, cubes, kind);
    batch.reset();

    // cubes is filled by the stages. Only drivers whose row and column it holds are synchronised,
    // keyed by address so each address is sent once, and cubes is emptied before Synchronize.
    if (synchronise && !cubes.empty()) {
        std::map<uint16_t, CComBase*> targets;
        for (const CUBE_WALL_DRIVER& entry : drivers_) {
            if (cubes.contains({entry.driver->row, entry.driver->column}))
                targets[entry.driver->address] = entry.link;
        }
        cubes.clear();
        std::list<DEVICE_CMD_RESULT> discarded;
        Synchronize(discarded, targets);
    }
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

bool CCubeWall::QueueBatchItem(
    CUBE_BATCH_KIND kind, const CUBE_WALL_DRIVER& cube, CubeBytes&& frame, DEVICE_CMD_RESULT& result, int16_t itemCode)
{
    std::lock_guard lock(batchMutex_);
    const auto found = batches_.find(std::this_thread::get_id());
    // False tells the caller to send the frame itself: there is no batch for this thread, or the
    // slot is null, or the frame is empty.
    if (found == batches_.end() || !found->second || frame.empty())
        return false;
    // The item keeps a pointer to result, so the caller's record must outlive the commit.
    found->second->lists[kind].push_back({cube.driver.get(), cube.link, std::move(frame), &result, itemCode});
    return true;
}

void CCubeWall::ClearBatches()
{
    std::lock_guard lock(batchMutex_);
    batches_.clear();
}
