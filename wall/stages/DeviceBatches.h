#pragma once

#include "wall/walls/WallNeighbours.h"

#include <string>

// A processor batch: begun when made, ended with flag true when it goes.
class CProcessorBatch {
public:
    explicit CProcessorBatch(IWallProcessorMgr& processors);
    ~CProcessorBatch();
    CProcessorBatch(const CProcessorBatch&) = delete;
    CProcessorBatch& operator=(const CProcessorBatch&) = delete;

private:
    IWallProcessorMgr& processors_;
};

// The calling thread's cube batch of the wall: begun when made and committed when it goes; neither in
// offline-debug mode.
class CCubeBatch {
public:
    CCubeBatch(IWallCubeSDK& cubes, const std::string& wallKey);
    ~CCubeBatch();
    CCubeBatch(const CCubeBatch&) = delete;
    CCubeBatch& operator=(const CCubeBatch&) = delete;

private:
    IWallCubeSDK& cubes_;
    std::string wallKey_;
    bool begun_;
};

// A cube batch around a processor batch: the processor batch ends first, then the cube batch is committed.
struct WALL_DEVICE_BATCHES {
    WALL_DEVICE_BATCHES(const WALL_NEIGHBOURS& neighbours, const std::string& wallKey)
        : cubeBatch(*neighbours.cubeSdk, wallKey), processorBatch(*neighbours.processors)
    {
    }

    CCubeBatch cubeBatch;
    CProcessorBatch processorBatch;
};
