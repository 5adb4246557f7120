#pragma once

#include "model/records/ProcessorRecords.h"
#include "model/records/ResourceRecords.h"
#include "model/records/WallGeometry.h"

#include <list>
#include <string>

// A cube of a wall and its position.
struct WALL_UNIT_INDEX {
    std::string oid;
    GRID_INDEX index;

    friend bool operator==(const WALL_UNIT_INDEX&, const WALL_UNIT_INDEX&) = default;
};

// A processor that drives the units from beginindex to endindex.
struct WALL_PROC_AREA {
    std::string oid;
    GRID_INDEX beginindex;
    GRID_INDEX endindex;
    std::list<SIGNAL_BOARD> display;

    friend bool operator==(const WALL_PROC_AREA&, const WALL_PROC_AREA&) = default;
};

// Wall (type 7), brief.
struct BASE_WALL_RESOURCE : ZOLT_RESOURCE {
    int row = 0;
    int column = 0;
    int unitwidth = 0;
    int unitheight = 0;
    int wallwidth = 0;
    int wallheight = 0;
};

struct WALL_RESOURCE : BASE_WALL_RESOURCE {
    std::list<WALL_UNIT_INDEX> lsp;
    std::list<WALL_PROC_AREA> pro;
    GRID_INDEX syncStartIndex{255, 255};
};
