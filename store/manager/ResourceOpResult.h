#pragma once

#include "model/records/ResourceRecords.h"
#include "platform/ResultStatus.h"

#include <list>
#include <vector>

// Codes of the resource manager, carried with the tag MODULE_SERVER.
inline constexpr uint32_t RESMGR_OK = 0;
inline constexpr uint32_t RESMGR_PARTIAL = 1;
inline constexpr uint32_t RESMGR_NO_PROVIDER = 0x1000;
inline constexpr uint32_t RESMGR_NO_KEY = 0x1012;
inline constexpr uint32_t RESMGR_NOT_FOUND = 0x2006;
inline constexpr uint32_t RESMGR_NO_TYPE = 0x2008;
inline constexpr uint32_t RESMGR_WRONG_MEMBER_TYPE = 0x2009;
inline constexpr uint32_t RESMGR_SERVER_NOT_LOCAL = 0x2015;
inline constexpr uint32_t RESMGR_INCOMPATIBLE_APP = 0x2017;
inline constexpr uint32_t RESMGR_NO_COMMAND = 0x2018;
// What an item's record holds until something is decided for it; it counts as a failure.
inline constexpr uint32_t RESMGR_UNDECIDED = 0xFFFFFFFF;

constexpr RESULT_STATUS ResMgrStatus(uint32_t code)
{
    return RESULT_STATUS(MODULE_SERVER, code);
}

// The result of one item of a list operation.
struct RESOURCE_OPRESULT {
    RESULT_STATUS status = ResMgrStatus(RESMGR_UNDECIDED);
    ZOLT_RESOURCE_PTR resource;
};

using RESOURCE_OPRESULT_LIST = std::list<RESOURCE_OPRESULT>;

// The overall status of a list: 0x10001:0 when every item succeeded (or there was none), 0x10001:1 when some
// did, otherwise the status of the first item.
RESULT_STATUS ListStatus(const std::vector<RESULT_STATUS>& items);
