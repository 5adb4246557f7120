#pragma once

// Types of the host functions that the executable exports by name for the modules running in it; a module
// looks them up with dlsym(RTLD_DEFAULT, name).

#include "model/ResourceRecords.h"
#include "platform/ResultStatus.h"

#include <string>

class CDebugLogAgent;

// A new debug-log agent owned by the caller; null when memory runs out.
using CreateDebugLogFunc = CDebugLogAgent*();
inline constexpr const char* kCreateDebugLogExport = "CreateDebugLog";

// The resource of that type and identifier, detailed when asked (a 32-bit bool): 0x10001:0 with the record
// filled, 0x10001:0x2006 with it left empty.
using GetZOLTResouceExFunc = RESULT_STATUS(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record);
inline constexpr const char* kGetZOLTResouceExExport = "GetZOLTResouceEx";

// The XML data that the resource database keeps for a key of the named store (matrix scripts, UI descriptions or
// custom pixel data), copied into value when found and left unchanged otherwise; the status of the look-up.
using GetDataFromResDBFunc = RESULT_STATUS(const std::string& storeName, const std::string& key, std::string& value);
inline constexpr const char* kGetDataFromResDBExport = "GetDataFromResDB";
