/*
 * Fixture that stores scenes and schemes in a real Resource.db through the fixture's Add. Every
 * scene points at one wall held by the wall fake. Rows and SelectedRow read a plan dialog's list,
 * for tests to compare as plain strings.
 */
#pragma once

#include "gui/dialogs/schemes/KOLMPlanDlg.h"
#include "model/records/PlanRecords.h"
#include "model/records/SceneRecords.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/ResourceRecord.h"
#include "support/gui/ResourceViewFixture.h"

#include <QTreeWidget>

#include <vector>

// Parent identifiers under which AddScene and AddScheme store their records, and the wall every
// added scene is on.
inline constexpr const char* kSceneRoot = "KOLM_SCENE.ROOT.ID";
inline constexpr const char* kSchemeRoot = "KOLM_SCHEME.ROOT.ID";
inline constexpr const char* kSchemeWall = "KOLM_VWALL.hall";

// Scenes and schemes in a real Resource.db, the scenes on a wall that the wall fake holds.
class SchemeTest : public ResourceViewTest {
protected:
    SchemeTest() { seams.walls->walls[kSchemeWall] = std::make_shared<WALL_RESOURCE>(); }

    void AddScene(const std::string& oid, const std::string& name)
    {
        auto scene = Record<MODE_RESOURCE>(oid, RT_SCENE, name);
        scene->wallid = kSchemeWall;
        Add(scene, kSceneRoot);
    }
    // A stored scheme; its brief record as the scheme tree lists it.
    ZOLT_RESOURCE_PTR AddScheme(const std::string& oid, const std::vector<PLAN_STEP>& steps)
    {
        auto scheme = Record<PLAN_RESOURCE>(oid, RT_SCHEME, "Tour");
        scheme->sequence.assign(steps.begin(), steps.end());
        Add(scheme, kSchemeRoot);
        // Returns a fresh brief record with only the identifier and type, so a dialog given it
        // must load the steps from the store.
        return Record<BASE_PLAN_RESOURCE>(oid, RT_SCHEME);
    }
    static PLAN_STEP SceneStep(const std::string& oid) { return PLAN_STEP{PLAN_ACTION_APPLY_MODE, 0, oid}; }
    static PLAN_STEP DelayStep(int milliseconds) { return PLAN_STEP{PLAN_ACTION_DELAY, milliseconds, ""}; }

    // Each row's three columns, joined by "|".
    static std::vector<std::string> Rows(const CKOLMPlanDlg& dialog)
    {
        std::vector<std::string> rows;
        for (int at = 0; at < dialog.List().topLevelItemCount(); ++at) {
            const QTreeWidgetItem* row = dialog.List().topLevelItem(at);
            rows.push_back((row->text(0) + "|" + row->text(1) + "|" + row->text(2)).toStdString());
        }
        return rows;
    }
    static int SelectedRow(const CKOLMPlanDlg& dialog)
    {
        const QList<QTreeWidgetItem*> selected = dialog.List().selectedItems();
        // -1 unless exactly one row is selected, so no selection and a multiple selection look the
        // same.
        return selected.size() == 1 ? dialog.List().indexOfTopLevelItem(selected.front()) : -1;
    }
};
