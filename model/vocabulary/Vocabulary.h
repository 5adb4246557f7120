#pragma once

#include "model/vocabulary/EnumNameMap.h"

#include <cstdint>
#include <string>
#include <string_view>

// Process-wide vocabulary tables of the resource model, built on first use and read-only afterwards.
const CEnumNameMap& ResourceTypeTable();
const CEnumNameMap& ResourceRootIdTable();
const CEnumNameMap& SignalTypeTable();
const CEnumNameMap& WindowTypeTable();
const CEnumNameMap& PlanActionTable();
const CEnumNameMap& WeekdayTable();
const CEnumNameMap& BoolTable();

uint32_t GetResourceTypeByName(std::string_view name);
// The type that the table name at the start of a resource identifier names ("KOLM_MATRIX.<uuid>").
uint32_t GetResourceTypeOfOid(std::string_view oid);
const std::string& GetResourceRootIdName(uint32_t resourceType);
const std::string& GetSignalTypeName(uint32_t signalType);
uint32_t GetSignalTypeByName(std::string_view name);
uint32_t GetWindowTypeByName(std::string_view name);
const std::string& GetBoolName(bool value);
bool GetBoolByName(std::string_view name);
