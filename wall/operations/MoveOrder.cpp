#include "wall/walls/RectOverlap.h"
#include "wall/windows/WindowClose.h"

void OrderMoveEntries(MOVE_WORKING_SET_LIST& moves)
{
    // Taking the first move after which no overlapping move follows, again and again, picks the overlapping moves
    // from the last back, then the others in order: one pass gives the same.
    MOVE_WORKING_SET_LIST overlapping;
    MOVE_WORKING_SET_LIST others;
    while (!moves.empty()) {
        const MOVE_ZOLT_WINDOW_SCOPED& move = *moves.front();
        const bool overlaps = RectsOverlap(move.window->wndrect, move.newRect);
        MOVE_WORKING_SET_LIST& target = overlaps ? overlapping : others;
        target.splice(overlaps ? target.begin() : target.end(), moves, moves.begin());
    }
    moves.splice(moves.end(), overlapping);
    moves.splice(moves.end(), others);
}
