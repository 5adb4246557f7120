#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

#include <memory>
#include <string>

// The cube dialog of a main-frame command (32981 to 32986, 32988, 32990) for the wall and the cube chosen on the
// canvas; null for any other command.
std::unique_ptr<QDialog> CreateCubeDialog(
    int command, QWidget* owner, const WALL_RESOURCE& wall, const std::string& initialCubeId);
