#pragma once

#include "model/records/WallRecords.h"
#include "platform/CppSQLite3.h"

#include <list>
#include <string>

// The members of a wall: its cubes (VWALL_UNIT_INFO, a cube in at most one wall), its processor areas
// (VWALL_BHPROC_INFO) and the processors' boards on the wall (VWALL_SIGBORADS, type "NORMAL"). Readers list only
// cubes and processors that still have their own row, write database errors to the debugger output and keep what
// they read; writers and deleters pass errors on.

void ReadWallCubes(CppSQLite3DB& db, const std::string& wallId, std::list<WALL_UNIT_INDEX>& cubes);
// Each area carries every board of its processor on the wall.
void ReadWallProcessors(CppSQLite3DB& db, const std::string& wallId, std::list<WALL_PROC_AREA>& areas);
void ReadWallBoards(CppSQLite3DB& db, const std::string& wallId, const std::string& processorId,
    std::list<SIGNAL_BOARD>& boards);

// Replaces the wall's cubes; a cube listed by another wall moves here.
void WriteWallCubes(CppSQLite3DB& db, const std::string& wallId, const std::list<WALL_UNIT_INDEX>& cubes);
// Replaces the wall's processor areas and boards.
void WriteWallProcessors(CppSQLite3DB& db, const std::string& wallId, const std::list<WALL_PROC_AREA>& areas);
void InsertWallBoards(CppSQLite3DB& db, const std::string& wallId, const std::string& processorId,
    const std::list<SIGNAL_BOARD>& boards);

void DeleteWallCubes(CppSQLite3DB& db, const std::string& wallId);
void DeleteWallProcessors(CppSQLite3DB& db, const std::string& wallId);
void DeleteWallBoards(CppSQLite3DB& db, const std::string& wallId);
