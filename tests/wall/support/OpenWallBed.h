#pragma once

#include "model/records/CreateWndParam.h"
#include "wall/support/ConfiguredWallBed.h"

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A wall of two rows of two 100 x 100 cells: cubes C0 and C1 in the top row, processors P1 and
// P2 below (their drivers answering success), fed through one matrix, over the configured fakes. The window ids
// start afresh.
class COpenWallBed : public CConfiguredWallBed {
public:
    static inline const std::string kC0 = "KOLM_UNIT.c0";
    static inline const std::string kC1 = "KOLM_UNIT.c1";

    explicit COpenWallBed(const std::string& configItems = "");

    // The signal exists, and the finder finds its way to the display device through the matrix's input and
    // output; a cube's input 3 or a processor's input 3 ends it.
    void Route(const std::string& signal, const std::string& device, int matrixInput, int matrixOutput);
    static SPATH_ROAD RoadOf(const std::string& signal, const std::string& device, int matrixInput, int matrixOutput);
    // A parameter asking for a window of the type at the rectangle with the signal's source.
    static INNER_CREATE_WND_PARAM Param(int type, WND_RECT rect, const std::string& signal);
    // An existing window of the operator with the roads, its channels occupied.
    INNER_ZOLT_WINDOW& PutOnWall(int id, int type, WND_RECT rect, std::list<SPATH_ROAD> roads,
                                 const std::string& client);
    RESULT_STATUS Open(std::list<INNER_CREATE_WND_PARAM>& params);
    RESULT_STATUS Open(std::list<INNER_CREATE_WND_PARAM>& params, std::set<int>& replacedIds);
    // Moves the windows of the ids to the rectangles, into results.
    RESULT_STATUS Move(const std::list<std::pair<int, WND_RECT>>& moves);
    // Each window of the list as "id@left,top,width,height", in id order.
    std::string WallPlaces();

    // The matrix outputs in use, as "output:count" in output order.
    std::string Ledger() const;
    std::string WallIds();

    WND_STATUSTREE_LIST results;
    WND_STATUSTREE_LIST closedResults;
};
