#pragma once

// Types of the host functions that the executable exports by name for the modules running in it; a module
// looks them up with dlsym(RTLD_DEFAULT, name).

#include "model/ResourceRecords.h"
#include "platform/ResultStatus.h"

#include <cstdint>
#include <string>

class CDebugLogAgent;

// A new debug-log agent owned by the caller; null when memory runs out.
using CreateDebugLogFunc = CDebugLogAgent*();
inline constexpr const char* kCreateDebugLogExport = "CreateDebugLog";

// The resource of that type and identifier, detailed when asked (a 32-bit bool): 0x10001:0 with the record
// filled, 0x10001:0x2006 with it left empty.
using GetZOLTResouceExFunc = RESULT_STATUS(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record);
inline constexpr const char* kGetZOLTResouceExExport = "GetZOLTResouceEx";

// The work path: the executable's folder with a trailing '/', worked out once and kept for the process.
using GetKOLMWorkPathFunc = const char*();
inline constexpr const char* kGetKOLMWorkPathExport = "GetKOLMWorkPath";
extern "C" const char* GetKOLMWorkPath();

// The sibling-platform bridge. Statuses cross as their 64-bit value; the register functions take one
// pointer-sized argument.
using ZOLT2RYXRegisterFunc = uint64_t(void* function);
inline constexpr const char* kZOLT2RYXRegisterRecvFuncExport = "ZOLT2RYXRegisterRecvFunc";
inline constexpr const char* kZOLT2RYXRegisterSendFuncExport = "ZOLT2RYXRegisterSendFunc";
// Hands a tagged text to the sibling platform; the answer is its send result, or 0x1001 without one.
using ZOLT2RYXSendDataFunc = uint64_t(const std::string& tag, const std::string& data);
inline constexpr const char* kZOLT2RYXSendDataExport = "ZOLT2RYXSendData";
// True while the link to the sibling platform is normal.
using ZOLT2RYXIsNormalFunc = bool();
inline constexpr const char* kZOLT2RYXIsNormalExport = "ZOLT2RYXIsNormal";
