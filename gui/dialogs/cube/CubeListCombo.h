#pragma once

#include "model/records/WallRecords.h"

#include <string>

class QCheckBox;
class QComboBox;

// The "Cube list" combo that every cube dialog carries, and the all-units box of the irregular-splicing dialog.
// They choose the cube in CurrentCubeTarget.

// One item per cube of the wall's list, labelled "row-column" from 1 ("02-03"), kept in text order, each holding
// the cube's identifier. Selects the cube whose identifier equals initialCubeId (the last such entry), else the
// cube at row 1, column 1, and makes it the target; a wall without cubes leaves the combo empty and the target
// empty.
void FillCubeList(QComboBox& combo, const WALL_RESOURCE& wall, const std::string& initialCubeId);
// The selected cube becomes the target.
void OnCubeListSelChange(const QComboBox& combo);
// Checked: every cube of the wall is the target and the combo is disabled; unchecked: the combo is enabled again
// and its selected cube is the target.
void OnAllUnitsClicked(const QCheckBox& allUnits, QComboBox& combo);
