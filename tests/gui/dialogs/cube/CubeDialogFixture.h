#pragma once

#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "model/records/WallRecords.h"

#include "support/gui/ScopedGuiSeams.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline const std::string kTestWallId = "KOLM_VWALL.w";

inline std::string TestCubeId(int row, int column)
{
    return "KOLM_UNIT.r" + std::to_string(row) + "c" + std::to_string(column);
}

// Two rows of three cubes, listed column by column as a wall configuration may store them.
inline WALL_RESOURCE TwoByThreeWall()
{
    WALL_RESOURCE wall;
    wall.oid = kTestWallId;
    wall.row = 2;
    wall.column = 3;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row)
            wall.lsp.push_back({TestCubeId(row, column), GRID_INDEX{column, row}});
    }
    return wall;
}

struct OSD_KEY_CASE {
    int id;
    std::string key;
};

// A cube dialog's test: the seams' fakes, and an address left over from an earlier dialog, set before the
// fixture's dialog opens.
class CubeDialogTest : public testing::Test {
protected:
    CubeDialogTest() { LeaveEarlierAddress(); }

    static void LeaveEarlierAddress()
    {
        SetCurrentCubeWallId("KOLM_VWALL.earlier");
        SetCurrentCubeTarget("KOLM_UNIT.earlier");
    }

    static void Click(const QObject& dialog, int id) { FindControl<QAbstractButton>(dialog, id)->click(); }
    static void Type(const QObject& dialog, int id, const QString& text)
    {
        FindControl<QLineEdit>(dialog, id)->setText(text);
    }

    std::vector<RECORDED_CUBE_CALL> Sent() const { return seams.cubes->Calls(); }
    static RECORDED_CUBE_CALL Call(const std::string& cubeId, const std::string& key, const std::string& value)
    {
        return {kTestWallId, cubeId, {{key, value}}};
    }

    // Clicks every button of the table, and expects each key to reach the cube as an on-screen-menu key.
    void ExpectOsdKeys(const QObject& dialog, const std::vector<OSD_KEY_CASE>& cases, const std::string& cubeId)
    {
        std::vector<RECORDED_CUBE_CALL> expected;
        for (const OSD_KEY_CASE& button : cases) {
            ASSERT_NE(FindControl<QAbstractButton>(dialog, button.id), nullptr) << button.id;
            Click(dialog, button.id);
            expected.push_back(Call(cubeId, "OSDMENU", button.key));
        }
        EXPECT_EQ(Sent(), expected);
    }

    CScopedGuiSeams seams;
};
