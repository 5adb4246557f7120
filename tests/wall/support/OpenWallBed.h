#pragma once

#include "core/ServerConfigScope.h"
#include "model/CreateWndParam.h"
#include "model/UserRecords.h"
#include "support/FakeClock.h"
#include "wall/Wall.h"
#include "wall/support/WallTestBed.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

// A wall of two rows of two 100 x 100 cells over the fakes: cubes C0 and C1 in the top row, processors P1 and
// P2 below (their drivers answering success), fed through one matrix. The manager's options come from a SERVERCONFIG.xml of the given items, the
// window ids start afresh and only what follows the set-up is journaled.
class COpenWallBed {
public:
    static inline const std::string kWall = "KOLM_VWALL.w1";
    static inline const std::string kC0 = "KOLM_UNIT.c0";
    static inline const std::string kC1 = "KOLM_UNIT.c1";
    static inline const std::string kP1 = "KOLM_PROCESSOR.P1";
    static inline const std::string kP2 = "KOLM_PROCESSOR.P2";
    static inline const std::string kMatrix = "KOLM_MATRIX.m";

    explicit COpenWallBed(const std::string& configItems = "");
    ~COpenWallBed();
    COpenWallBed(const COpenWallBed&) = delete;
    COpenWallBed& operator=(const COpenWallBed&) = delete;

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

    std::vector<std::string> Calls(std::initializer_list<std::string> words) const;
    std::vector<uint32_t> MessageCodes() const;
    // The matrix outputs in use, as "output:count" in output order.
    std::string Ledger() const;
    std::string WallIds();

private:
    ServerConfigScope config_;
    FakeClock clock_;

public:
    CWallTestBed bed;
    INNER_ONLINE_USER_RESOURCE user{1};
    std::unique_ptr<CWall> wall;
    WND_STATUSTREE_LIST results;
    WND_STATUSTREE_LIST closedResults;
};
