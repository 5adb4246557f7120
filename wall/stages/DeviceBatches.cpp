/*
 * RAII guards that open a processor or cube batch when constructed and close it when destroyed.
 */
#include "wall/stages/DeviceBatches.h"

#include "wall/walls/DeviceResults.h"

CProcessorBatch::CProcessorBatch(IWallProcessorMgr& processors) : processors_(processors)
{
    processors_.BeginBatch();
}

CProcessorBatch::~CProcessorBatch()
{
    processors_.EndBatch(true);
}

CCubeBatch::CCubeBatch(IWallCubeSDK& cubes, const std::string& wallKey)
    : cubes_(cubes), wallKey_(wallKey), begun_(!IsOfflineDebug())
{
    if (begun_)
        cubes_.BeginCubeBatch(wallKey_, 0);
}

CCubeBatch::~CCubeBatch()
{
    // Checks the flag taken at construction, not the mode now.
    if (begun_)
        cubes_.CommitBatch(wallKey_);
}
