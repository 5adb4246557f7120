#pragma once

// The host functions that the executable exports by name for the modules running in it. A module looks each
// one up with dlsym(RTLD_DEFAULT, name) and calls it through the function type of the same name. Everything
// runs in one process and one run time, so texts (UTF-8), shared records and lists cross as they are.
// Statuses cross as RESULT_STATUS: eight bytes, the code in the low half and the module tag in the high half,
// passed and returned exactly as the 64-bit value. The bridge functions answer the sibling module's raw
// 64-bit results.

#include "core/messages/BroadcastMessage.h"
#include "core/options/SysOpt.h"
#include "model/records/ResourceRecords.h"
#include "platform/ResultStatus.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <type_traits>

static_assert(sizeof(RESULT_STATUS) == sizeof(uint64_t) && std::is_trivially_copyable_v<RESULT_STATUS>
    && std::is_standard_layout_v<RESULT_STATUS>);

class CDebugLogAgent;

// The work path: the executable's folder with a trailing '/', worked out once and kept for the process.
using GetKOLMWorkPathFunc = const char*();
inline constexpr const char* kGetKOLMWorkPathExport = "GetKOLMWorkPath";

// A new debug-log agent owned by the caller, who deletes it through its virtual destructor; null when memory
// runs out.
using CreateDebugLogFunc = CDebugLogAgent*();
inline constexpr const char* kCreateDebugLogExport = "CreateDebugLog";

// Keeps a value option or a group in the option manager under its name.
using AddSysOptFunc = void(std::shared_ptr<ISysOpt> option);
inline constexpr const char* kAddSysOptExport = "AddSysOpt";

// The value of an option, or of an item of SERVERCONFIG.xml: 0x10001:0 with the value, 0x10001:1 with the
// value untouched when the name is found nowhere.
using GetSysOptValueFunc = RESULT_STATUS(const std::string& name, std::string& value);
inline constexpr const char* kGetSysOptValueExport = "GetSysOptValue";

// The XML data that the resource database keeps for a key of the named store (matrix scripts, UI descriptions or
// custom pixel data), copied into value when found and left unchanged otherwise; the status of the look-up.
using GetDataFromResDBFunc = RESULT_STATUS(const std::string& storeName, const std::string& key, std::string& value);
inline constexpr const char* kGetDataFromResDBExport = "GetDataFromResDB";

// GetDataFromResDB with the first key; an empty list or a null first key answers 0 without a look-up.
using GetDataFromResouceFunc
    = RESULT_STATUS(const std::string& storeName, const std::list<const std::string*>& keys, std::string& value);
inline constexpr const char* kGetDataFromResouceExport = "GetDataFromResouce";

// The resource of that type and identifier, detailed: 0x10001:0 with the record filled, 0x10001:0x2006 with it
// left empty.
using GetZOLTResouceFunc = RESULT_STATUS(int type, const std::string& oid, ZOLT_RESOURCE_PTR& record);
inline constexpr const char* kGetZOLTResouceExport = "GetZOLTResouce";

// The same, detailed when asked (a 32-bit bool).
using GetZOLTResouceExFunc = RESULT_STATUS(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record);
inline constexpr const char* kGetZOLTResouceExExport = "GetZOLTResouceEx";

// The same with both look-up flags of the resource manager given.
using InterGetZOLTResouceExFunc = RESULT_STATUS(int type, const std::string& oid, int detailed, bool flag1, bool flag2,
    ZOLT_RESOURCE_PTR& record);
inline constexpr const char* kInterGetZOLTResouceExExport = "InterGetZOLTResouceEx";

// Hands the messages to the message broadcaster, leaving the list's entries empty; while the broadcaster does
// not run the list keeps its messages and the caller stays their owner.
using BroadcastZOLTMsgFunc = void(VMSG_LIST& messages);
inline constexpr const char* kBroadcastZOLTMsgExport = "BroadcastZOLTMsg";

// Replaces the signal-output code by its AP counterpart when the map holds one.
using ZOLTConvertAPSignalOutFunc = void(uint32_t* signalOut);
inline constexpr const char* kZOLTConvertAPSignalOutExport = "ZOLTConvertAPSignalOut";

// The sibling-platform bridge. The register functions pass their pointer-sized argument to the sibling module
// and answer its result, or the plain 0x1001 (high half 0) without the module.
using ZOLT2RYXRegisterFunc = uint64_t(void* function);
inline constexpr const char* kZOLT2RYXRegisterRecvFuncExport = "ZOLT2RYXRegisterRecvFunc";
inline constexpr const char* kZOLT2RYXRegisterSendFuncExport = "ZOLT2RYXRegisterSendFunc";
// Hands a tagged text to the sibling platform; the answer is its send result, or 0x1001 without one.
using ZOLT2RYXSendDataFunc = uint64_t(const std::string& tag, const std::string& data);
inline constexpr const char* kZOLT2RYXSendDataExport = "ZOLT2RYXSendData";
// True while the link to the sibling platform is normal.
using ZOLT2RYXIsNormalFunc = bool();
inline constexpr const char* kZOLT2RYXIsNormalExport = "ZOLT2RYXIsNormal";

// True while the option "@Develop-Offline-Debug" is registered and on.
using IsOffLineDebugFunc = bool();
inline constexpr const char* kIsOffLineDebugExport = "IsOffLineDebug";

// The names of all sixteen exports.
inline constexpr const char* kHostExportNames[] = {kGetKOLMWorkPathExport, kCreateDebugLogExport, kAddSysOptExport,
    kGetSysOptValueExport, kGetDataFromResDBExport, kGetDataFromResouceExport, kGetZOLTResouceExport,
    kGetZOLTResouceExExport, kInterGetZOLTResouceExExport, kBroadcastZOLTMsgExport, kZOLTConvertAPSignalOutExport,
    kZOLT2RYXRegisterRecvFuncExport, kZOLT2RYXRegisterSendFuncExport, kZOLT2RYXSendDataExport,
    kZOLT2RYXIsNormalExport, kIsOffLineDebugExport};

// Defined only in the executable.
extern "C" {
GetKOLMWorkPathFunc GetKOLMWorkPath;
CreateDebugLogFunc CreateDebugLog;
AddSysOptFunc AddSysOpt;
GetSysOptValueFunc GetSysOptValue;
GetDataFromResDBFunc GetDataFromResDB;
GetDataFromResouceFunc GetDataFromResouce;
GetZOLTResouceFunc GetZOLTResouce;
GetZOLTResouceExFunc GetZOLTResouceEx;
InterGetZOLTResouceExFunc InterGetZOLTResouceEx;
BroadcastZOLTMsgFunc BroadcastZOLTMsg;
ZOLTConvertAPSignalOutFunc ZOLTConvertAPSignalOut;
ZOLT2RYXRegisterFunc ZOLT2RYXRegisterRecvFunc;
ZOLT2RYXRegisterFunc ZOLT2RYXRegisterSendFunc;
ZOLT2RYXSendDataFunc ZOLT2RYXSendData;
ZOLT2RYXIsNormalFunc ZOLT2RYXIsNormal;
IsOffLineDebugFunc IsOffLineDebug;
}
