/*
 * Declares the walls' adapter onto the processor driver manager, with one override for each
 * operation of IWallProcessorMgr. Most commands name their processor by string. They report twice:
 * through the returned RESULT_STATUS, and through a DEVICE_CMD_RESULT that the caller passes in to
 * be filled.
 */
#pragma once

#include "wall/walls/WallNeighbours.h"

// The walls' neighbour over the processor driver manager: its event rows, channel switches, window commands, and
// its drivers unloaded at the end.
class CProcessorMgrNeighbour : public IWallProcessorMgr {
public:
    // Fills the map the caller passes in by reference instead of returning a new one.
    void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers) override;
    void UnloadProcessorDrivers() override;
    // The command's details go into result, which is taken by non-const reference; the overall
    // outcome is the return value.
    RESULT_STATUS SwitchChannel(const std::string& processor, int channel, const std::set<int>& outputs,
                                DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseChannel(const std::string& processor, int channel, const std::set<int>& values,
                                 DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS OpenWindow(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                             int windowType, const PROCESSOR_PARAMS& params, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS MoveWindow(const std::string& processor, int handle, const WND_RECT& rect, uint32_t style,
                             int windowType, const PROCESSOR_PARAMS& params, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS CloseWindow(const std::string& processor, int handle, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SetWindowParams(const std::string& processor, const PROCESSOR_PARAMS& params, const PARAM_LIST& list,
                                  DEVICE_CMD_RESULT& result) override;
    // style and pairs are non-const references, so this call can change the caller's style and
    // parameter list. OpenWindow, by contrast, takes style by value and its list by const
    // reference.
    RESULT_STATUS SendUserDefinedMsg(const std::string& processor, int handle, uint32_t& style, int windowType,
                                     const PROCESSOR_PARAMS& params, PARAM_LIST& pairs,
                                     DEVICE_CMD_RESULT& result) override;
    // style is again a non-const reference here and in WinImageSetTop, so the caller's value may
    // come back changed.
    RESULT_STATUS WinImageStop(const std::string& processor, int handle, int windowType, int collectChannel,
                               bool active, int signalType, uint32_t& style, bool sendAnyway,
                               DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS WinImageSetTop(const std::string& processor, int handle, uint32_t& style, int windowType,
                                 int signalType, DEVICE_CMD_RESULT& result) override;
    // ShowAllWin answers only with a bool and fills no result, whereas ShowAllWindows reports
    // through both RESULT_STATUS and result.
    bool ShowAllWin(const std::string& processor) override;
    RESULT_STATUS ShowAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseSignalChannels(const SPATH_ACCEPTED_MAP& channels, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS BeginBatch() override;
    RESULT_STATUS EndBatch(bool flag) override;
    RESULT_STATUS CloseAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SetSignalParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                  DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SetAudioParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                 DEVICE_CMD_RESULT& result) override;
    // The driver and the new processor are named separately, and the driver's parameters come as
    // one string. RemoveProcessor returns nothing, so it reports no failure.
    RESULT_STATUS AddProcessor(const std::string& driver, const std::string& processor,
                               const std::string& params) override;
    void RemoveProcessor(const std::string& processor) override;
    // Takes exactly the same parameter list as OpenWindow.
    RESULT_STATUS OpenWindowEx(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                               int windowType, const PROCESSOR_PARAMS& params, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS CallDriversEnd(int32_t value, bool flag) override;
};
