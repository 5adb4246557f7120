#pragma once

#include "wall/support/FakeWallNeighbours.h"
#include "wall/walls/MultiWall.h"

#include <memory>

// A multi-wall manager of its own over fake neighbours, and walls set up outside it.
class CWallTestBed {
public:
    // Stores the record with the resource manager.
    void Put(ZOLT_RESOURCE_PTR record) { fakes.resources->Put(std::move(record)); }
    // A wall of the manager, not in its map, set up from the resource.
    std::unique_ptr<CWall> SetUpWall(const std::shared_ptr<WALL_RESOURCE>& wall);

    FakeWallNeighbours fakes;
    CMultiWall multiWall{fakes.Bind()};
};
