/*
 * Opens windows on a matrix-device wall over fake neighbours: AddRoute gives the ledger a road
 * through the matrix, Request shapes a window request ending at a matrix output, and Open passes
 * requests for a client of a given priority, filling results and closedResults; WindowAt, Messages
 * and JournalLines read back the outcome.
 */
#include "wall/support/MDeviceWallBed.h"

#include "model/records/ResourceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WallResources.h"
#include "wall/walls/SourcePoint.h"

#include <iterator>
#include <mutex>

MDeviceWallBed::MDeviceWallBed()
{
    for (const char* oid : {"KOLM_SIGNAL.s1", "KOLM_SIGNAL.s2", "KOLM_SIGNAL.s3"})
        bed.Put(MakeSignal(oid));
}

INNER_CREATE_WND_PARAM MDeviceWallBed::Request(const std::string& signal, int output, int index)
{
    INNER_CREATE_WND_PARAM request;
    request.index = index;
    request.type = WT_MDEVICE;
    request.spathroad.push_back(
        SPATH_ROAD{MakeEndpoint(signal, RT_SIGNAL, -1), MakeEndpoint(kMatrix, RT_MDEVICE, output), {}});
    return request;
}

void MDeviceWallBed::AddRoute(const std::string& signal, int input, int output,
                              std::initializer_list<SPATH_ROUTING> hops)
{
    // The caller's hops come first and the matrix hop, input to output, is appended last.
    SPATH_ROAD road{MakeEndpoint(signal, RT_SIGNAL, -1), MakeEndpoint(kMatrix, RT_MDEVICE, output), hops};
    SPATH_ROUTING matrix;
    matrix.oid = kMatrix;
    matrix.type = RT_MATRIX;
    matrix.inport = input;
    matrix.outport = output;
    road.routing.push_back(matrix);
    ledger.searchableRoads[signal].push_back(road);
}

RESULT_STATUS MDeviceWallBed::Open(int priority, std::list<INNER_CREATE_WND_PARAM> requests)
{
    INNER_ONLINE_USER_RESOURCE client(1);
    // Priority 3 gives the client "KOLM_CLIENT.op3", so each priority acts as a distinct client.
    client.oid = "KOLM_CLIENT.op" + std::to_string(priority);
    client.priority = priority;
    std::set<int> ids;
    // The ledger stays locked for the whole opening.
    std::lock_guard finderGuard(ledger);
    return wall.OpenWindowsLocked(client, requests, ids, results, closedResults);
}

INNER_ZOLT_WINDOW& MDeviceWallBed::WindowAt(size_t place)
{
    // Place 0 is the first window in the wall's list.
    return **std::next(wall.Windows().Windows().begin(), static_cast<long>(place));
}

std::vector<std::string> MDeviceWallBed::Messages() const
{
    return WindowMessageLines(*bed.fakes.broadcaster);
}

std::vector<std::string> MDeviceWallBed::JournalLines(const std::string& prefix) const
{
    std::vector<std::string> lines = JournalLinesWith(bed.fakes.journal, prefix);
    // JournalLinesWith matches anywhere in a line; this keeps only lines starting with the prefix,
    // dropping lines that name it later.
    std::erase_if(lines, [&prefix](const std::string& line) { return line.rfind(prefix, 0) != 0; });
    return lines;
}
