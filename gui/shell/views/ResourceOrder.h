#pragma once

#include "store/tables/ZOLTResourceTable.h"

#include <vector>

// How a resource list orders its items. Names compare in natural order (digit runs as numbers, any case).
inline constexpr int SORT_BY_NAME_ASC = 0;
// The exact reverse of SORT_BY_NAME_ASC, equal names included.
inline constexpr int SORT_BY_NAME_DESC = 1;
// By resource type code, two signals by their signal type, then as SORT_BY_NAME_ASC.
inline constexpr int SORT_BY_SIGNAL_TYPE = 2;

void SortResources(std::vector<ZOLT_RESOURCE_PTR>& resources, int mode);
// A tree group's members: by resource type code (so sub-groups come first), then by name; stable.
void SortGroupMembers(ZOLT_RESOURCE_LIST& members);
