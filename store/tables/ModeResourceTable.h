#pragma once

#include "model/records/SceneRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// Scenes (type 4, KOLM_SCENE): a saved window layout of a primary wall and of further walls, with their
// windows in SCENE_WINDOW and the further walls in KOLM_MODE_SUBWALL. A scene and its side rows change
// together or not at all. Operators other than the administrator are granted the scenes they create and
// lose their right on the scenes they delete.
class CModeResourceTable : public CZOLTResourceTable {
public:
    CModeResourceTable();

    // Rewrites the scene row (not its close-desktop type or primary cube desktops) and every side row.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    std::string SelectPrefix() const override;

private:
    // The brief columns after the identifier and name.
    static void ReadModeColumns(CppSQLite3Query& row, BASE_MODE_RESOURCE& record);
};
