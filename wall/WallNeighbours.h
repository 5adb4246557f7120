#pragma once

#include "devices/ProcessorEventHandlers.h"
#include "model/CubeRecords.h"
#include "model/ResourceRecords.h"
#include "model/WallGeometry.h"
#include "platform/ResultStatus.h"
#include "store/ResourceDelegate.h"

#include <list>
#include <memory>
#include <string>

// The parts of the resource manager, the cube SDK adapter and the processor driver manager that the walls call,
// by their own operation names. Production binds the real ones; tests bind fakes.

class IWallResourceMgr {
public:
    virtual ~IWallResourceMgr() = default;
    // The detailed record of that type and identifier; empty when there is none.
    virtual ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) = 0;
    // The manager owns the observer from then on.
    virtual void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
};

using CUBE_RESOURCE_LIST = std::list<std::shared_ptr<CUBE_RESOURCE>>;

class IWallCubeSDK {
public:
    virtual ~IWallCubeSDK() = default;
    // Fills the SDK's entry table and initialises the SDK with the cube-service addresses.
    virtual RESULT_STATUS Init() = 0;
    // The wall's cube wall in the SDK; the synchronisation master is a column and a row byte (255, 255: none).
    virtual RESULT_STATUS CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                                     const CUBE_RESOURCE_LIST& cubes) = 0;
    // Entry-table slot 8, called directly: no off-line short-cut.
    virtual RESULT_STATUS DestroyCubeWall(const std::string& key) = 0;
    // Entry-table slot 1, when the table holds it.
    virtual void UninitCubeSDK(int argument) = 0;
};

class IWallProcessorMgr {
public:
    virtual ~IWallProcessorMgr() = default;
    virtual void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers) = 0;
    virtual void UnloadProcessorDrivers() = 0;
};

struct WALL_NEIGHBOURS {
    std::shared_ptr<IWallResourceMgr> resources;
    std::shared_ptr<IWallCubeSDK> cubeSdk;
    std::shared_ptr<IWallProcessorMgr> processors;
};

// The neighbours of the process-wide walls. Until the real ones are bound, resources are not found and
// observers not kept, the cube SDK answers success without doing anything, and no processor driver exists.
WALL_NEIGHBOURS& BoundWallNeighbours();
