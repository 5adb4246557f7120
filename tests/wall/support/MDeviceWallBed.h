#pragma once

#include "model/records/CreateWndParam.h"
#include "support/FakeClock.h"
#include "wall/special/MDeviceWall.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WallTestBed.h"
#include "wall/windows/WindowMessages.h"

#include <initializer_list>
#include <list>
#include <string>
#include <vector>

// A matrix-device wall over the test bed's fakes and a fake clock; the signals "KOLM_SIGNAL.s1" to "s3" exist.
// Routes end at outputs of the managed device kMatrix, whose switch hop is the last of each route.
struct MDeviceWallBed {
    static constexpr const char* kMatrix = "KOLM_MDEVICE.m";

    MDeviceWallBed();

    // A window request for the signal on the output of kMatrix.
    static INNER_CREATE_WND_PARAM Request(const std::string& signal, int output, int index = 0);
    // The finder can route the signal, through the hops given, into the input of kMatrix and on to the output.
    void AddRoute(const std::string& signal, int input, int output, std::initializer_list<SPATH_ROUTING> hops = {});
    // Opens the requests for a client of the priority, under the finder's lock.
    RESULT_STATUS Open(int priority, std::list<INNER_CREATE_WND_PARAM> requests);
    // The window of the wall at that place in its list.
    INNER_ZOLT_WINDOW& WindowAt(size_t place);
    // The posted window messages as "open <id> '<wall key>'" and "close <id> '<wall key>'", in order.
    std::vector<std::string> Messages() const;
    // The journal lines that begin with the text.
    std::vector<std::string> JournalLines(const std::string& prefix) const;

    FakeClock clock;
    CWallTestBed bed;
    CFakePathFinder& ledger = *bed.fakes.finder;
    CMDeviceWall wall{bed.multiWall};
    WND_STATUSTREE_LIST results;
    WND_STATUSTREE_LIST closedResults;
};
