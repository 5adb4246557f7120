#pragma once

#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

// What passes between the processor driver manager and a processor driver module.
using PROCESSOR_PARAM_MAP = std::map<std::string, std::string>;
// Name-value items of user-defined messages and queries, in order.
using PROCESSOR_ITEM = std::pair<std::string, std::string>;
using PROCESSOR_ITEM_LIST = std::list<PROCESSOR_ITEM>;
using PROCESSOR_TEXT_LIST = std::list<std::string>;

struct PROCESSOR_RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// A slot that no caller uses.
using UNUSED_DRIVER_SLOT = void*;
// Slots 13 and 14: the processor, an empty text, the rectangle, style, window kind, device window handle,
// parameters and the result record.
using PROCESSOR_OPEN_WINDOW_SLOT = RESULT_STATUS (*)(const std::string& processor, const std::string& text,
                                                     const PROCESSOR_RECT& rect, uint32_t style, int32_t kind,
                                                     int32_t handle, const PROCESSOR_PARAM_MAP& params,
                                                     DEVICE_CMD_RESULT& result);
// Slots 29 and 30: the processor, a parameter map and the result record.
using PROCESSOR_PARAMS_SLOT = RESULT_STATUS (*)(const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                                DEVICE_CMD_RESULT& result);

// The 31 function slots of one driver module, numbered 0 to 30 in member order. A null slot is never called.
struct ProcessorDriverTable {
    UNUSED_DRIVER_SLOT slot0 = nullptr;
    // 1: before the module is closed.
    void (*Unload)() = nullptr;
    // 2 and 3: non-zero means failure.
    int32_t (*BeginBatch)() = nullptr;
    int32_t (*EndBatch)(int32_t value, bool flag) = nullptr;
    UNUSED_DRIVER_SLOT slot4 = nullptr;
    UNUSED_DRIVER_SLOT slot5 = nullptr;
    RESULT_STATUS (*AddProcessor)(const std::string& processor, const std::string& params) = nullptr;
    void (*RemoveProcessor)(const std::string& processor) = nullptr;
    UNUSED_DRIVER_SLOT slot8 = nullptr;
    // 9: fills the list with the names of the commands of that group ("Window").
    void (*ListCommands)(const std::string& processor, const std::string& group, PROCESSOR_TEXT_LIST& commands) =
        nullptr;
    UNUSED_DRIVER_SLOT slot10 = nullptr;
    UNUSED_DRIVER_SLOT slot11 = nullptr;
    UNUSED_DRIVER_SLOT slot12 = nullptr;
    PROCESSOR_OPEN_WINDOW_SLOT OpenWindow = nullptr;
    PROCESSOR_OPEN_WINDOW_SLOT OpenWindowAlt = nullptr;
    RESULT_STATUS (*MoveWindow)(const std::string& processor, int32_t handle, const PROCESSOR_RECT& rect,
                                uint32_t style, int32_t kind, const PROCESSOR_PARAM_MAP& params,
                                DEVICE_CMD_RESULT& result) = nullptr;
    RESULT_STATUS (*CloseWindow)(const std::string& processor, int32_t handle, DEVICE_CMD_RESULT& result) = nullptr;
    RESULT_STATUS (*CloseAllWindows)(const std::string& processor) = nullptr;
    RESULT_STATUS (*SwitchChannel)(const std::string& processor, int32_t input, const std::list<int32_t>& outputs,
                                   DEVICE_CMD_RESULT& result) = nullptr;
    RESULT_STATUS (*SetChannelMapping)(const std::string& processor, uint32_t key, uint32_t value,
                                       DEVICE_CMD_RESULT& result) = nullptr;
    RESULT_STATUS (*SendUserDefinedMsg)(const std::string& processor, int32_t handle, uint32_t* style, int32_t kind,
                                        const PROCESSOR_PARAM_MAP& params, const PROCESSOR_ITEM_LIST& items,
                                        DEVICE_CMD_RESULT& result) = nullptr;
    UNUSED_DRIVER_SLOT slot21 = nullptr;
    UNUSED_DRIVER_SLOT slot22 = nullptr;
    RESULT_STATUS (*SetRouteChannel)(const std::string& processor, uint32_t first, uint32_t second,
                                     DEVICE_CMD_RESULT& result) = nullptr;
    // 24: sets the second text of the "ChannelCounts" item to a decimal count.
    RESULT_STATUS (*GetChannelCounts)(const std::string& processor, const PROCESSOR_PARAM_MAP& params,
                                      PROCESSOR_ITEM_LIST& items, DEVICE_CMD_RESULT& result) = nullptr;
    UNUSED_DRIVER_SLOT slot25 = nullptr;
    RESULT_STATUS (*ShowAllWindows)(const std::string& processor, int32_t window, const PROCESSOR_ITEM& item,
                                    DEVICE_CMD_RESULT& result) = nullptr;
    UNUSED_DRIVER_SLOT slot27 = nullptr;
    RESULT_STATUS (*SendWindowId)(const std::string& processor, int32_t windowId, int32_t kind,
                                  DEVICE_CMD_RESULT& result) = nullptr;
    PROCESSOR_PARAMS_SLOT SetSignalParams = nullptr;
    PROCESSOR_PARAMS_SLOT SetAudioParams = nullptr;
};

static_assert(sizeof(ProcessorDriverTable) == 31 * sizeof(void*), "one pointer per slot");

// The one function a driver module exports: it fills the slots it serves and names the processor model (the
// driver name) that it serves; false when it cannot serve.
inline constexpr const char* kFillProcessorDriverTableExport = "FillProcessorDriverTable";
using FillProcessorDriverTableFunc = bool(ProcessorDriverTable* table, const char** driverName);
