// A one-cube window opened, moved one free panel on and closed through the program's own composition: the server
// started by the program's init chain over a Resource.db that the store's creation made, holding as the dialogs
// store them one camera and a 4 x 8 wall of "QK7140" panels on one 9600-baud line (COM3, a pseudo-terminal whose
// far end a reader thread drains), each panel fed by the camera on its input 1 with one window channel, and a
// window already open on every other panel. The calls are the window's own wall operations over the engine, with
// the real finder and the real cube SDK; the clock's waits are skipped. The baseline is one 16-byte frame's time
// on the line (16.7 ms) per operation. The log ends with the median and p99 of each operation.
#include "bench/support/BenchRow.h"
#include "bench/support/NonSleepingClock.h"
#include "bench/support/OperationTimes.h"
#include "core/host/BuiltinOperator.h"
#include "gui/shell/seams/EngineWallOperations.h"
#include "model/records/CubeRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "model/vocabulary/WindowTypes.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "wall/walls/SourcePoint.h"

#include "support/PtySerialPeer.h"
#include "support/gui/ResourceDbFolder.h"
#include "support/gui/StartedServer.h"

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 4;
constexpr int kColumns = 8;
constexpr int kCellWidth = 1920;
constexpr int kCellHeight = 1080;
constexpr int kPanelInput = 1;
// The panel's signal channel and window channel, numbered as the cube SDK describes a "QK7140".
constexpr int kSignalChannel = 0;
constexpr int kWindowChannel = 128;
// One open, one move and one close per cycle.
constexpr int kOperationsPerCycle = 3;
const std::string kWall = "KOLM_VWALL.hall";
const std::string kCamera = "KOLM_SIGNAL.hall";

int Hdmi()
{
    return static_cast<int>(GetSignalTypeByName("HDMI"));
}

std::string PanelOid(int x, int y)
{
    return "KOLM_UNIT.panel" + std::to_string(y * kColumns + x);
}

void Store(CZOLTResourceMgr& writer, const ZOLT_RESOURCE_PTR& resource)
{
    if (StoreAsAdministrator(writer, resource).Failed())
        throw std::runtime_error("not stored: " + resource->oid);
}

SPATH_OUTPUT_STATIC Channel(int number, int input)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = number;
    output.support = {Hdmi()};
    output.availableinput = {input};
    return output;
}

// The camera, the panels and the wall, stored through a resource manager of their own.
void StoreInstallation()
{
    CZOLTResourceMgr writer;
    writer.Start();
    auto camera = std::make_shared<SIGNAL_RESOURCE>();
    camera->oid = kCamera;
    camera->type = RT_SIGNAL;
    camera->name = "Hall camera";
    camera->output = Hdmi();
    Store(writer, camera);

    auto wall = std::make_shared<WALL_RESOURCE>();
    wall->oid = kWall;
    wall->type = RT_VWALL;
    wall->name = "Hall";
    wall->row = kRows;
    wall->column = kColumns;
    wall->unitwidth = kCellWidth;
    wall->unitheight = kCellHeight;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            // As the wall configuration dialog stores them: the wall's grid as rows and columns, the own cell as
            // position.
            auto panel = std::make_shared<CUBE_RESOURCE>();
            panel->oid = PanelOid(x, y);
            panel->type = RT_UNIT;
            panel->name = "Panel " + std::to_string(y * kColumns + x + 1);
            panel->model = "QK7140";
            panel->ctrlstring = "Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1";
            panel->row = kRows;
            panel->column = kColumns;
            panel->unitwidth = kCellWidth;
            panel->unitheight = kCellHeight;
            panel->index = {x, y};
            SPATH_INPUT_DYNAMIC input;
            input.logicno = kPanelInput;
            input.support = {Hdmi()};
            input.headwater.push_back({kCamera, RT_SIGNAL, -1});
            panel->inport = {input};
            panel->signalchannel = {Channel(kSignalChannel, kPanelInput)};
            panel->wndchannel = {Channel(kWindowChannel, kSignalChannel)};
            Store(writer, panel);
            wall->lsp.push_back({panel->oid, {x, y}});
        }
    }
    Store(writer, wall);
}

WND_RECT Cell(int x, int y)
{
    return {x * kCellWidth, y * kCellHeight, kCellWidth, kCellHeight};
}

// The program's installation started once for the process, as the program starts its server once: a window on
// every panel whose column and row add up to an even number; the others are free.
class ProgramWall {
public:
    ProgramWall()
    {
        StoreInstallation();
        server_.emplace();
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) {
                if ((x + y) % 2 == 1)
                    freeCells_.push_back(Cell(x, y));
                else if (Open(Cell(x, y)) < 0)
                    throw std::runtime_error("a preloaded window did not open");
            }
        }
        // Each open places its window with a frame of its own.
        if (!line_.WaitForFrames(freeCells_.size()))
            throw std::runtime_error("the panels' frames did not reach the line");
    }

    ~ProgramWall()
    {
        const double frame = SERIAL_FRAME_SECONDS_9600 * 1e6;
        PrintOperationTimes("program open", open, frame);
        PrintOperationTimes("program move", move, frame);
        PrintOperationTimes("program close", close, frame);
        // The rows are printed; the shut-down follows.
        std::cout.flush();
    }

    ProgramWall(const ProgramWall&) = delete;
    ProgramWall& operator=(const ProgramWall&) = delete;

    // The new window's id, -1 when it did not open.
    int Open(const WND_RECT& rect)
    {
        INNER_CREATE_WND_PARAM param;
        param.type = WT_LSP;
        param.wndrect = rect;
        param.spathroad.push_back(SPATH_ROAD{MakeEndpoint(kCamera, RT_SIGNAL, -1), {}, {}});
        std::list<INNER_CREATE_WND_PARAM> params{param};
        WND_STATUSTREE_LIST results;
        const RESULT_STATUS status = walls_.OpenWallWindows(kWall, GetBuiltinOperator(), params, results);
        return status.code == 0 && results.size() == 1 ? results.front()->handle : -1;
    }

    bool Move(int id, const WND_RECT& rect)
    {
        std::list<WND_MOVE_PARAM> moves(1);
        moves.front().id = id;
        moves.front().wndrect = rect;
        WND_STATUSTREE_LIST results;
        return walls_.MoveWallWindows(results, kWall, moves).code == 0;
    }

    bool Close(int id)
    {
        std::set<int> ids{id};
        WND_STATUSTREE_LIST results;
        return walls_.CloseWallWindows({}, {}, kWall, ids, results).code == 0 && ids.empty();
    }

    // One cycle: a window opened on a free panel, moved to the next free one and closed.
    void Cycle(size_t cycle)
    {
        const WND_RECT& from = freeCells_[cycle % freeCells_.size()];
        const WND_RECT& to = freeCells_[(cycle + 1) % freeCells_.size()];
        int id = -1;
        open.push_back(Microseconds([&] { id = Open(from); }));
        if (id < 0)
            throw std::runtime_error("the window did not open");
        bool moved = false;
        move.push_back(Microseconds([&] { moved = Move(id, to); }));
        bool closed = false;
        close.push_back(Microseconds([&] { closed = Close(id); }));
        if (!moved || !closed)
            throw std::runtime_error(moved ? "the window did not close" : "the window did not move");
    }

    MICROSECONDS open;
    MICROSECONDS move;
    MICROSECONDS close;

private:
    CResourceDbFolder database_;
    PtySerialPeer line_{3};
    CNonSleepingClock clock_;
    std::optional<StartedServer> server_;
    CEngineWallOperations walls_;
    std::vector<WND_RECT> freeCells_;
};

ProgramWall& Installation()
{
    static ProgramWall wall;
    return wall;
}

void OpenMoveClose(benchmark::State& state)
{
    ProgramWall& wall = Installation();
    size_t cycle = 0;
    for (auto _ : state) {
        for (int64_t operation = 0; operation < state.range(0); operation += kOperationsPerCycle)
            wall.Cycle(cycle++);
    }
}

} // namespace

KORVANEL_BENCH_ROW({.name = "program one-cube window open, move and close (4 x 8 QK7140, every other panel in use) "
                            "vs 9600-baud frame",
    .project = OpenMoveClose, .baseline = FixedCostPerItem(SERIAL_FRAME_SECONDS_9600), .sizes = {15, 30},
    .minRatio = 1, .perItem = "operation", .manualBaseline = true});
