#pragma once

#include "model/records/SceneRecords.h"
#include "platform/CppSQLite3.h"

#include <list>
#include <map>
#include <string>

// The side rows of a scene: one SCENE_WINDOW row per window of any of its walls (WALL_ID names the wall) and
// one KOLM_MODE_SUBWALL row per further wall. Writers and deleters pass database errors on; readers write them
// to the debugger output and keep what they read.

// Wall id to the window set that holds that wall's windows (plain code-unit order).
using MODE_WALL_MAP = std::map<std::string, MODE_WINDOW_SET*>;

// Appends the further walls in database order and enters each in the map (the first row of an id wins).
void ReadSubWalls(CppSQLite3DB& db, const std::string& modeId, std::list<MODE_SUBWALL>& subWalls, MODE_WALL_MAP& walls);
// Puts each window into the set of its wall (a NULL wall is primaryWallId); rows of a wall outside the map and
// rows without a road are dropped.
void ReadSceneWindows(CppSQLite3DB& db, const std::string& modeId, const std::string& primaryWallId, MODE_WALL_MAP& walls);

void WriteSceneWindows(CppSQLite3DB& db, const std::string& modeId, const std::string& wallId,
    const std::list<MODE_WINDOW>& windows);
// The further walls' rows and their windows.
void WriteSubWalls(CppSQLite3DB& db, const std::string& modeId, const std::list<MODE_SUBWALL>& subWalls);
void DeleteSceneWindows(CppSQLite3DB& db, const std::string& modeId);
void DeleteSubWalls(CppSQLite3DB& db, const std::string& modeId);
