#pragma once

#include "devices/processors/ProcessorDriverEntry.h"
#include "model/records/WallGeometry.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <string>
#include <vector>

// The gateway to the video processors: one driver entry per file listed in processor.xml of the work path,
// each processor bound by name to the entry of its driver. Per-processor operations answer 0x10001:0x1001 for a
// processor without binding (the result record untouched) or whose driver module did not load, and, while
// "@Develop-Offline-Debug" is on, report success in the result record without calling the driver. Rectangles
// come as left, top, width, height and reach the driver as left, top, right, bottom.
class CProcessorMgr : public CSingleton<CProcessorMgr> {
public:
    // processor.xml of the program's work path.
    CProcessorMgr();
    // processor.xml of the given work path, which ends with '/'.
    explicit CProcessorMgr(const std::string& workPath);
    // A module still open (its unload skipped under offline-debug) gets slot 1 and is closed now.
    ~CProcessorMgr();

    // Binds the processor to the driver that serves the model named as driver, replacing an earlier binding.
    RESULT_STATUS AddProcessor(const std::string& driver, const std::string& processor, const std::string& params);
    void RemoveProcessor(const std::string& processor);
    // Every listed driver, in file order; 0x10001:1 when one fails or has no module, nothing under offline-debug.
    RESULT_STATUS BeginBatch();
    RESULT_STATUS EndBatch(bool flag, int32_t argument);

    RESULT_STATUS OpenWindow(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle, int kind,
                             const PROCESSOR_PARAM_MAP& params, DEVICE_CMD_RESULT& result);
    RESULT_STATUS OpenWindowAlt(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                                int kind, const PROCESSOR_PARAM_MAP& params, DEVICE_CMD_RESULT& result);
    RESULT_STATUS MoveWindow(const std::string& processor, int handle, const WND_RECT& rect, uint32_t style, int kind,
                             const PROCESSOR_PARAM_MAP& params, DEVICE_CMD_RESULT& result);
    RESULT_STATUS CloseWindow(const std::string& processor, int handle, DEVICE_CMD_RESULT& result);
    // The driver's status is also the record's.
    RESULT_STATUS CloseAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result);
    RESULT_STATUS ShowAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result);
    // Whether the driver lists "ShowAllWin" among its window commands; false without binding, true offline.
    bool ShowAllWin(const std::string& processor);

    RESULT_STATUS SwitchChannel(const std::string& processor, int channel, const std::list<int32_t>& outputs,
                                DEVICE_CMD_RESULT& result);
    // The driver has no entry for it: with a module it answers success.
    RESULT_STATUS ReleaseChannel(const std::string& processor, int channel, const std::set<int>& inputs,
                                 DEVICE_CMD_RESULT& result);
    RESULT_STATUS SetChannelMapping(const std::string& processor, uint32_t key, uint32_t value,
                                    DEVICE_CMD_RESULT& result);
    RESULT_STATUS SetRouteChannel(const std::string& processor, uint32_t first, uint32_t second,
                                  DEVICE_CMD_RESULT& result);
    // The processor's collect-channel count: 1 without binding, 2 offline, 0 when the driver cannot tell.
    int GetChannelCounts(const std::string& processor, int channel);
    // Releases the window ids per processor; processors without binding or driver are skipped. Always 0x10001:0.
    RESULT_STATUS SendWindowIds(const std::map<std::string, std::set<int>>& windowIds, DEVICE_CMD_RESULT& result);

    // Passes the map only when it has a "signal" entry; 0x10001:0 once past the common checks.
    RESULT_STATUS SetSignalParams(const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                  DEVICE_CMD_RESULT& result);
    RESULT_STATUS SetAudioParams(const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                 DEVICE_CMD_RESULT& result);
    // The driver has no entry for it: with a module it answers success.
    RESULT_STATUS SetWindowParams(const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                  const PROCESSOR_ITEM_LIST& list, DEVICE_CMD_RESULT& result);
    // Appends ("SVR.NoUserDefinedMsg", "") to the caller's items before they go to the driver.
    RESULT_STATUS SendUserDefinedMsg(const std::string& processor, int handle, uint32_t& style, int kind,
                                     const PROCESSOR_PARAM_MAP& params, PROCESSOR_ITEM_LIST& items,
                                     DEVICE_CMD_RESULT& result);
    RESULT_STATUS WinImageSetTop(const std::string& processor, int handle, uint32_t& style, int kind, int signalType,
                                 DEVICE_CMD_RESULT& result);
    RESULT_STATUS WinImageStop(const std::string& processor, int handle, int kind, int collectChannel,
                               bool setActive, int signalType, uint32_t& style, bool sendAnyway,
                               DEVICE_CMD_RESULT& result);

    // Shut-down, after the last operation: slot 1 of every module, then the module is closed.
    void UnloadProcessorDrivers();

    // In file order; fixed after construction.
    const std::vector<std::unique_ptr<ProcessorDriverEntry>>& Entries() const { return entries_; }

private:
    void LoadProcessorDrivers(const std::string& workPath);
    void CreateDriverEntries(const std::string& workPath, const std::vector<std::string>& files);
    // The entry bound to the processor, looked up under the shared lock; null without binding.
    ProcessorDriverEntry* FindEntry(const std::string& processor) const;
    // The common checks of a per-processor operation: the entry whose driver is to be called, or null with the
    // answer in status (0x10001:0x1001 without binding or module; offline, success also in the record).
    const ProcessorDriverEntry* EntryToCall(const std::string& processor, DEVICE_CMD_RESULT& result,
                                            RESULT_STATUS& status) const;
    // The common pattern around one slot: a null slot answers as a driver without module; the call gets the slot.
    template <class SLOT, class CALL>
    RESULT_STATUS CallWrapped(const std::string& processor, SLOT ProcessorDriverTable::*member,
                              DEVICE_CMD_RESULT& result, CALL&& call) const;
    RESULT_STATUS OpenWindowThrough(PROCESSOR_OPEN_WINDOW_SLOT ProcessorDriverTable::*member,
                                    const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                                    int kind, const PROCESSOR_PARAM_MAP& params, DEVICE_CMD_RESULT& result);
    // The common checks, then the optional slot when it is there and send is true; success past the checks.
    RESULT_STATUS SendParams(PROCESSOR_PARAMS_SLOT ProcessorDriverTable::*member, const std::string& processor,
                             const PROCESSOR_PARAM_MAP& params, bool send, DEVICE_CMD_RESULT& result) const;
    // One pass over the entries for BeginBatch and EndBatch.
    template <class SLOT, class CALL>
    RESULT_STATUS CallEveryDriver(SLOT ProcessorDriverTable::*member, CALL&& call) const;
    // Whether slot 9 lists the command among the processor's "Window" commands, in any case.
    bool DriverSupportsCommand(const std::string& processor, const std::string& command) const;

    std::vector<std::unique_ptr<ProcessorDriverEntry>> entries_;
    // Driver name (the processor model a module serves) to its entry; the first module naming it keeps it.
    std::map<std::string, ProcessorDriverEntry*> drivers_;
    mutable std::shared_mutex lock_;
    std::map<std::string, ProcessorDriverEntry*> bindings_;
};
