/*
 * Fills the cube combo and turns its selection into the shared cube target through
 * SetCurrentCubeTarget. Filling, a new selection and the all-units box each end by setting that
 * target, and they pass an empty identifier when no single cube is chosen.
 */
#include "gui/dialogs/cube/CubeListCombo.h"

#include "gui/shell/seams/CubeCommandPath.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

QString CubeLabel(const GRID_INDEX& cube)
{
    return QString::asprintf("%.2d-%.2d", cube.y + 1, cube.x + 1);
}

// The combo keeps its items sorted, as a sorted drop-down box does.
void InsertSorted(QComboBox& combo, const QString& label, const std::string& cubeId)
{
    // Skips every item that compares equal or lower, ignoring case, so a duplicate label goes
    // after the ones already there. Inserting "02-01" into "01-01", "02-03" stops at position 1.
    int position = 0;
    while (position < combo.count() && QString::compare(combo.itemText(position), label, Qt::CaseInsensitive) <= 0)
        ++position;
    combo.insertItem(position, label, QString::fromStdString(cubeId));
}

void TargetSelectedCube(const QComboBox& combo)
{
    if (combo.currentIndex() >= 0)
        SetCurrentCubeTarget(combo.currentData().toString().toStdString());
}

} // namespace

void FillCubeList(QComboBox& combo, const WALL_RESOURCE& wall, const std::string& initialCubeId)
{
    GRID_INDEX chosen;
    for (const WALL_UNIT_INDEX& cube : wall.lsp) {
        InsertSorted(combo, CubeLabel(cube.index), cube.oid);
        if (cube.oid == initialCubeId)
            chosen = cube.index;
    }
    combo.setCurrentIndex(combo.findText(CubeLabel(chosen), Qt::MatchStartsWith));
    if (combo.currentIndex() >= 0)
        TargetSelectedCube(combo);
    else
        SetCurrentCubeTarget("");
}

void OnCubeListSelChange(const QComboBox& combo)
{
    TargetSelectedCube(combo);
}

void OnAllUnitsClicked(const QCheckBox& allUnits, QComboBox& combo)
{
    combo.setEnabled(!allUnits.isChecked());
    if (allUnits.isChecked())
        SetCurrentCubeTarget("");
    else
        TargetSelectedCube(combo);
}
