#pragma once

#include "wall/support/ConfiguredWallBed.h"
#include "wall/windows/WindowScoped.h"

#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <vector>

// A wall of one row of two cells, each shown by a processor of its own (P1, then P2), over the configured fakes.
class CStagedChangeBed : public CConfiguredWallBed {
public:
    // Items as "<item oid=... value=.../>".
    explicit CStagedChangeBed(const std::string& configItems = "");
    // A road from the signal through the matrix's output (its channel counted by the ledger) to the processor's
    // input 3, carrying the signal type.
    static SPATH_ROAD ProcessorRoad(const std::string& processor, int matrixOutput, int signalType = 0,
                                    const std::string& signal = "KOLM_SIGNAL.s");
    // A road from the signal through the matrix's output to input 3 of the cube in row 0, column 1, through the
    // hops given.
    static SPATH_ROAD CubeRoad(int matrixOutput, std::initializer_list<SPATH_ROUTING> hops = {});
    // A new window's working set: device handle 10000 + id, its result under the id with status 0x10001:0.
    static std::unique_ptr<NEW_ZOLT_WINDOW_SCOPED> NewWindow(int id, int type, std::list<SPATH_ROAD> roads,
                                                             WND_RECT rect = {0, 0, 100, 100}, int orderKey = 0);

    // The finder occupies the window's roads into its occupy record, as the open does before the staged change.
    void Occupy(INNER_ZOLT_WINDOW_SCOPED& workingSet);
    // An existing window on the wall, its roads occupied.
    void PutOnWall(WINDOW_PTR window);
    // The staged change over the lists, with the locks its caller holds.
    RESULT_STATUS Apply(bool showAll = false);

    WORKING_SET_LIST newProcessorWindows;
    WORKING_SET_LIST newCubeWindows;
    WORKING_SET_LIST resourcedWindows;
    WORKING_SET_LIST earlyClosingWindows;
    WORKING_SET_LIST lateClosingWindows;
    WND_STATUSTREE_LIST openResults;
    WND_STATUSTREE_LIST closeResults;
};
