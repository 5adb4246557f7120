#pragma once

#include "cubesdk/walls/CubePosition.h"
#include "wall/operations/WallWindowMoves.h"

#include <cstdint>
#include <string>

class CMultiWall;

// The passes of one move on the calling thread. Every pass is one cube batch, committed with synchronisation,
// around a processor batch when asked; their begin and end statuses are not looked at.
class CMovePasses {
public:
    explicit CMovePasses(CWall& wall);

    void Begin(bool withProcessors);
    // Ends the processor batch (when begun) with the delay, then commits the cube batch.
    void End(int32_t delay = 0);

    CWall& Wall() { return wall_; }
    CMultiWall& Owner();
    const std::string& Key() const { return key_; }

private:
    CWall& wall_;
    const std::string key_;
    bool processors_ = false;
    // The cubes that the commits synchronise.
    CUBE_POSITION_SET cubes_;
};

// A cube window's move on its cubes: forward from its roads to the move's rectangle and roads, back from the
// move's roads to its own rectangle and roads.
void MoveCubeWindowOf(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move, bool forward);
// A processor window's way back: for the move's processor steps the old place stands as the new one.
void MoveProcessorWindowBack(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move);
// The window's cubes, for its image commands, are those of the roads.
void UseCubesOf(INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::list<SPATH_ROAD>& roads);
