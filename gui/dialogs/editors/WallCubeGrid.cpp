/*
 * Builds and stores the cube records of a wall's grid. GenerateWallCubes reads the cubes the wall
 * listed before and rebuilds wall.lsp with one identifier per cell, made from the port text. It
 * reuses a former cube whose identifier matches, creates the rest, and collects the unmatched
 * former cubes as leftovers. PlaceCube writes each cell's fields and reports whether any changed,
 * so only new or changed cubes go to StoreCubes. StoreCubes splits them into the ones the store
 * already holds, which it modifies, and fresh ones, which it adds to the cube root group.
 */
#include "gui/dialogs/editors/WallCubeGrid.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"
#include "store/manager/ResourceChangeItems.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <cstdio>
#include <map>
#include <set>

namespace {

ZOLT_RESOURCE_LIST AsResources(const CUBE_RECORDS& cubes)
{
    return ZOLT_RESOURCE_LIST(cubes.begin(), cubes.end());
}

std::map<std::string, std::shared_ptr<CUBE_RESOURCE>> StoredCubes(const ZOLT_RESOURCE_LIST& requests)
{
    ZOLT_RESOURCE_LIST found;
    RESOURCE_OPRESULT_LIST results;
    ResourceMgr().FindCubeResources(requests, found, results);
    std::map<std::string, std::shared_ptr<CUBE_RESOURCE>> byId;
    for (const ZOLT_RESOURCE_PTR& resource : found) {
        if (auto cube = std::dynamic_pointer_cast<CUBE_RESOURCE>(resource))
            byId.emplace(cube->oid, std::move(cube));
    }
    return byId;
}

std::string Formatted(const char* format, const std::string& port, int row, int column)
{
    char text[128];
    std::snprintf(text, sizeof text, format, port.c_str(), row, column);
    return text;
}

template <class T>
void Assign(T& field, const T& value, bool& changed)
{
    // Once changed is true it stays true, and the field is written even when the value is equal.
    changed = changed || field != value;
    field = value;
}

void AssignText(std::string& field, const std::string& value, bool& changed)
{
    // Text that differs only in case does not count as a change, but the new text is still
    // written.
    changed = changed || !EqualsNoCase(field, value);
    field = value;
}

// The cube's fields for its cell; answers whether any of them changed (the name does not count).
bool PlaceCube(CUBE_RESOURCE& cube, const WALL_RESOURCE& wall, const std::string& address, const std::string& model,
    int row, int column)
{
    bool changed = false;
    Assign(cube.type, RT_UNIT, changed);
    AssignText(cube.ctrlstring, address, changed);
    char name[32];
    // Row and column are zero-based and shown from 1 in two digits. For example, row 0, column 2
    // gives "01 x 03".
    std::snprintf(name, sizeof name, "%.2d x %.2d", row + 1, column + 1);
    cube.name = name;
    Assign(cube.index, GRID_INDEX{column, row}, changed);
    AssignText(cube.model, model, changed);
    Assign(cube.row, wall.row, changed);
    Assign(cube.column, wall.column, changed);
    Assign(cube.unitwidth, wall.unitwidth, changed);
    Assign(cube.unitheight, wall.unitheight, changed);
    return changed;
}

} // namespace

RESULT_STATUS StoreCubes(const CUBE_RECORDS& cubes)
{
    std::set<std::string> stored;
    for (const auto& [oid, cube] : StoredCubes(AsResources(cubes)))
        stored.insert(oid);
    ZOLT_RESOURCE_LIST fresh;
    ZOLT_RESOURCE_LIST known;
    for (const std::shared_ptr<CUBE_RESOURCE>& cube : cubes)
        (stored.contains(cube->oid) ? known : fresh).push_back(cube);
    RESOURCE_OPRESULT_LIST results;
    // The add runs first; when it fails, no modification is attempted.
    const RESULT_STATUS added = AddToGroup(GetResourceRootIdName(RT_UNIT), fresh, results);
    if (added.Failed())
        return added;
    VMSG_LIST messages;
    const RESULT_STATUS modified = ResourceMgr().ModifyResources(results, RT_UNIT, known, messages, true);
    PostResourceMessages(messages);
    return modified;
}

bool GenerateWallCubes(WALL_RESOURCE& wall, const std::string& portText, const std::string& address,
    const std::string& model, WALL_CUBE_GRID& grid)
{
    // This check runs before anything is read or cleared, so a refused grid leaves wall.lsp and
    // grid as they were.
    if (wall.row <= 0 || wall.column <= 0 || wall.unitwidth <= 0 || wall.unitheight <= 0)
        return false;
    ZOLT_RESOURCE_LIST requests;
    std::set<std::string> asked;
    for (const WALL_UNIT_INDEX& unit : wall.lsp) {
        // Duplicate identifiers in the old list are requested only once.
        if (asked.insert(unit.oid).second)
            requests.push_back(std::make_shared<ZOLT_RESOURCE>(unit.oid, RT_UNIT, ""));
    }
    auto former = StoredCubes(requests);
    wall.lsp.clear();
    grid = {};
    CUBE_RECORDS changed;
    for (int row = 0; row < wall.row; ++row) {
        for (int column = 0; column < wall.column; ++column) {
            // The identifier uses the zero-based row and column. For example, port COM3, row 0,
            // column 1 gives "KOLM.COM3_00x01", while the name shows "01 x 02".
            const std::string oid = Formatted("KOLM.%s_%.2dx%.2d", portText, row, column);
            wall.lsp.push_back({oid, GRID_INDEX{column, row}});
            std::shared_ptr<CUBE_RESOURCE> cube;
            if (auto found = former.find(oid); found != former.end()) {
                cube = found->second;
                // A cube is erased here when it is reused, so whatever remains in former after the
                // loops is exactly the cubes no longer in the grid.
                former.erase(found);
            } else {
                cube = std::make_shared<CUBE_RESOURCE>();
                cube->oid = oid;
            }
            grid.cubes.push_back(cube);
            if (PlaceCube(*cube, wall, address, model, row, column))
                changed.push_back(cube);
        }
    }
    for (auto& [oid, cube] : former)
        grid.leftovers.push_back(cube);
    return StoreCubes(changed).Succeeded();
}
