/*
 * Builds shared resource records for wall tests. NewRecord gives each record its oid, its type and
 * a name equal to the oid, and each maker adds sizes, grid places or a model; cells are 100 by 100
 * pixels unless sizes are given.
 */
#include "wall/support/WallResources.h"

#include "model/vocabulary/ResourceTypes.h"

namespace {

template <class RECORD>
std::shared_ptr<RECORD> NewRecord(const std::string& oid, int type)
{
    auto record = std::make_shared<RECORD>();
    record->oid = oid;
    record->type = type;
    // The name repeats the oid, so callers never have to set a name themselves.
    record->name = oid;
    return record;
}

} // namespace

std::shared_ptr<WALL_RESOURCE> MakeWallResource(const std::string& oid, int rows, int columns, int unitWidth,
                                                int unitHeight)
{
    auto wall = NewRecord<WALL_RESOURCE>(oid, RT_VWALL);
    wall->row = rows;
    wall->column = columns;
    wall->unitwidth = unitWidth;
    wall->unitheight = unitHeight;
    return wall;
}

std::shared_ptr<CUBE_RESOURCE> MakeCube(const std::string& oid, GRID_INDEX index, int rows, int columns)
{
    auto cube = NewRecord<CUBE_RESOURCE>(oid, RT_UNIT);
    // Every cube gets the same fixed model, and its cells are 100 by 100 whatever unit size the
    // wall was given.
    cube->model = "QK7140";
    cube->index = index;
    cube->row = rows;
    cube->column = columns;
    cube->unitwidth = 100;
    cube->unitheight = 100;
    return cube;
}

std::shared_ptr<PROCESSOR_RESOURCE> MakeProcessor(const std::string& oid, const std::string& model, int rows,
                                                  int columns)
{
    auto processor = NewRecord<PROCESSOR_RESOURCE>(oid, RT_PROCESSOR);
    processor->model = model;
    processor->row = rows;
    processor->column = columns;
    processor->unitwidth = 100;
    processor->unitheight = 100;
    return processor;
}

SIGNAL_BOARD MakeOutput(const std::string& ip, GRID_INDEX cell, unsigned slot, unsigned channel)
{
    // The fields are set in aggregate order: ip, cell, slot and channel.
    return SIGNAL_BOARD{ip, cell, slot, channel};
}

std::shared_ptr<SIGNAL_RESOURCE> MakeSignal(const std::string& oid)
{
    // A signal carries only its oid, its type and a name equal to its oid.
    return NewRecord<SIGNAL_RESOURCE>(oid, RT_SIGNAL);
}
