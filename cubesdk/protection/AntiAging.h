#pragma once

#include "cubesdk/tables/AutoScreenProtect.h"
#include "cubesdk/tables/CubeOperationRecords.h"

#include <string>
#include <vector>

class CCubeWall;

// The operation lists of the LCD cubes' anti-ageing and of loading a stored parameter group.
std::vector<CUBE_OPERATION_ITEM> AntiAgingOpenList(const AUTO_SCREEN_PROTECT& record);
std::vector<CUBE_OPERATION_ITEM> AntiAgingCloseList(const AUTO_SCREEN_PROTECT& record);
std::vector<CUBE_OPERATION_ITEM> ShowModeList(const std::string& showModeId);

// The ids of the wall's LCD cubes (08LCD and QYR LCD models), in the order of its cubes.
std::vector<std::string> LcdCubeIds(CCubeWall& wall);
