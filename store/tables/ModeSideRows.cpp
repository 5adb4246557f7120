/*
 * Reads and writes the side rows of a scene: one KOLM_MODE_SUBWALL row per further wall and one
 * SCENE_WINDOW row per window of any wall. Reading takes two steps in a set order. ReadSubWalls
 * fills the wall list and enters a pointer to each wall in the map. ReadSceneWindows then uses
 * that map to route each window row to its wall, so windows of the primary wall are kept only if
 * the map also holds an entry for the primary wall's id. Writing only inserts, so a rewrite must
 * first run both deleters for the scene id, or old and new rows would stand side by side.
 */
#include "store/tables/ModeSideRows.h"

#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/rows/ResourceTextLists.h"
#include "store/rows/TableErrors.h"
#include "store/tables/SceneAreaList.h"
#include "store/tables/SceneXmlColumns.h"

namespace {

// Columns of "SELECT * FROM SCENE_WINDOW".
enum SceneWindowColumn {
    // Column 0 is OID, so the window columns start at 1; because the query is SELECT *, this order
    // must match the table's column order.
    WINDOW_PARAM_FILE = 1,
    WINDOW_GROUP_ID,
    WINDOW_TYPE,
    WINDOW_LEFT,
    WINDOW_TOP,
    WINDOW_WIDTH,
    WINDOW_HEIGHT,
    WINDOW_DESKTOP_TYPE,
    WINDOW_Z_ORDER,
    WINDOW_LOOP,
    WINDOW_CUBE,
    WINDOW_SPATH_ROAD,
    WINDOW_WALL_ID,
};

// Builds one window from a row; WALL_ID is left to the caller, which uses it to choose the wall.
MODE_WINDOW ReadSceneWindow(CppSQLite3Query& row)
{
    MODE_WINDOW window;
    window.paramfile = row.getStringField(WINDOW_PARAM_FILE);
    window.groupid = row.getStringField(WINDOW_GROUP_ID);
    // The type is stored as a name and turned back into its code, the inverse of the name lookup
    // in WriteSceneWindows.
    window.type = static_cast<int>(WindowTypeTable().GetValue(row.getStringField(WINDOW_TYPE)));
    window.wndrect = WND_RECT{row.getIntField(WINDOW_LEFT), row.getIntField(WINDOW_TOP), row.getIntField(WINDOW_WIDTH),
        row.getIntField(WINDOW_HEIGHT)};
    window.WallDesktopmode = static_cast<unsigned int>(row.getIntField(WINDOW_DESKTOP_TYPE));
    window.z_order = row.getIntField(WINDOW_Z_ORDER);
    window.loop = row.getIntField(WINDOW_LOOP);
    window.cube = row.getIntField(WINDOW_CUBE);
    // SPATH_ROAD holds XML text that is parsed into the road structure.
    ReadXmlColumn(row.getStringField(WINDOW_SPATH_ROAD), window.spathroad);
    return window;
}

} // namespace

void ReadSubWalls(CppSQLite3DB& db, const std::string& modeId, std::list<MODE_SUBWALL>& subWalls, MODE_WALL_MAP& walls)
{
    try {
        CppSQLite3Statement statement = CompileBound(db,
            "SELECT WALL_ID, CLOSED_WND_TYPE, CLEAR_AREA, CUBE_DESKTOP_MODE FROM KOLM_MODE_SUBWALL WHERE OID = ?;", modeId);
        for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
            // A row without WALL_ID has no key for the map, so it gives no wall.
            if (query.fieldIsNull(0))
                continue;
            // The element is filled in place because std::list never moves its elements, so the
            // pointer entered below stays valid for as long as the list keeps that element.
            MODE_SUBWALL& subWall = subWalls.emplace_back();
            subWall.wallid = query.getStringField(0);
            // CLOSED_WND_TYPE is a list of window type names, turned into their codes.
            subWall.closedwndtype = NameListToCodes(query.getStringField(1), WindowTypeTable());
            subWall.cleararea = TextToAreas(query.getStringField(2));
            ReadXmlColumn(query.getStringField(3), subWall.CubeDesktop);
            // try_emplace never overwrites, so a second row with the same id is still appended to
            // the list but receives no windows.
            walls.try_emplace(subWall.wallid, &subWall);
        }
    } catch (const std::exception& error) {
        // A failing query ends the loop; the walls read up to that point stay in the list and the
        // map.
        ReportDatabaseError(error);
    }
}

void ReadSceneWindows(CppSQLite3DB& db, const std::string& modeId, const std::string& primaryWallId, MODE_WALL_MAP& walls)
{
    try {
        CppSQLite3Statement statement = CompileBound(db, "SELECT * FROM SCENE_WINDOW WHERE OID = ?;", modeId);
        for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
            if (query.fieldIsNull(WINDOW_SPATH_ROAD))
                continue;
            // For example, a row whose WALL_ID is NULL goes to primaryWallId's set, while a row
            // naming "W2" goes to the set entered for "W2".
            const std::string wallId
                = query.fieldIsNull(WINDOW_WALL_ID) ? primaryWallId : query.getStringField(WINDOW_WALL_ID);
            const auto wall = walls.find(wallId);
            if (wall != walls.end())
                wall->second->window.push_back(ReadSceneWindow(query));
        }
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
    }
}

void WriteSceneWindows(CppSQLite3DB& db, const std::string& modeId, const std::string& wallId,
    const std::list<MODE_WINDOW>& windows)
{
    // Compiled once and rebound for each window; the bound values follow the order of the column
    // list.
    CppSQLite3Statement statement = db.compileStatement(
        "INSERT INTO SCENE_WINDOW (OID, PARAM_FILE, GROUP_ID, WINDOW_TYPE, [LEFT], TOP, WIDTH, HEIGHT, DESKTOP_TYPE, "
        "Z_ORDER, LOOP, CUBE, SPATH_ROAD, WALL_ID) VALUES ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? );");
    for (const MODE_WINDOW& window : windows) {
        // Every row gets the given wallId, so the reader can route it back to the same wall.
        BindAll(statement, modeId, window.paramfile, window.groupid,
            WindowTypeTable().GetName(static_cast<uint32_t>(window.type)), window.wndrect.left, window.wndrect.top,
            window.wndrect.width, window.wndrect.height, static_cast<int>(window.WallDesktopmode), window.z_order,
            window.loop, window.cube, WriteXmlColumn(window.spathroad), wallId);
        statement.execDML();
    }
}

void WriteSubWalls(CppSQLite3DB& db, const std::string& modeId, const std::list<MODE_SUBWALL>& subWalls)
{
    // The gap is only whitespace inside the SQL text and does not change the statement.
    const std::string gap = std::string(13, '\t') + "  ";
    CppSQLite3Statement statement = db.compileStatement("INSERT INTO KOLM_MODE_SUBWALL (OID, WALL_ID, " + gap
        + "CLOSED_WND_TYPE, CLEAR_AREA, CUBE_DESKTOP_MODE) " + gap + "VALUES ( ?, ?, ?, ?, ?);");
    for (const MODE_SUBWALL& subWall : subWalls) {
        BindAll(statement, modeId, subWall.wallid, CodesToNameList(subWall.closedwndtype, WindowTypeTable()),
            AreasToText(subWall.cleararea), WriteXmlColumn(subWall.CubeDesktop));
        statement.execDML();
        // Each wall's windows are written right after its own row and carry that wall's id.
        WriteSceneWindows(db, modeId, subWall.wallid, subWall.window);
    }
}

// Removes the windows of every wall of the scene, the primary wall included.
void DeleteSceneWindows(CppSQLite3DB& db, const std::string& modeId)
{
    ExecuteBound(db, "DELETE FROM SCENE_WINDOW WHERE OID = ?;", modeId);
}

void DeleteSubWalls(CppSQLite3DB& db, const std::string& modeId)
{
    ExecuteBound(db, "DELETE FROM KOLM_MODE_SUBWALL WHERE OID = ?;", modeId);
}
