#pragma once

#include "cubesdk/walls/CubePosition.h"
#include "model/records/CreateWndParam.h"
#include "model/records/DeviceRecords.h"
#include "model/records/SceneRecords.h"
#include "model/records/UserRecords.h"
#include "model/records/WallRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "spath/SPathApi.h"
#include "wall/walls/WallNeighbours.h"
#include "wall/walls/WallWndMgr.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

class CMultiWall;
class CWallWndSnapshot;
struct INNER_ZOLT_WINDOW_SCOPED;
struct WND_PROCESSOR_PART;
struct WALL_OPEN_LISTS;
struct OPEN_PARAM;
using OPEN_PARAM_LIST = std::list<OPEN_PARAM>;

// (cube, input code) pairs that one pass of a staged window change has already set.
using CUBE_INPUT_SET = std::set<std::pair<CUBE_POSITION, int>>;

// One video wall: its cells, the display devices that show them (cubes and processor outputs) and its windows.
// Window operations hold the wall's lock shared; a set-up from a modify notice holds it exclusively.
class CWall {
public:
    // A device that shows cells of the wall; processors built per output get one per output cell.
    struct WallDisplayDev {
        // The cell of a per-output device, 0 otherwise.
        int column = 0;
        int row = 0;
        // Top-left corner in wall pixels.
        int x = 0;
        int y = 0;
        int offsetx = 0;
        int offsety = 0;
        uint32_t width = 0;
        uint32_t height = 0;
        // A cube or processor record.
        std::shared_ptr<BASE_DEVICE_RESOURCE> record;
        std::string key;
    };
    using DISPLAY_DEV_PTR = std::shared_ptr<WallDisplayDev>;
    // One entry per cell, row by row; empty where no device of the kind shows the cell.
    using DISPLAY_CELLS = std::vector<DISPLAY_DEV_PTR>;

    explicit CWall(CMultiWall& owner);
    // Empties the window list, then deletes the cube wall in the SDK.
    ~CWall();
    CWall(const CWall&) = delete;
    CWall& operator=(const CWall&) = delete;

    std::shared_mutex& Lock() { return lock_; }
    CMultiWall& Owner() { return owner_; }
    // The neighbours the wall was made with; they outlive the wall even when its manager goes first.
    const WALL_NEIGHBOURS& Neighbours() const { return neighbours_; }
    // The oid of the wall's resource record, which names the wall to the cube SDK and in messages; empty without one.
    std::string Key() const { return wall_ ? wall_->oid : std::string(); }
    const std::shared_ptr<WALL_RESOURCE>& GetWallResource() const { return wall_; }
    CWallWndMgr& Windows() { return *windows_; }

    // Rebuilds the cells and devices from the resource and creates the cube wall in the SDK; the windows go when
    // the geometry or the identifier changed.
    void SetUp(const std::shared_ptr<WALL_RESOURCE>& wall);

    // The cell arrays of the window types WT_LSP, WT_DSP, WT_DNP, WT_DAP and WT_DVP; none for other types.
    const DISPLAY_CELLS& GetCells(int windowType) const;
    // Keys of the per-output devices in the order they were made.
    const std::list<std::string>& GetDisplayIds() const { return displayIds_; }

    // The record of a display device: the cube map first, then the processor map.
    std::shared_ptr<BASE_DEVICE_RESOURCE> FindDisplayDevice(const std::string& oid) const;
    std::shared_ptr<BASE_DEVICE_RESOURCE> FindCubeDevice(const std::string& key) const;
    std::shared_ptr<BASE_DEVICE_RESOURCE> FindProcessorDevice(const std::string& key) const;
    // The processor device (a whole area, or one output cell) filed under the key; null when none.
    DISPLAY_DEV_PTR FindProcessorDisplay(const std::string& key) const;
    bool GetDeviceModel(const std::string& oid, std::string& model) const;
    // True when the processor is on this wall; the flag then tells whether its model is one of the
    // Bex5000, Bex5800, Nuv and MR4500 group.
    bool CheckProcessorModel(const std::string& oid, bool& flag) const;
    bool IsWeskProcessor(const std::string& oid) const;

    // Which display devices would show the window, and whether it may lie there: evens out the left edge and
    // the width, then fills the keys of the devices it covers. The optional flag tells that the window lies on
    // a processor built per output.
    RESULT_STATUS CheckWindowCells(bool firstSource, int windowType, WND_RECT& rect, std::set<std::string>& keys,
                                   bool* perOutputProcessor = nullptr) const;
    // Moves and shrinks the rectangle into the wall.
    void ClampWindowRect(WND_RECT& rect) const;
    // The first and last cell (column, row) that the rectangle touches; 0x10001:0x3010 outside the wall.
    RESULT_STATUS GetCubeCells(const WND_RECT& rect, GRID_INDEX& firstCell, GRID_INDEX& lastCell) const;
    // Cuts the rectangle to the area of a processor of the wall and moves it inside.
    bool FitRectToDevice(const std::string& deviceName, WND_RECT& rect) const;

    // Empties the wall (the set-up of a changed wall): its own processors and its cubes are cleared whole, every
    // cube and processor window leaves the list with its routes and paths released, and one MSG_CLEAR_WND stands
    // for their close messages. The caller holds the multi-wall manager's lock exclusively.
    RESULT_STATUS ClearWindows(WND_STATUSTREE_LIST& results);
    // Closes the entry's window on its devices into its result: on the cubes, on its processors, or, for another
    // type, a result 0x10001:0x3004. The caller has opened a cube batch and a processor batch.
    void CloseWindow(INNER_ZOLT_WINDOW_SCOPED& entry);
    // Replaces the snapshot with one over this wall's windows, which keeps the list locked shared while it lives.
    RESULT_STATUS LockWindows(std::unique_ptr<CWallWndSnapshot>& snapshot);
    // Copies the wall's windows into a scene.
    void CaptureWindows(MODE_WINDOW_SET& windows);
    // Closes the windows whose roads use one of the deleted devices.
    void DropWindowsOfResources(const std::list<ZOLT_RESOURCE_PTR>& resources);
    // Applies the scene to this wall and its further window sets to the given walls (by identifier; a set naming
    // no wall or this one applies here, one naming a wall not given is skipped). The caller holds this wall's lock
    // and those of the further walls, taken under the multi-wall manager's lock.
    RESULT_STATUS ApplyMode(const MODE_RESOURCE& mode, const INNER_ONLINE_USER_RESOURCE& user,
                            const std::map<std::string, std::shared_ptr<CWall>>& furtherWalls, WND_STATUSTREE_LIST& results,
                            WND_STATUSTREE_LIST& closedResults);

    // Opening windows: the core of every open on this wall. The replaced ids name windows that the new ones take
    // over; they leave the set as they are taken. Takes the window list's lock, then the finder's.
    RESULT_STATUS OpenWindows(const INNER_ONLINE_USER_RESOURCE& user, std::list<INNER_CREATE_WND_PARAM>& params,
                              std::set<int>& replacedIds, WND_STATUSTREE_LIST& results,
                              WND_STATUSTREE_LIST& closedResults, bool showAll);
    // The core of the administration view's re-source; the caller holds the window list's lock exclusively.
    RESULT_STATUS ReopenWindows(std::list<INNER_CREATE_WND_PARAM>& params, WND_STATUSTREE_LIST& results);
    // The steps of an open; the caller holds the window list's lock exclusively and the finder's lock.
    // Matrix-device parameters are copied out, refused ones leave the list with a result, the others are listed
    // by kind.
    void SortCreateParams(std::list<INNER_CREATE_WND_PARAM>& params, WALL_OPEN_LISTS& lists,
                          WND_STATUSTREE_LIST& results);
    // One new window per parameter whose route is found, its roads occupied; the parameter leaves the list.
    void BuildNewWindows(OPEN_PARAM_LIST& params, WORKING_SET_LIST& out, bool cube);
    // Replaced windows at a parameter's place and of its type keep their place and take its source.
    void MatchReplacedWindows(OPEN_PARAM_LIST& params, std::set<int>& replacedIds, WORKING_SET_LIST& resourced);
    // Takes the replaced windows off the wall, builds the new windows and sorts the taken ones into the closing
    // lists.
    void ReplaceWindows(OPEN_PARAM_LIST& params, WORKING_SET_LIST& out, std::set<int>& replacedIds,
                        WND_STATUSTREE_LIST& closedResults, WORKING_SET_LIST& earlyClose,
                        WORKING_SET_LIST& lateClose, bool cube);
    // With "PREEMPTIVE" on: the channels of other windows (other operators' first) go to the parameters left
    // without a route; the windows whose channels were taken close early, the others keep their routes.
    void PreemptWindows(const INNER_ONLINE_USER_RESOURCE& user, OPEN_PARAM_LIST& params, WORKING_SET_LIST& out,
                        WORKING_SET_LIST& earlyClose, bool cube);

    // The open steps of a staged window change; each only records its device calls in the working set. The caller
    // has opened a cube batch and a processor batch.
    // Opens a new window hidden on every processor that shows it, adding the delay its signals need to delaySum.
    void OpenProcessorWindow(int32_t& delaySum, INNER_ZOLT_WINDOW_SCOPED& workingSet);
    // Gives a window that keeps its place its new source (a picture added to a grid window opens on the
    // processors); the counts are the staged change's processor count map.
    void ResourceWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, std::map<std::string, int>& counts);
    // Opens a new window on its cubes; the set holds the cube inputs that this pass already set.
    void OpenCubeWindow(CUBE_INPUT_SET& cubeInputs, INNER_ZOLT_WINDOW_SCOPED& workingSet);
    // Closes a new window that failed on its devices.
    void CloseFailedWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet);

private:
    // Null for a window type that has no cells.
    DISPLAY_CELLS* CellsOf(int windowType);
    void BuildCubeDevices(CUBE_RESOURCE_LIST& cubes);
    void BuildProcessorDevices();
    void BuildProcessorDevice(const WALL_PROC_AREA& area, const std::shared_ptr<PROCESSOR_RESOURCE>& processor);
    bool IsCellInside(const GRID_INDEX& cell) const;
    void PutInCells(unsigned windowTypes, const GRID_INDEX& cell, const DISPLAY_DEV_PTR& device);
    // The open of a processor part on its further processors.
    void OpenOnTerminals(uint32_t style, WND_PROCESSOR_PART& part, INNER_ZOLT_WINDOW_SCOPED& workingSet);
    // The cells of a rectangle, and the device of its top-left cell that the others are checked against.
    struct CELL_RANGE {
        GRID_INDEX first;
        GRID_INDEX last;
        DISPLAY_DEV_PTR reference;
    };
    RESULT_STATUS FindReferenceDevice(const DISPLAY_CELLS& cells, const WND_RECT& rect, CELL_RANGE& range) const;
    // The entry of a cell inside the wall.
    size_t CellIndex(const GRID_INDEX& cell) const;
    RESULT_STATUS CheckCubeCells(const WND_RECT& rect, std::set<std::string>& keys) const;
    RESULT_STATUS CheckProcessorCells(const DISPLAY_CELLS& cells, bool firstSource, int windowType, const WND_RECT& rect,
                                      std::set<std::string>& keys, bool* perOutputProcessor) const;
    // Visits the cells of the rectangle's range row by row; the keys are emptied on the first cell that fails.
    template <class Match>
    RESULT_STATUS WalkCells(const DISPLAY_CELLS& cells, const CELL_RANGE& range, std::set<std::string>& keys,
                            Match match) const;

    CMultiWall& owner_;
    WALL_NEIGHBOURS neighbours_;
    std::shared_mutex lock_;
    std::shared_ptr<WALL_RESOURCE> wall_;
    std::unique_ptr<CWallWndMgr> windows_ = std::make_unique<CWallWndMgr>();
    DISPLAY_CELLS lspCells_;
    DISPLAY_CELLS dspCells_;
    DISPLAY_CELLS dnpCells_;
    DISPLAY_CELLS dvpCells_;
    DISPLAY_CELLS dapCells_;
    std::list<std::string> displayIds_;
    std::map<std::string, DISPLAY_DEV_PTR> cubeDevices_;
    std::map<std::string, DISPLAY_DEV_PTR> processorDevices_;
};

// Takes every window off the wall, releasing the routes of those that hold their channels while the finder runs;
// the list pushes once. The caller holds the list's lock exclusively.
void ReleaseAllWallWindows(CWall& wall);

// True when the first source is a signal whose model is "@APP@M-APP".
bool IsAppSignalSource(const std::list<SPATH_SOURCE>& sources, IWallResourceMgr& resources);
// True for a WT_DAP window whose first road comes from such a signal.
bool ShowsApplicationSignal(const INNER_ZOLT_WINDOW& window, IWallResourceMgr& resources);
