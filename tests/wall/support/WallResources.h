#pragma once

#include "model/records/CubeRecords.h"
#include "model/records/ProcessorRecords.h"
#include "model/records/ResourceRecords.h"
#include "model/records/WallRecords.h"

#include <memory>
#include <string>

// Resource records for wall tests; cells are 100 x 100 pixels unless given.

std::shared_ptr<WALL_RESOURCE> MakeWallResource(const std::string& oid, int rows, int columns, int unitWidth = 100,
                                                int unitHeight = 100);
// A cube of rows x columns cells at its index.
std::shared_ptr<CUBE_RESOURCE> MakeCube(const std::string& oid, GRID_INDEX index, int rows = 1, int columns = 1);
// A processor whose pictures are 100 x 100 cells, rows x columns of them.
std::shared_ptr<PROCESSOR_RESOURCE> MakeProcessor(const std::string& oid, const std::string& model, int rows,
                                                  int columns);
// A signal named by its oid.
std::shared_ptr<SIGNAL_RESOURCE> MakeSignal(const std::string& oid);
// An output board that feeds the cell.
SIGNAL_BOARD MakeOutput(const std::string& ip, GRID_INDEX cell, unsigned slot = 0, unsigned channel = 0);
