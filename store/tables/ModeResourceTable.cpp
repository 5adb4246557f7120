/*
 * Stores scenes in KOLM_SCENE, with their windows and sub-walls as side rows. A brief read takes
 * the five prefix columns into a BASE_MODE_RESOURCE. A detail read also uses the later columns,
 * listed in ModeColumn, and collects sub-walls into a wall map that ReadSceneWindows receives.
 * Insert and Update run the scene statement and the side rows through ChangeWithSideRows, and the
 * creator's right is granted or withdrawn inside that side-row step.
 */
#include "store/tables/ModeResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/ResourceTextLists.h"
#include "store/tables/CreatorRights.h"
#include "store/tables/ModeSideRows.h"
#include "store/tables/SceneAreaList.h"
#include "store/tables/SceneXmlColumns.h"
#include "store/tables/WholeResourceChange.h"

namespace {

// Columns of "SELECT * FROM KOLM_SCENE" after those of the brief prefix.
enum ModeColumn {
    // Positions count from the start of the detail row, whose first five columns ReadModeColumns
    // reads as in the brief prefix. Column 9 is not read, so the numbering jumps from 8 to 10.
    MODE_CLOSED_WND_TYPE = 5,
    MODE_CLEAR_AREA,
    MODE_CUBE_DESKTOP_MODE,
    MODE_EXTRA,
    MODE_MDEVICE_VIDEO_CLOSE = 10,
    MODE_MDEVICE_AUDIO_CLOSE,
};

const std::string SCENE_GAP = "\t\t\t\t";

// Windows are deleted and rewritten here, but sub-walls are only written. Update deletes them
// itself before calling this.
void WriteModeSideRows(CppSQLite3DB& db, const MODE_RESOURCE& mode)
{
    DeleteSceneWindows(db, mode.oid);
    WriteSceneWindows(db, mode.oid, mode.wallid, mode.window);
    WriteSubWalls(db, mode.oid, mode.slave_mode);
}

} // namespace

CModeResourceTable::CModeResourceTable() : CZOLTResourceTable(RT_SCENE)
{
}

std::string CModeResourceTable::SelectPrefix() const
{
    return "SELECT OID, NAME, WALL_ID, DESKTOP_MODE, CLOSED_DESKTOP_MODE FROM " + TableName();
}

void CModeResourceTable::ReadModeColumns(CppSQLite3Query& row, BASE_MODE_RESOURCE& record)
{
    record.wallid = row.getStringField(2);
    // Stored as the bool name that GetBoolName writes, and turned back by GetBoolByName.
    record.desktopmode = GetBoolByName(row.getStringField(3));
    // Only Insert writes CLOSED_DESKTOP_MODE, so an update keeps the stored value.
    record.closeDesktopType = static_cast<unsigned int>(row.getIntField(4));
}

ZOLT_RESOURCE_PTR CModeResourceTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<BASE_MODE_RESOURCE>(row);
    ReadModeColumns(row, *record);
    return record;
}

ZOLT_RESOURCE_PTR CModeResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<MODE_RESOURCE>(row);
    ReadModeColumns(row, *record);
    MODE_WALL_MAP walls;
    ReadSubWalls(db, record->oid, record->slave_mode, walls);
    // The primary wall's own entries replace a further wall of the same id.
    walls[record->wallid] = record.get();
    // The map holds pointers into the record that is returned, so they stay valid while the
    // windows are read into it.
    walls[""] = record.get();
    ReadSceneWindows(db, record->oid, record->wallid, walls);
    // Window types are stored as names and converted both ways through WindowTypeTable.
    record->closedwndtype = NameListToCodes(row.getStringField(MODE_CLOSED_WND_TYPE), WindowTypeTable());
    record->cleararea = TextToAreas(row.getStringField(MODE_CLEAR_AREA));
    ReadXmlColumn(row.getStringField(MODE_CUBE_DESKTOP_MODE), record->CubeDesktop);
    // The close lists are number text, written back by NumbersToText.
    record->ModeMDeviceVideoClose = TextToNumbers(row.getStringField(MODE_MDEVICE_VIDEO_CLOSE));
    record->ModeMDeviceAudioClose = TextToNumbers(row.getStringField(MODE_MDEVICE_AUDIO_CLOSE));
    ReadXmlColumn(row.getStringField(MODE_EXTRA), record->extra);
    return record;
}

void CModeResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // Stays 0x1001 for a record that is not a MODE_RESOURCE.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* mode = dynamic_cast<const MODE_RESOURCE*>(&resource);
    if (!mode)
        return;
    ReadCurrentGroup(db, mode->oid, currentGroup);
    status = ChangeWithSideRows(
        db,
        [&] {
            // CLOSED_DESKTOP_MODE, CUBE_DESKTOP_MODE and GROUPID are not set here, so they keep
            // their stored values.
            return ExecuteBound(db,
                "UPDATE KOLM_SCENE SET NAME = ?, " + SCENE_GAP
                    + "WALL_ID = ?, DESKTOP_MODE = ?, CLOSED_WND_TYPE = ?, CLEAR_AREA = ?, EXTRA = ? "
                      ",MDEVICE_VIDEO_CLOSE = ? ,MDEVICE_AUDIO_CLOSE = ? WHERE OID = ?;",
                mode->name, mode->wallid, GetBoolName(mode->desktopmode),
                CodesToNameList(mode->closedwndtype, WindowTypeTable()), AreasToText(mode->cleararea),
                WriteXmlColumn(mode->extra), NumbersToText(mode->ModeMDeviceVideoClose),
                NumbersToText(mode->ModeMDeviceAudioClose), mode->oid);
        },
        [&] {
            // Needed because WriteModeSideRows clears only the windows; without it the old
            // sub-walls would stay beside the new ones.
            DeleteSubWalls(db, mode->oid);
            WriteModeSideRows(db, *mode);
        });
}

void CModeResourceTable::Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* mode = dynamic_cast<const MODE_RESOURCE*>(&resource);
    if (!mode)
        return;
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db,
                "INSERT INTO KOLM_SCENE (OID, NAME, WALL_ID, DESKTOP_MODE, " + SCENE_GAP
                    + "CLOSED_WND_TYPE, CLEAR_AREA, CLOSED_DESKTOP_MODE, CUBE_DESKTOP_MODE, EXTRA, "
                      "GROUPID,MDEVICE_VIDEO_CLOSE,MDEVICE_AUDIO_CLOSE) "
                    + SCENE_GAP + "VALUES ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                mode->oid, mode->name, mode->wallid, GetBoolName(mode->desktopmode),
                CodesToNameList(mode->closedwndtype, WindowTypeTable()), AreasToText(mode->cleararea),
                static_cast<int>(mode->closeDesktopType), WriteXmlColumn(mode->CubeDesktop), WriteXmlColumn(mode->extra),
                groupId, NumbersToText(mode->ModeMDeviceVideoClose), NumbersToText(mode->ModeMDeviceAudioClose));
        },
        [&] {
            WriteModeSideRows(db, *mode);
            // Granted in the same side-row step, after the windows and sub-walls.
            GrantCreatorRight(db, userId, Type(), {mode->oid});
        });
}

void CModeResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // Windows, sub-walls and the deleter's right go as side rows of the scene row.
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted, [&] {
        DeleteSceneWindows(db, resource.oid);
        DeleteSubWalls(db, resource.oid);
        WithdrawDeleterRight(db, userId, Type(), {resource.oid});
    });
}
